/*
 * Moves the actor's node to a target by interpolating x and y over the timer's eased fraction.
 * init() settles the target, start() stores the starting point in from_ or places the actor
 * outright, update() writes a position on each call, and finish() sets the final one. All of them
 * get the destination from targetPoint(), which turns a record, an object or a sprite name into a
 * point anew each time.
 */
#include "game/tasks/PositionTask.h"

#include "engine/Node.h"
#include "framework/Classes.h"
#include "framework/Curves.h"
#include "framework/Function.h"
#include "framework/ScriptError.h"
#include "game/level/CruLevel.h"
#include "game/tasks/TaskLevel.h"

namespace crumb {

void PositionTask::bind(Classes& classes) {
    classes.derive<PositionTask>("PositionTask", "ScriptTask")
        .field("target", &PositionTask::target)
        .field("position", &PositionTask::position)
        .field("ease", &PositionTask::ease);
}

void PositionTask::init(const Record& desc) {
    Task::init(desc);
    // `target` wins over `position`; with neither, the actor heads for (500, 500).
    if (target.isNil())
        target = position.isNil() ? Value(Record::make({{"x", 500}, {"y", 500}})) : position;
}

std::optional<Point> PositionTask::targetPoint() const {
    if (const Record* point = target.record())
        return toPoint(*point);
    const Node* object = dynamic_cast<const Node*>(target.object().get());
    // If the name finds no sprite there is no point: start() fails its check, while update() and
    // finish() leave the actor where it is.
    if (!object && target.isString())
        if (CruLevel* level = levelOf(*this))
            object = level->getSpriteExt(target.asString());
    if (object)
        return Point{object->x, object->y};
    return std::nullopt;
}

double PositionTask::eased(double f) const {
    if (const Function* curve = ease.function()) {
        const Value arg[] = {Value(f)};
        // A curve that returns no number falls back to f, the linear fraction.
        return (*curve)(nullptr, arg).asNumber(f);
    }
    // The qualifier is needed, because this member hides the free function of the same name.
    return crumb::eased(easeNamed(ease.asString()), f);
}

void PositionTask::place(Point at) const {
    if (auto* node = dynamic_cast<Node*>(actor())) {
        node->x = at.x;
        node->y = at.y;
    }
}

std::optional<bool> PositionTask::start() {
    const auto to = targetPoint();
    check(to.has_value(), "");
    if (timer.duration.value_or(0) <= 0) {
        place(*to);
        return false;
    }
    if (auto* node = dynamic_cast<Node*>(actor()))
        from_ = Point{node->x, node->y};
    return true;
}

bool PositionTask::update(Millis dt) {
    const bool done = Task::update(dt);
    // From x 100 to 300, a linear fraction of 0.25 gives 150. from_ stays fixed, so a moving
    // target bends the path and does not restart it.
    const double f = eased(timer.fraction());
    // The target is read again every frame, so that an object that moves is followed.
    if (const auto to = targetPoint())
        place(Point{lerp(f, from_.x, to->x), lerp(f, from_.y, to->y)});
    return done;
}

void PositionTask::finish() {
    // A script curve need not end at 1, so the last step goes to the target itself.
    if (const auto to = targetPoint())
        place(*to);
}

} // namespace crumb
