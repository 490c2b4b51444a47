/*
 * Lets a story act on the scene and its scripts: take the actor out, fire a level trigger, copy
 * settings onto the actor, or call a function. RemoveTask, SetTask and CallTask do all their work
 * in start() and end there. TriggerTask may last longer, polling a shared flag until the story it
 * set off has ended. TriggerTask and SetTask store the descriptor in init(), because start() also
 * needs the keys that are not bound as fields.
 */
#include "game/tasks/SceneTasks.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "framework/Classes.h"
#include "framework/Function.h"
#include "framework/ScriptError.h"
#include "game/level/CruLevel.h"
#include "game/tasks/TaskLevel.h"
#include "game/tasks/TaskSystem.h"

namespace crumb {

void RemoveTask::bind(Classes& classes) {
    classes.derive<RemoveTask>("RemoveTask", "ScriptTask");
}

std::optional<bool> RemoveTask::start() {
    Object* target = actor();
    if (!target)
        return false; // no actor, or a name that nothing bears
    auto* node = dynamic_cast<Node*>(target);
    // A node with a parent is detached from it. Anything else, a node without a parent included,
    // is asked through its own `remove` operation, if it has one.
    if (node && node->parent())
        node->removeFromParent();
    else if (target->get("remove").isFunction())
        target->callOperation("remove");
    return false;
}

void TriggerTask::bind(Classes& classes) {
    classes.derive<TriggerTask>("TriggerTask", "ScriptTask").field("trigger", &TriggerTask::trigger);
}

void TriggerTask::init(const Record& desc) {
    Task::init(desc);
    desc_ = desc;
}

std::optional<bool> TriggerTask::start() {
    // The handlers read the task's settings from the trigger's data, and `root` leads back to the task. The task
    // keeps no `root` of its own: a field that held the task itself would keep it alive for ever.
    auto data = std::make_shared<Record>(desc_);
    data->set(Key("root"), Value(shared_from_this()));
    if (CruLevel* level = levelOf(*this))
        level->fireTrigger(trigger, data);
    // Has to follow fireTrigger(), since it collects the story which that trigger started. Null
    // means that there was none, and the task ends at once.
    story_ = system().takeTriggeredStory();
    return story_ != nullptr;
}

bool TriggerTask::update(Millis) {
    // This side only reads the flag; it becomes true when the story has ended.
    return !story_ || *story_;
}

void SetTask::bind(Classes& classes) {
    classes.derive<SetTask>("SetTask", "ScriptTask").field("values", &SetTask::values);
}

void SetTask::init(const Record& desc) {
    Task::init(desc);
    desc_ = desc;
}

std::optional<bool> SetTask::start() {
    Object* target = actor();
    check(target != nullptr, "Must provide an actor");
    // The three excluded keys steer the task itself and are not settings for the actor. For
    // `visible` false and `values` {frame = 2}, this pass writes `visible` and the last one writes
    // `frame`.
    for (const auto& [key, value] : desc_)
        if (!(key.isString() && (key.string() == "class" || key.string() == "actor" || key.string() == "values")))
            target->setKey(key, value);
    Value given = values;
    if (given.isString()) {
        // Text that yields no record leaves `given` a string, and the pass below is then skipped
        // without an error.
        Value read = system().engine().env().tryParse(given.asString());
        if (read.isRecord())
            given = read;
    }
    // Runs second, so a key present in both places ends up with the value from `values`.
    if (const Record* record = given.record())
        for (const auto& [key, value] : *record)
            if (!(key.isString() && (key.string() == "class" || key.string() == "actor")))
                target->setKey(key, value);
    return false;
}

void CallTask::bind(Classes& classes) {
    classes.derive<CallTask>("CallTask", "ScriptTask")
        .field("func", &CallTask::func)
        .field("call", &CallTask::call)
        .field("object", &CallTask::object)
        .field("params", &CallTask::params);
}

std::optional<bool> CallTask::start() {
    // May stay null when there is neither an object nor an actor; a function found elsewhere is
    // then called with a null self.
    std::shared_ptr<Object> self = object.object();
    if (!self && actor())
        self = actor()->shared_from_this();
    // `func` wins when both are given. The original value is kept apart from `fn` so that the
    // error message can show the name that was not found.
    const Value given = func.isNil() ? call : func;
    Value fn = given;
    if (!fn.isFunction() && given.isString()) {
        // A name: a method of the object, else a field of the task, else a global function.
        const std::string& name = given.asString();
        if (self && self->get(name).isFunction())
            fn = self->get(name);
        else if (get(name).isFunction())
            fn = get(name);
        else
            fn = system().engine().env().global(name);
    }
    check(fn.isFunction(), "Uncallable in CallTask: " + given.asString());
    // Must outlive the call, because Args receives only a pointer and a size. List items count
    // from 1, so item 1 of `params` becomes args[0]; without a record the function gets no
    // arguments.
    std::vector<Value> args;
    if (const Record* list = params.record())
        for (std::size_t i = 1, n = list->length(); i <= n; ++i)
            args.push_back(list->at(i));
    (*fn.function())(self.get(), Args(args.data(), args.size()));
    return false;
}

} // namespace crumb
