#pragma once

#include <optional>
#include <string>

#include "framework/Point.h"
#include "game/tasks/Task.h"

namespace crumb {

/// The actor walks to a point, or to an object (its place), round the furniture. On arrival it may play its
/// default animation and turn to a direction. A skipped story puts it at the end of its walk at once.
class WalkToTask : public Task {
public:
    static void bind(Classes& classes);

    std::optional<bool> start() override;
    bool update(Millis dt) override;
    void finish() override;
    void skip() override;

    Value target;
    bool playDefaultOnFinish = false;
    std::string directionOnFinish;
    std::optional<double> newAnimationWalkSpeed;

protected:
    /// Where the walk goes: the target's point, or the target object's place.
    std::optional<Point> destination() const;
};

/// An assistant walks back to its post (`waitPosition`) and plays its default animation there.
class WalkToStationaryPositionTask : public WalkToTask {
public:
    static void bind(Classes& classes);
    std::optional<bool> start() override;
};

/// One description for a character the room may or may not have: one of the room walks to `target`; one that the
/// story had to make walks out to `exitPosition` and then leaves the level.
class UpgradesWalkToTask : public WalkToTask {
public:
    static void bind(Classes& classes);
    std::optional<bool> start() override;

    Point exitPosition;
};

} // namespace crumb
