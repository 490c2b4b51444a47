#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "framework/Point.h"
#include "framework/Ref.h"
#include "game/events/EventBarState.h"

namespace crumb {

class AnimationHandle;
class CruLevel;
class LevelObject;
class ProgressBar;
class TaskTree;

/// One entry of an event's `items`: the record as the level file wrote it, which the hooks are given, and what
/// the event keeps of it.
struct EventItem {
    /// The handlers, flags and work settings that an object has of its own before it serves.
    struct Saved {
        std::array<std::optional<Value>, 5> handlers; ///< nothing: not saved yet; nil: none
        Value clickable, doHighlight, stationaryActive;
        Value workAnimation, workDuration, workPos;
    };

    RecordPtr record;
    Ref<LevelObject> object;
    Ref<Node> swap;
    bool hadObject = false; ///< it was given an object that exists
    bool done = false;
    bool shown = false;
    bool hidden = false; ///< hidden by the event: it takes no taps, also once it has its own settings back
    Saved saved;
    Ref<ProgressBar> bar;
    std::shared_ptr<AnimationHandle> blink;
    std::shared_ptr<AnimationHandle> fadeIn; ///< the object's fade as it is shown

    LevelObject* obj() const { return object.get(); }
    /// A key of the item, else of its object.
    Value key(std::string_view name) const;
};

/// The day's special event: a side goal served by room objects or characters (its items), shown on the head-up
/// bar, scoring points, and ending in a win or a loss, each with its story. The kinds derive from it. The level
/// builds it from `eventDesc`; each key of the descriptor becomes a setting, and a hook replaces the operation of
/// its name. While an item serves, its object carries the event's settings and handlers; it gets its own back
/// when the item is done or the event is over.
class Event : public Node {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;

    /// The level's objects exist: the items take their objects and the bar is prepared.
    virtual void onInitialized();
    virtual int getNumItemsTodo();
    /// The first item that the object serves, or nullptr.
    EventItem* getItemForObject(const Object* object);
    virtual void onShiftStart();
    /// The end of the opening story: the bar comes on, the items show, the hint.
    virtual void onStart();
    virtual void doStartAnimation();

    virtual void showItems();
    /// Hands the object over to the event, once an item: it takes the item's keys and the event's handlers.
    virtual void showItem(RecordPtr item);
    virtual void hideItems();
    virtual void hideItem(RecordPtr item);
    /// The item is served: score, thanks or the win.
    virtual void itemDone(RecordPtr item);
    virtual void onItemDone(RecordPtr item);
    /// The object gets its own handlers, flags and work settings back.
    virtual void restoreItem(RecordPtr item);
    void restoreItems();

    virtual double getProgress();
    virtual void onProgress();

    // The bars over the items' objects.
    void createProgressBar(EventItem& item, double initialProgress = 0);
    void showProgressBar(EventItem& item);
    void blinkBar(EventItem& item, Millis fadeTime = 200, bool forceNew = false);
    void stopBlinkBar(EventItem& item);
    /// The bar fades and goes.
    virtual void removeDecals(RecordPtr item);

    /// An item named by a number (from 1), a name, or a record that is or carries one.
    EventItem* determineItem(const Value& v);
    /// The event's share of the level's triggers; it never takes one, so they go on to the scheduler and the level.
    virtual void handleTrigger(std::string trigger, RecordPtr data);

    /// The hint bubble and the arrow, about that object when they name none yet.
    void showHint(Object* subject);
    void hideHintArrow();
    /// Where a score floater starts.
    virtual Point getFloaterPosition();

    virtual void eventWon();
    virtual void eventLost();
    /// The shift is over: an open outcome is decided by `won`, and the closing story starts.
    virtual void onShiftFinish();
    /// Every frame while no story holds the level.
    virtual void onTick(Millis /*dt*/) {}
    /// The pointer, before the room's objects see it (screen points); true when the event took it.
    virtual bool onMouseDown(Point /*at*/) { return false; }
    virtual bool onMouseUp(Point /*at*/) { return false; }
    virtual bool onMouseMoved(Point /*at*/, bool /*down*/) { return false; }
    /// A balloon's button: the event takes none.
    virtual Value onMessageClick(std::string, Value, Value) { return Value(); }

    void update(Millis dt) override;

    std::vector<EventItem>& items() { return items_; }
    EventItem* item(const RecordPtr& record);
    EventBarState& bar() { return bar_; }
    const EventBarState& bar() const { return bar_; }
    /// The story that the last outcome or settling started, or nullptr.
    TaskTree* lastStory() const { return lastStory_; }
    CruLevel* level() const;
    /// "_UPGRADED" when the player has bought the upgrade that `eventBarIconObject` names, else "".
    std::string upgradeSuffix() const;
    /// Whether the event runs now: started and not yet won or lost.
    bool running() const { return started && !completed; }

    // Settings.
    bool autoStart = false;
    bool initObjectsHidden = false;
    bool showItemsOnStart = true;
    bool showHintOnStart = true;
    bool hideItemOnDone = false;
    bool hideItemsOnWon = false;
    bool hideItemsOnLose = false;
    bool hideItemsAtEnd = false;
    Millis showFadeInDuration = 1000;
    Millis foundFadeOutDuration = 200;
    Millis barFadeDuration = 600;
    bool floatersFromHero = false;
    double blinkStartFraction = 0.16;
    double scoreOneDone = 0;
    double scoreAllDone = 0;
    bool showBar = true;
    std::optional<bool> trackProgress;
    std::string matchingItemType;

    // Status.
    bool started = false;
    bool completed = false;
    bool won = false;
    int itemsDone = 0;

protected:
    using Handler = std::function<Value(EventItem& item, LevelObject& object, Args args)>;
    /// A handler for an item's object: it finds its item again at each call, and does nothing once the event is gone.
    FunctionPtr handler(const std::string& handlerName, Handler body);
    /// Calls the object's hook of that name when it has one; its answer, else nothing.
    static std::optional<Value> objectHook(LevelObject& object, std::string_view hook, Args args = {});
    /// Starts a story of the level's scenes, or nothing.
    TaskTree* startStory(const std::string& id, const RecordPtr& params = nullptr);
    /// Scores points at the floater position with a floater of the text filled with them.
    void scoreAt(Point at, double points, const std::string& textId, Millis floaterDelay = 0);
    void playSound(const std::string& id);
    std::size_t indexOf(const EventItem& item) const { return static_cast<std::size_t>(&item - items_.data()); }
    /// A click has queued work at the item's object. Until the work finishes, `undo` runs should the work end
    /// any other way (refused, cancelled while walking or working, its worker gone), so that the item is never
    /// left waiting for a work that will not come.
    void awaitWork(EventItem& item, std::function<void(EventItem&)> undo);
    /// The awaited work has finished.
    void workFinished(EventItem& item);
    /// Whether a work that a click queued is still awaited at the item.
    bool awaitingWork(const EventItem& item) const;

    RecordPtr hintArrowDesc;
    RecordPtr hintDesc;

private:
    void resolveItems();
    void preserveItem(EventItem& item);
    void playItemAnimation(EventItem& item, const std::string& prefix);
    /// The outcome is decided: the items get their own back and the bar goes.
    void conclude(bool win, bool hide);

    struct Awaited {
        std::size_t item;
        std::function<void(EventItem&)> undo;
    };
    void checkAwaitedWork();

    std::vector<EventItem> items_;
    std::vector<Awaited> awaited_;
    EventBarState bar_;
    RecordPtr lastItemDone_;
    TaskTree* lastStory_ = nullptr;
    bool startPending_ = false; ///< "startEvent" came and its story plays
};

} // namespace crumb
