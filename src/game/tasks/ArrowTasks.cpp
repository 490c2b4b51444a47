/*
 * Puts up and takes down hint arrows through the level's hint manager. The two tasks are linked by
 * `id`: an arrow placed under an id can later be removed by a task that names the same one. Arrows
 * therefore outlive the task that placed them.
 */
#include "game/tasks/ArrowTasks.h"

#include "framework/Classes.h"
#include "framework/Point.h"
#include "game/level/CruLevel.h"
#include "game/tasks/TaskLevel.h"

namespace crumb {

void ArrowTask::bind(Classes& classes) {
    classes.derive<ArrowTask>("ArrowTask", "ScriptTask")
        .field("position", &ArrowTask::position)
        .field("arrowType", &ArrowTask::arrowType)
        .field("id", &ArrowTask::id)
        .field("arrow", &ArrowTask::arrow);
}

std::optional<bool> ArrowTask::start() {
    check(position.isRecord(), "an ArrowTask needs a position");
    CruLevel* level = levelOf(*this);
    check(level != nullptr, "an ArrowTask runs in a level");
    // An actor that is not a node leaves the parent reference null, and the request is still made.
    auto* parent = dynamic_cast<Node*>(actor());
    const Ref<Node> parentRef =
        parent ? Ref<Node>(std::static_pointer_cast<Node>(parent->shared_from_this())) : nullptr;
    // The manager may return null, in which case `arrow` keeps its earlier value.
    if (HintArrow* placed =
            level->hintManager().placeArrow(ArrowRequest{id, parentRef, fromValue<Point>(position), arrowType}))
        arrow = placed->shared_from_this();
    return wait;
}

void RemoveArrowTask::bind(Classes& classes) {
    classes.derive<RemoveArrowTask>("RemoveArrowTask", "ScriptTask")
        .field("id", &RemoveArrowTask::id)
        .field("animated", &RemoveArrowTask::animated)
        .field("arrow", &RemoveArrowTask::arrow);
}

// Without a level there is nothing to take down, yet the task still returns true and runs as
// usual.
std::optional<bool> RemoveArrowTask::start() {
    if (CruLevel* level = levelOf(*this))
        level->hintManager().removeArrows(id, animated);
    return true;
}

// Skipping goes by the arrow object and ignores `id`, so other arrows under the same id stay up.
// With no arrow in the field, nothing is removed.
void RemoveArrowTask::skip() {
    auto* given = dynamic_cast<HintArrow*>(arrow.object().get());
    CruLevel* level = levelOf(*this);
    if (given && level)
        level->hintManager().removeArrow(*given, false);
}

} // namespace crumb
