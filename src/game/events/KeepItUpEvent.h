#pragma once

#include <vector>

#include "game/events/Event.h"

namespace crumb {

class Task;

/// Things to keep going: each item's bar drains, and a tap on the item sends its worker to fill it up again.
/// The event counts as won from the start; it is won when its time has run out, and lost when every bar has run
/// dry.
class KeepItUpEvent : public Event {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void onInitialized() override;
    void showItem(RecordPtr item) override;
    void onTick(Millis dt) override;
    void onProgress() override;
    double getProgress() override;
    virtual void objectDrained(RecordPtr item);

    Millis duration = 40000; ///< ms left until the event is won
    double initialProgress = 1;
    int numDrainedObjects = 0;

    /// An item's bar.
    struct Tank {
        double drainDuration = 0;
        double left = 0; ///< ms left in the bar
        bool draining = false;
        bool drained = false;
        bool shown = false;
    };
    const Tank* tank(const EventItem& item) const;

private:
    Tank& state(EventItem& item) { return tanks_.at(indexOf(item)); }
    Value onClick(EventItem& item, LevelObject& object);
    Value onWorkStart(EventItem& item, LevelObject& object, Task& work);
    Value onWorkFinish(EventItem& item, LevelObject& object, Task& work);
    void showLevel(EventItem& item);

    std::vector<Tank> tanks_;
};

} // namespace crumb
