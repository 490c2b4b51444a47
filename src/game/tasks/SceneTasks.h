#pragma once

#include <string>

#include "game/tasks/Task.h"

namespace crumb {

/// Takes the actor out of the scene. A name that found no object is left alone.
class RemoveTask : public Task {
public:
    static void bind(Classes& classes);
    std::optional<bool> start() override;
};

/// Fires `trigger` in the level, with the task's own settings (`name`, `params`, ...) as the trigger's data.
class TriggerTask : public Task {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    /// Fires the trigger. When it started a story, the task lasts until that story has ended: a lost day does not
    /// close before its memory moment.
    std::optional<bool> start() override;
    bool update(Millis dt) override;

    std::string trigger;

private:
    Record desc_;
    std::shared_ptr<const bool> story_;
};

/// Copies settings onto the actor: first its own plain keys, then those of `values` (a record, or record text),
/// through the actor's own write rule, so that bound members such as `visible` or `frame` are reached.
class SetTask : public Task {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    std::optional<bool> start() override;

    Value values;

private:
    Record desc_;
};

/// Calls a function: `func` or `call`, a function or the name of one on the object, the task or the globals,
/// with the object (`object`, else the actor) and then `params`.
class CallTask : public Task {
public:
    static void bind(Classes& classes);
    std::optional<bool> start() override;

    Value func;
    Value call;
    Value object;
    Value params;
};

} // namespace crumb
