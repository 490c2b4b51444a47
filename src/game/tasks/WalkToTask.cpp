/*
 * Walks a character to a place and ends once it no longer walks. `start` works out the destination
 * and sets the character off, `update` polls it, and `finish` applies the closing animation and
 * direction. The two derived tasks only settle the fields first and then hand over to the base
 * `start`.
 */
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
    // The derived classes name "WalkToTask" as their parent, so they are bound after it.
    WalkToStationaryPositionTask::bind(classes);
    UpgradesWalkToTask::bind(classes);
}

void WalkToStationaryPositionTask::bind(Classes& classes) {
    classes.derive<WalkToStationaryPositionTask>("WalkToStationaryPositionTask", "WalkToTask");
}

std::optional<bool> WalkToStationaryPositionTask::start() {
    auto* walker = dynamic_cast<Character*>(actor());
    // Checked before `waitPosition` is dereferenced. Without a character the message falls back on
    // the actor's name from the task.
    check(walker && walker->waitPosition,
          (walker ? walker->name : actorName().asString()) + " : is not a stationary character");
    target = toValue(*walker->waitPosition);
    // Overrides whatever the description set; `finish` reads it on arrival.
    playDefaultOnFinish = true;
    return WalkToTask::start();
}

void UpgradesWalkToTask::bind(Classes& classes) {
    classes.derive<UpgradesWalkToTask>("UpgradesWalkToTask", "WalkToTask")
        .field("exitPosition", &UpgradesWalkToTask::exitPosition);
}

std::optional<bool> UpgradesWalkToTask::start() {
    auto* walker = dynamic_cast<Character*>(actor());
    // Without this mark on the character, `target` stays as described and `exitPosition` goes
    // unused.
    if (walker && walker->get("createdInAnimation").truthy()) {
        target = toValue(exitPosition);
        // Queued on the character's own queue, which a story holds back: it goes once the walk out is over.
        system().addTask(Record{{"class", "RemoveTask"}, {"actor", walker->shared_from_this()}});
    }
    return WalkToTask::start();
}

std::optional<Point> WalkToTask::destination() const {
    // A point wins over an object, and a string is looked up in the actor's level only when the
    // target holds no node.
    if (const Record* point = target.record())
        return toPoint(*point);
    Node* object = dynamic_cast<Node*>(target.object().get());
    if (!object && target.isString())
        if (auto* walker = dynamic_cast<SpriteExt*>(actor()))
            if (CruLevel* level = walker->level())
                object = level->getSpriteExt(target.asString());
    // The place is copied as the walk starts, so an object that moves later does not redirect it.
    if (object)
        return Point{object->x, object->y};
    return std::nullopt;
}

std::optional<bool> WalkToTask::start() {
    auto* walker = dynamic_cast<Character*>(actor());
    const auto to = destination();
    if (!walker || !to)
        return false; // every walk ends: one with nowhere to go ends at once
    // Set before the walk begins; `finish` does not put the old speed back.
    if (newAnimationWalkSpeed)
        walker->set("animationWalkSpeed", *newAnimationWalkSpeed);
    walker->walkTo(*to);
    return true;
}

bool WalkToTask::update(Millis) {
    auto* walker = dynamic_cast<Character*>(actor());
    // A missing character counts as arrived, so the task cannot wait for it forever.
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

// Cuts only the walk short; the closing animation and direction are the business of `finish`.
void WalkToTask::skip() {
    if (auto* walker = dynamic_cast<Character*>(actor()))
        walker->finishWalk();
}

} // namespace crumb
