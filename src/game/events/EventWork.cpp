/*
 * Turns an object's work settings into what its worker does: startObjectWork sets the task's
 * length and the worker's direction, then has playObjectWork start the animation. Fallbacks are
 * applied again where settings are read, so objects that never went through defaultWorkSettings
 * work too.
 */
#include "game/events/EventWork.h"

#include "game/objects/Character.h"

namespace crumb {

void playObjectWork(Character& worker, LevelObject& object, int cycles, double frameTime) {
    const bool back = firstString({object.get("workWhenFinished")}, "default") == "default";
    worker.playAnimation(firstString({object.get("workAnimation")}, "WORK"), cycles, frameTime,
                         back ? SpriteExt::WhenFinished::Default : SpriteExt::WhenFinished::Stay);
}

void defaultWorkSettings(LevelObject& object, double workDuration) {
    const std::pair<const char*, Value> defaults[] = {{"workAnimation", "WORK"},       {"workCycles", -1},
                                                      {"workWhenFinished", "default"}, {"workFrameTime", 150},
                                                      {"workDirection", "up"},         {"workDuration", workDuration}};
    // Only nil is filled in, so a 0 or false that was set on purpose stays.
    for (const auto& [key, fallback] : defaults)
        if (object.get(key).isNil())
            object.set(key, fallback);
}

void startObjectWork(LevelObject& object, Task& work) {
    auto* worker = dynamic_cast<Character*>(work.actor());
    const double ms = object.getWorkDurationWith(worker);
    // The task gets its length before the early return, so it is timed even when no Character does
    // the work or the time is 0 and no animation plays.
    work.timer.duration = static_cast<Millis>(ms);
    if (!worker || ms <= 0)
        return;
    if (object.get("workDirection").isString())
        worker->setDirection(object.get("workDirection").asString());
    playObjectWork(*worker, object, static_cast<int>(firstNumber({object.get("workCycles")}, -1)),
                   firstNumber({object.get("workFrameTime")}, 150));
}

} // namespace crumb
