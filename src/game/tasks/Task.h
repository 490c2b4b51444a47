#pragma once

#include <optional>
#include <string>

#include "engine/Millis.h"
#include "framework/Object.h"
#include "framework/Ref.h"

namespace crumb {

class TaskSystem;

/// How long a task runs: `duration` ms (-1: for ever), and how far it has come.
struct TaskTimer {
    std::optional<Millis> duration; ///< nothing: 0 ms, run out at the first update
    Millis time = 0;

    bool infinite() const { return duration && *duration < 0; }
    bool expired() const { return !infinite() && time >= duration.value_or(0); }
    double fraction() const;
};

/// One thing that takes time or must happen in its turn: a walk, a work step, a balloon, a wait, a step of a
/// story. Built from a descriptor, whose keys become its fields; waits in its actor's queue or in a story's tree;
/// then starts, updates every frame until it ends, and finishes. The base class is a plain wait of `duration`.
class Task : public Object {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;

    /// The task's turn has come. False: it has ended already. True or nothing: it runs.
    virtual std::optional<bool> start() { return true; }
    /// Every frame while it runs; true ends it. The base advances the timer and ends when it has run out.
    virtual bool update(Millis dt);
    /// Once, when it has ended (not when it was dropped).
    virtual void finish() {}
    /// The player skips the story: drop the work at once, leaving things as they would be at its end.
    virtual void skip() {}
    /// A click during the story; true when the task used it.
    virtual bool click() { return false; }
    /// Dropped before its end (its actor's tasks were cancelled).
    virtual void cancel() {}
    /// A work step at an object, which the actor's own question "anything further?" does not count.
    virtual bool isWork() const { return false; }

    /// The object the task acts on, once the scheduler has resolved it; nullptr for a task of no actor.
    Object* actor() const { return actor_.get(); }
    /// The actor as the descriptor named it.
    const Value& actorName() const { return actorName_; }
    void setActor(Object* actor);
    TaskSystem& system() const;
    void setSystem(TaskSystem& system) { system_ = &system; }

    TaskTimer timer;
    bool wait = false;
    bool affectsGameplay = true;
    bool skippable = true;
    bool needsUserInput = false;
    std::string comment;

private:
    Value actorName_;
    Ref<Object> actor_;
    TaskSystem* system_ = nullptr;
};

} // namespace crumb
