#include "game/tasks/WalkToTask.h"

#include "framework/Classes.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"

namespace crumb {

void WalkToTask::bind(Classes& classes) {
    classes.host<WalkToTask>("WalkToTask", "ScriptTask")
        .field("target", &WalkToTask::target)
        .field("playDefaultOnFinish", &WalkToTask::playDefaultOnFinish)
        .field("directionOnFinish", &WalkToTask::directionOnFinish)
        .field("newAnimationWalkSpeed", &WalkToTask::newAnimationWalkSpeed);
}

std::optional<Point> WalkToTask::destination() const {
    if (const Record* point = target.record())
        return toPoint(*point);
    Node* object = dynamic_cast<Node*>(target.object().get());
    if (!object && target.isString())
        if (auto* walker = dynamic_cast<SpriteExt*>(actor()))
            if (CruLevel* level = walker->level())
                object = level->getSpriteExt(target.asString());
    if (object)
        return Point{object->x, object->y};
    return std::nullopt;
}

std::optional<bool> WalkToTask::start() {
    auto* walker = dynamic_cast<Character*>(actor());
    const auto to = destination();
    if (!walker || !to)
        return false; // every walk ends: one with nowhere to go ends at once
    if (newAnimationWalkSpeed)
        walker->set("animationWalkSpeed", *newAnimationWalkSpeed);
    walker->walkTo(*to);
    return true;
}

bool WalkToTask::update(Millis) {
    auto* walker = dynamic_cast<Character*>(actor());
    return !walker || !walker->walking();
}

void WalkToTask::finish() {
    auto* walker = dynamic_cast<Character*>(actor());
    if (!walker)
        return;
    if (playDefaultOnFinish)
        walker->playDefaultAnimation();
    if (!directionOnFinish.empty())
        walker->setDirection(directionOnFinish);
}

void WalkToTask::skip() {
    if (auto* walker = dynamic_cast<Character*>(actor()))
        walker->finishWalk();
}

} // namespace crumb
