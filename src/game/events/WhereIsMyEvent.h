#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Point.h"
#include "framework/Ref.h"
#include "game/events/Event.h"
#include "game/objects/Object.h"

namespace crumb {

class Character;
class Task;

/// A visitor who keeps losing things: now and then the visitor walks in, shows the lost thing overhead and waits,
/// while the thing (one of the room's `WhereIsMyObject`s) comes into view. Tapped in time, the thing is fetched
/// and found, and the visitor leaves content; otherwise the visitor gives up and asks again later, until the
/// thing is lost for good. The event is won when every thing asked for has been found.
class WhereIsMyEvent : public Event {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void onInitialized() override;
    void onStart() override;
    int getNumItemsTodo() override;
    void showItem(RecordPtr item) override;
    void onTick(Millis dt) override;

    /// A thing that has not settled, drawn at random; nullptr when every one has.
    EventItem* getRandomItem();
    /// The worker has finished fetching the thing.
    void itemFound(EventItem& item);

    /// The work at a thing begins: only at the one being asked for, and only while the visitor waits.
    bool thingWorkStarts(LevelObject& thing, Task& work);
    void thingWorkFinished(LevelObject& thing, Task& work);

    int numItemsToLose = 0;
    int triesPerItem = 0;
    std::string retrieveObjectCharacter;
    std::optional<Point> showLostItemPos;
    std::optional<Point> exitPos;
    double doNextObjectDuration = 10000;
    double waitWhileAskingDuration = 10000;
    std::string askItemSoundId;

    std::string eventState = "offScreenItemLost";
    double doNextObjectTimer = 10000;
    double waitWhileAskingTimer = 10000;
    int numTries = 0;
    int numItemsShown = 0;
    bool allItemsDone = false;

    struct Thing {
        bool handled = false;  ///< found, or lost for good
        bool working = false;  ///< the worker works at it
        bool fetching = false; ///< a tap has sent the worker to it
    };
    const Thing& thing(std::size_t index) const { return things_.at(index); }
    EventItem* activeItem() { return active_ ? &items().at(*active_) : nullptr; }
    Character* visitor() const { return visitor_.get(); }

private:
    Thing& state(EventItem& item) { return things_.at(indexOf(item)); }
    /// Whether the thing is the one asked for now.
    bool asking(EventItem& item);
    Value onClick(EventItem& item, LevelObject& object);
    /// The visitor has come and asks for the thing.
    void ask();
    /// Nobody found it in time: the visitor goes, and it may be asked for again.
    void giveUp();
    void backAtExit();
    /// The visitor's next tasks, after what it does already.
    void visitorDoes(RecordPtr tasks);
    Value callback(const std::string& fnName, void (WhereIsMyEvent::*then)());

    std::vector<Thing> things_;
    std::optional<std::size_t> active_;
    Ref<Character> visitor_;
};

/// A thing of the room that a visitor may lose: hidden until asked for, silent and without an outline, with the
/// work settings of its fetching and the name of its picture among the "icons" (`overheadImage`).
class WhereIsMyObject : public LevelObject {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    bool onWorkStart(Task& work) override;
    void onWorkFinish(Task& work) override;

    std::string overheadImage;
};

} // namespace crumb
