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

} // namespace crumb
