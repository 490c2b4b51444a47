/*
 * Changes one aspect of the actor's look per task: three of the tasks write a property through
 * set(), and the fourth calls the sprite's own method. The actor is looked up when start() runs,
 * and where there is none the task passes over it in silence. No state is carried from one call to
 * the next, so start() can return false as soon as its write is done.
 */
#include "game/tasks/LookTasks.h"

#include "engine/Engine.h"
#include "framework/Classes.h"
#include "game/customers/Customer.h"
#include "game/objects/SpriteExt.h"

namespace crumb {

void EmotionTask::bind(Classes& classes) {
    classes.derive<EmotionTask>("EmotionTask", "ScriptTask").field("emotion", &EmotionTask::emotion);
}

std::optional<bool> EmotionTask::start() {
    if (Object* target = actor())
        target->set("emotion", emotion);
    return false;
}

void DirectionTask::bind(Classes& classes) {
    classes.derive<DirectionTask>("DirectionTask", "ScriptTask").field("direction", &DirectionTask::direction);
}

std::optional<bool> DirectionTask::start() {
    if (Object* target = actor())
        target->set("direction", direction);
    return false;
}

void BaseAnimationTask::bind(Classes& classes) {
    classes.derive<BaseAnimationTask>("BaseAnimationTask", "ScriptTask")
        .field("baseAnimation", &BaseAnimationTask::baseAnimation);
}

std::optional<bool> BaseAnimationTask::start() {
    Object* target = actor();
    if (!target)
        return false;
    // A guest of either gender takes its gender's set of the look named, where there is one.
    auto* node = dynamic_cast<Node*>(target);
    // Read as data from whatever the actor is. An object without a gender string, or one that is
    // no node with an engine, gets the plain name below, since genderedSet() needs the engine's
    // resources to look in.
    const Value gender = target->get("gender");
    if (node && node->hasEngine() && gender.isString())
        target->set("baseAnimation", genderedSet(node->engine().resources(),
                                                 Record{{"baseAnimation", baseAnimation}, {"gender", gender}}));
    else
        target->set("baseAnimation", baseAnimation);
    return false;
}

void PlayDefaultAnimationTask::bind(Classes& classes) {
    classes.derive<PlayDefaultAnimationTask>("PlayDefaultAnimationTask", "ScriptTask");
}

std::optional<bool> PlayDefaultAnimationTask::start() {
    // For an actor of another kind, or none, the cast gives null and nothing is played.
    if (auto* sprite = dynamic_cast<SpriteExt*>(actor()))
        sprite->playDefaultAnimation();
    return false;
}

} // namespace crumb
