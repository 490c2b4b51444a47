#pragma once

#include <optional>

#include "framework/Ref.h"
#include "game/tasks/Task.h"

namespace crumb {

class LevelObject;

/// The actor walks to an object and works at it. On arrival the object decides whether the work runs
/// (`onWorkStart`, which may set the duration); it then gets every frame (`onWorkUpdate`, the last with the
/// fraction 1) and the end (`onWorkFinish`), or `onWorkCancel` when the work is dropped. A refused start gets no
/// finish. The object counts the work from the moment it is queued until it is over, however it ends.
class WorkTask : public Task {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    std::optional<bool> start() override;
    bool update(Millis dt) override;
    void finish() override;
    void cancel() override;
    bool isWork() const override { return true; }

    Value target;
    /// Whether the actor has arrived and the object has let the work run.
    bool working() const { return working_; }

protected:
    /// The work itself, once the actor stands at the object; false: it does not run.
    virtual bool beginWork(LevelObject& object);
    virtual void endWork(LevelObject& object);

private:
    LevelObject* object() const;
    void release();

    Ref<LevelObject> object_;
    bool walking_ = false;
    bool working_ = false;
    bool counted_ = false;
};

/// The entertainer walks to a table and plays to its guests for `entertainDuration`, which cheers them up.
class EntertainTask : public WorkTask {
public:
    static void bind(Classes& classes);

protected:
    bool beginWork(LevelObject& object) override;
    void endWork(LevelObject& object) override;
};

} // namespace crumb
