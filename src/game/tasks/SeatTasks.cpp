/*
 * Seats the actor on a chair found by name, or stands it up from its station, each in one start()
 * call. Sitting is strict and fails a check when the chair, the actor or the level is missing.
 * Standing up does nothing when there is nothing to stand up from.
 */
#include "game/tasks/SeatTasks.h"

#include <array>

#include "framework/Classes.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/objects/Table.h"
#include "game/tasks/TaskLevel.h"

namespace crumb {

void SitTask::bind(Classes& classes) {
    classes.derive<SitTask>("SitTask", "ScriptTask").field("chair", &SitTask::chair);
}

std::optional<bool> SitTask::start() {
    // `this->` is needed, because the local variable hides the method of the same name.
    auto* actor = dynamic_cast<Character*>(this->actor());
    check(!chair.empty(), "a SitTask needs a chair");
    check(actor != nullptr, "a SitTask needs an actor");
    CruLevel* level = levelOf(*this);
    // No level, an unknown name and a sprite that is no Chair all give null, so one check covers
    // them.
    auto* seat = level ? dynamic_cast<Chair*>(level->getSpriteExt(chair)) : nullptr;
    check(seat != nullptr, "no chair '" + chair + "' in the level");
    seat->place(*actor);
    return false;
}

void StandUpTask::bind(Classes& classes) {
    classes.derive<StandUpTask>("StandUpTask", "ScriptTask");
}

std::optional<bool> StandUpTask::start() {
    // Goes by the `station` property and its `standUp` operation, not by a type, so it is not tied
    // to chairs.
    if (Object* actor = this->actor())
        if (auto station = actor->get("station").object(); station && station->get("standUp").isFunction())
            station->callOperation("standUp", std::array<Value, 1>{actor->shared_from_this()});
    return false;
}

} // namespace crumb
