#pragma once

#include <initializer_list>
#include <string>

#include "framework/Function.h"
#include "game/tasks/Task.h"

namespace crumb {

class Character;
class LevelObject;

// Small helpers of the kinds' handlers.

/// The first text among the values, else the fallback.
inline std::string firstString(std::initializer_list<Value> values, const std::string& fallback) {
    for (const Value& v : values)
        if (v.isString())
            return v.asString();
    return fallback;
}

/// The first number among the values, else the fallback.
inline double firstNumber(std::initializer_list<Value> values, double fallback) {
    for (const Value& v : values)
        if (v.isNumber())
            return v.asNumber();
    return fallback;
}

/// Runs the body with the work task that a work handler was given first; nothing without one.
template <class F>
Value withWork(Args args, F&& body) {
    auto* work = args.empty() ? nullptr : dynamic_cast<Task*>(args[0].object().get());
    return work ? body(*work) : Value();
}

/// The worker plays the object's work animation (`workAnimation`, "WORK" unless given) with the cycles and frame
/// time, and shows its default animation after it unless `workWhenFinished` says otherwise.
void playObjectWork(Character& worker, LevelObject& object, int cycles, double frameTime);

/// The work settings that the object lacks take their defaults: "WORK" played until stopped at 150 ms a frame,
/// then the default animation, facing up, for that many ms.
void defaultWorkSettings(LevelObject& object, double workDuration);

/// An event item's work begins: it lasts the object's work time for the worker, who faces the object's
/// `workDirection` (when it has one) and plays its work animation.
void startObjectWork(LevelObject& object, Task& work);

} // namespace crumb
