/*
 * Holds what tasks share: the fields a descriptor or script can set, the timer that ends a plain
 * wait, and the ties to an actor and a scheduler. The scheduler hands itself over with setSystem
 * before the task starts, then calls update each frame until the timer, or an override, reports
 * the end.
 */
#include "game/tasks/Task.h"

#include <algorithm>

#include "framework/Classes.h"
#include "game/tasks/TaskSystem.h"

namespace crumb {

double TaskTimer::fraction() const {
    // Tested first, because a duration of -1 would otherwise pass for a length of 0 or less and
    // give 1. A timer at 450 of 1800 ms gives 0.25.
    if (infinite())
        return 0;
    const Millis length = duration.value_or(0);
    if (length <= 0)
        return 1;
    return std::clamp(static_cast<double>(time) / static_cast<double>(length), 0.0, 1.0);
}

void Task::bind(Classes& classes) {
    auto b = classes.host<Task>("Task");
    b.field("wait", &Task::wait)
        .field("affectsGameplay", &Task::affectsGameplay)
        .field("skippable", &Task::skippable)
        .field("needsUserInput", &Task::needsUserInput)
        .field("comment", &Task::comment);
    b.info().setAccessors(
        "duration",
        [](const Object& o) {
            const auto& d = dynamic_cast<const Task&>(o).timer.duration;
            return d ? Value(*d) : Value();
        },
        [](Object& o, const Value& v) {
            auto& timer = dynamic_cast<Task&>(o).timer;
            // A value that is not a number clears the duration, so the base update ends the task
            // at its first call.
            if (v.isNumber())
                timer.duration = static_cast<Millis>(v.asNumber());
            else
                timer.duration.reset();
        });
    b.info().setAccessors(
        "actor",
        [](const Object& o) {
            const auto& t = dynamic_cast<const Task&>(o);
            if (Object* a = t.actor())
                return Value(a->shared_from_this());
            return t.actorName_;
        },
        [](Object& o, const Value& v) {
            auto& t = dynamic_cast<Task&>(o);
            // The value is kept beside the reference, so that the scheduler can tell an actor that
            // is gone from a task that never named one.
            t.actorName_ = v;
            t.actor_ = Ref<Object>(v.object());
        });
    b.getter("timer", [](const Task& t) {
        return Record::make({{"duration", t.timer.duration ? Value(*t.timer.duration) : Value()},
                             {"time", t.timer.time},
                             {"fraction", t.timer.fraction()},
                             {"infinite", t.timer.infinite()},
                             {"expired", t.timer.expired()}});
    });
    // Every task class of the game derives from ScriptTask, the scheduler's base for tasks with behaviour.
    classes.host<Task>("ScriptTask", "Task");
}

void Task::init(const Record& desc) {
    Object::init(desc);
}

bool Task::update(Millis dt) {
    // An endless timer does not count, so its time stays where it was.
    if (!timer.infinite())
        timer.time += dt;
    return timer.expired();
}

void Task::setActor(Object* actor) {
    actor_ = actor ? Ref<Object>(actor->shared_from_this()) : Ref<Object>();
}

TaskSystem& Task::system() const {
    check(system_ != nullptr, "a task was used before the scheduler took it");
    return *system_;
}

} // namespace crumb
