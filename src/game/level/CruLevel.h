#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Node.h"
#include "engine/Pointer.h"
#include "game/hints/ClickWrappers.h"
#include "game/hints/HintManager.h"
#include "game/level/ClickToContinue.h"
#include "game/level/Effects.h"
#include "game/level/FindsProfile.h"
#include "game/level/FloorPlan.h"
#include "game/level/LevelProfile.h"
#include "game/level/PathFinder.h"
#include "game/level/PathSettings.h"
#include "game/level/Room.h"
#include "game/level/ScoreKeeper.h"
#include "game/level/SeatingPlan.h"
#include "game/level/ServiceRecord.h"
#include "game/level/ShiftClock.h"
#include "game/level/Timeline.h"
#include "game/level/TuningValues.h"
#include "game/memories/MemoryProfile.h"
#include "game/tasks/TaskSystem.h"
#include "game/tray/ProductCatalogue.h"
#include "game/tray/Tray.h"

namespace crumb {

class Character;
class Event;
class IngredientButton;
class StoryBars;
class CustomerGroup;
class Customer;

/// The running level: a restaurant shift or a story level, built from the level description. It owns the room's
/// layers, the timeline, the task scheduler and the tuning values; the shift's score is kept here. Every key of
/// the description becomes a field, and a hook in it replaces the level's operation of that name.
class CruLevel : public Node, public TaskWorld {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;

    // The room's layers, back to front: the room's picture and everything on its floor (drawn by floor), the
    // floating scores, what is being dragged, the groups' bookkeeping, and whatever is drawn over everything.
    Node& gameLayer() const { return *gameLayer_; }
    Node& floaterLayer() const { return *floaterLayer_; }
    Node& dragLayer() const { return *dragLayer_; }
    Node& systemLayer() const { return *systemLayer_; }
    Node& topLayer() const { return *topLayer_; }

    TaskSystem& tasks() { return *tasks_; }
    const TuningValues& tuning() const { return tuning_; }
    void setDifficulty(Difficulty difficulty);
    /// The player's difficulty, finds, hint marks and trophies, in place of the level's own; before the room's
    /// objects are built, since they look at the finds as they start.
    void usePlayer(const LevelProfile& player);

    /// The room's floor, on which walkers go round furniture.
    FloorPlan& floorPlan() { return floorPlan_; }
    /// A walk from one point to another, round the furniture and shaped as the constants say.
    Path walk(Point from, Point to);

    /// Once the room is built: every object resolves the names in its descriptor. A level file's hook may replace
    /// it and call this one first.
    virtual void onLevelInitialized();

    /// A level object by name, or nullptr.
    Node* getSpriteExt(std::string_view objectName) const;

    /// Offers a trigger to the scheduler, then to the level's `handleTrigger` (a level description's hook when it
    /// has one). Gives true when one of them took it.
    Value fireTrigger(const std::string& trigger, const RecordPtr& data);
    /// The level's answer to a trigger: spawns, objects, the shift's start and end.
    virtual void handleTrigger(std::string trigger, RecordPtr meta);

    void shiftStart();
    void shiftFinish();
    bool shiftRunning() const { return shift_.running(); }
    bool shiftStarted() const { return shift_.started(); }
    /// The shift has ended and its closing story, if any, has played: the level is over.
    bool finished() const { return finished_; }
    /// What ended a story level: "nextLevel" (on to the next level of the campaign) or "finishGame"; "" otherwise.
    const std::string& endedBy() const { return endedBy_; }
    const ShiftClock& shift() const { return shift_; }
    /// Starts the level: its "preShift" story, after which the shift starts unless it waits for "startShift".
    void begin();
    /// The tree that closes the shift: the event's closing story, then "postShift" when it is wanted.
    TaskTree& createPostShiftAnimation();
    void onShiftFinish();
    void onShiftFinishEnd();

    /// Throws away the tray's item at that place (the player tapped it).
    void throwAwayFromTray(std::size_t index);

    /// The day's special event, or nullptr.
    Event* event() const { return event_.get(); }

    // The room and its guests.
    Room& room() { return room_; }
    Tray& tray() { return tray_; }
    const ProductCatalogue& products() const { return catalogue_; }
    bool isValidProduct(std::string_view id) const { return catalogue_.isValidProduct(id); }
    bool isValidProductOrStart(std::string_view id) const { return catalogue_.isValidProductOrStart(id); }
    SeatingPlan& seating() { return seating_; }
    ServiceRecord& service() { return service_; }
    Character* hero() const;
    Character* cleaner() const;
    Character* entertainer() const;
    bool entertainerSelected() const;
    /// Every character in the room.
    std::vector<Character*> characters() const;

    /// A customer group of a spawn record, built in the system layer and sent in.
    virtual void spawnCustomerGroup(RecordPtr meta, Value playSound);
    /// An order of that many steps and products for the customer, chosen by its traits.
    virtual RecordPtr createOrder(int orderSteps, int orderSize, Customer& customer);
    Station* freeStationFor(CustomerGroup& group) { return seating_.freeStationFor(group); }
    CustomerGroup* firstWaitingFor(Station& station) { return seating_.firstWaitingFor(station); }
    void onGroupSpawned(CustomerGroup& group);
    void onGroupGone(CustomerGroup& group);
    void onCustomerGroupStateEnter(CustomerGroup& group, const std::string& state, const std::string& previous);
    void onDelivered(const std::string& product);
    /// Counts a product given to guests (by hand, at the disco, to a party or as a treat).
    void noteDelivered(const std::string& product) { ++delivered_[product]; }
    /// How many of each product the guests have been given this shift.
    const std::map<std::string, int, std::less<>>& productsDelivered() const { return delivered_; }
    /// For the development menu: the heroine walks to a point.
    void debugHeroWalkTo(double atX, double atY);
    /// The first source of the room that gives the ingredient, or nullptr.
    IngredientButton* getIngredientButton(std::string ingredientName);
    /// Products were delivered to a group: the running event may take them; its true answer, else nothing.
    Value onDeliver(const Value& order, const Value& owner);
    void onCancelChain() {}
    /// Hooks of level files: work at any object starts and ends.
    virtual bool onWorkStart(Task& work);
    virtual void onWorkFinish(Task& work);

    // What the player has picked: a waiting group, the entertainer.
    Object* selectedObject() const { return selected_.get(); }
    void selectObject(Object* object);
    void resetSelectedObject();
    /// A wrong pick: the selection is dropped.
    void cancelSelectedObject();

    /// A floating text of points at a point of the floater layer.
    void showScoreFloater(const std::string& text, Point at, std::int64_t points);
    /// The level's "target" or "expert" score: its own key of that name, else its cell of `targetScores`.
    Value targetScore(std::string_view which) const;
    /// The stories that have started, by id, in order.
    const std::vector<std::string>& storiesPlayed() const { return storiesPlayed_; }
    /// The text ids that balloons have shown, in order.
    const std::vector<std::string>& linesShown() const { return linesShown_; }
    void noteLineShown(const std::string& textId) {
        if (!tasks_->skipping()) // a skipped line flashes by unseen
            linesShown_.push_back(textId);
    }
    /// The restaurant and the day of the level, from its name ("shift2_7"); 0 for what it does not say.
    std::pair<int, int> roomAndShift() const;
    /// The restaurant and day whose memory the level's stories take: its own, or, for a story level (all of
    /// which are named "intro"), those of the file it was loaded from ("script/shifts/shift5_0"), so that a
    /// restaurant's opening story can hold the album's memory of its day 0.
    std::pair<int, int> memoryDay() const;

    /// The story bars come in: the timeline, moods and appliances stand still until the story ends.
    void startStory();
    void endStory(bool barsAnimated = true);
    bool inStoryMode() const { return storyDepth_ > 0; }
    /// The prompt to click on, shown after `delay` ms over everything; hidden again when the story goes on.
    void showClickToContinue(Millis delay);
    void hideClickToContinue();

    void update(Millis dt) override;
    /// The pointer, offered to the day's event before the room's objects; true when the event took it.
    bool onPointer(const PointerEvent& event);
    /// While paused (a dialog over the day), play stands still; the nodes' animations and the dialogs run.
    void incPaused() { ++paused_; }
    void decPaused() { paused_ = paused_ > 0 ? paused_ - 1 : 0; }
    bool paused() const { return paused_ > 0; }
    bool holdsSubtree() const override { return paused(); }

    // The scheduler's view of the level.
    Object* findActor(std::string_view actorName) override;
    Value resolveValue(std::string_view text) override;
    bool hasCharacterType(std::string_view type) const override;
    /// A character of a type (`base`), built from a full copy of the default type with its type and the
    /// descriptor merged in, and added to the room under the descriptor's `name`, else its `base`.
    Object* createCharacter(const Record& desc) override;
    /// The animation set drawn for a name in this room: the name with the room's `yearMark` ("NOLLA_1970"
    /// for "NOLLA") where such a set exists, else the name itself.
    std::string yearMarked(const std::string& set) const;
    /// Looks a sprite's set up again now that it is in the room (see SpriteExt::setBaseAnimation).
    void settleLook(Node* node) const;
    /// A story starts: the music takes its start mood. It ends: the music takes its end mood, or the one from
    /// before, and the emotions it asks for are cleared.
    void onTreeStarted(TaskTree& tree) override;
    void onTaskStarted(Task& task) override;
    void onTreeFinished(TaskTree& tree) override;

    /// Plays the level's track in a mood ("" the plain one).
    void setMusicMood(const std::string& mood, bool quickFade = true);
    const std::string& musicMood() const { return musicMood_; }

    /// The hint manager's and the profile's services for the hint chains and the wrappers.
    HintServices hints;
    TrophyServices trophies;
    /// The bands of the stories, over the room while a story runs.
    StoryBars* storyBars() const { return storyBars_; }
    HintManager& hintManager() { return hintManager_; }
    /// The finds that the player has made: the profile's, else the level's own.
    FindsProfile& finds() { return lentFinds_ ? *lentFinds_ : finds_; }
    /// Whether the player has bought that upgrade of this restaurant; nothing known: none bought.
    std::function<bool(std::string_view upgrade)> hasUpgrade;
    /// The memories captured and missed: the level's own, for its day, unless the player's profile lends its own.
    MemoryProfile& memories() { return *memories_; }
    const std::shared_ptr<MemoryProfile>& sharedMemories() const { return memories_; }
    void useMemories(std::shared_ptr<MemoryProfile> profile) {
        if (profile)
            memories_ = std::move(profile);
    }
    /// The hint chains: what follows a closed hint, a tapped arrow; an arrow over an object's middle.
    virtual void onHintClosed(std::string hintId, Object* object);
    virtual void onArrowRemoved(std::string arrowId, Object* object);
    virtual void doCompoundArrow(std::string arrowId, Object* object);

    /// Adds points to the score after the delay. The point and the flag are where and how they were earned.
    void handleScore(double points, double x, double y, bool flag, Millis delay);
    const Effects& effects() const { return effects_; }

    std::int64_t score = 0;
    bool isGamePlayLevel = true;
    bool autoStartShift = true;
    Millis closeDelay = 4000;
    int maxTableGroupSize = 0;

private:
    Node& layer(const char* layerName, bool byFloor);

    Node* gameLayer_ = nullptr;
    Node* floaterLayer_ = nullptr;
    Node* dragLayer_ = nullptr;
    Node* systemLayer_ = nullptr;
    Node* topLayer_ = nullptr;
    std::unique_ptr<TaskSystem> tasks_;
    TuningValues tuning_{nullptr, Difficulty{}};
    std::map<std::string, int, std::less<>> delivered_;
    Timeline timeline_;
    FloorPlan floorPlan_;
    PathFinder pathFinder_{floorPlan_};
    PathSettings pathSettings_;
    void mergeProducts();
    /// The day's event from its descriptor, a child of the level that the frames reach.
    void buildEvent(const Record* desc);
    void followGuestsMood(Millis dt);
    void buildMenu();
    void endShift();

    StoryBars* storyBars_ = nullptr;
    Room room_;
    ProductCatalogue catalogue_;
    Tray tray_{catalogue_, 3};
    SeatingPlan seating_;
    ServiceRecord service_;
    ShiftClock shift_;
    Ref<Object> selected_;
    Ref<Event> event_;
    std::vector<std::string> storiesPlayed_;
    std::vector<std::string> linesShown_;
    int customerGroupId_ = 0;
    Millis moodClock_ = 0;
    int paused_ = 0;
    bool pointerDown_ = false;
    int openTrees_ = 0;        ///< stories that have started and not ended
    bool wasSelected_ = false; ///< the pick's flag, put aside while stories play
    bool finished_ = false;
    std::string endedBy_;
    bool ending_ = false;
    int storyDepth_ = 0;
    std::string musicMood_;
    ClickToContinue clickToContinue_;
    HintManager hintManager_{*this};
    FindsInMemory finds_;
    std::shared_ptr<MemoryProfile> memories_;
    std::shared_ptr<FindsProfile> lentFinds_;
    ScoreKeeper scoreKeeper_{score};
    Effects effects_;
};

} // namespace crumb
