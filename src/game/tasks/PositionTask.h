#pragma once

#include <optional>

#include "framework/Point.h"
#include "game/tasks/Task.h"

namespace crumb {

/// The actor moves to a target (a point, or an object it follows while that moves) over the duration, along an
/// ease: a curve, or "easeIn", "easeOut" or "easeInOut"; anything else is linear. Without a duration it is
/// placed at once. It always ends exactly on the target.
class PositionTask : public Task {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    std::optional<bool> start() override;
    bool update(Millis dt) override;
    void finish() override;

    Value target;
    Value position;
    Value ease;

private:
    std::optional<Point> targetPoint() const;
    double eased(double f) const;
    void place(Point at) const;

    Point from_;
};

} // namespace crumb
