#pragma once

#include <string>
#include <vector>

#include "game/events/Event.h"

namespace crumb {

class Task;

/// Broken things to mend: the heroine works at each item's object until the work done there, over as many visits
/// as it takes, reaches its `fixAmount`. The item's bar fills and the object's look follows the repair, through
/// its `base_animations` from broken to mended or through the frames of its picture. Every `FixableObject` of the
/// room is an item. The event is won when everything is mended.
class FixEvent : public Event {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void onInitialized() override;
    void showItem(RecordPtr item) override;
    void onItemDone(RecordPtr item) override;
    double getProgress() override;

    double fixAmount = 10000;
    bool matchItemAppearance = true;

    /// What the event keeps of an item while it is mended.
    struct Repair {
        std::string workAnimation;
        double workFrameTime = 200;
        std::string workDirection;
        double fixAmount = 0;
        double progress = 0; ///< ms of work done so far
        bool shown = false;
    };
    const Repair* repair(const EventItem& item) const;

private:
    Repair& state(EventItem& item);
    Value onClick(EventItem& item, LevelObject& object);
    Value onWorkStart(EventItem& item, LevelObject& object, Task& work);
    Value onWorkUpdate(EventItem& item, LevelObject& object, Task& work, double dt);
    Value onWorkFinish(EventItem& item, LevelObject& object, Task& work);
    Value onWorkCancel(EventItem& item, LevelObject& object, Task& work);
    /// The object's look for a fraction of the repair; true when it changed.
    bool matchLook(EventItem& item, LevelObject& object, double fraction);
    void showMended(EventItem& item, LevelObject& object);

    std::vector<Repair> repairs_;
};

} // namespace crumb
