/*
 * Finds a task's level from the scheduler's world first, then from the actor's sprite; the task
 * must already have its scheduler.
 */
#include "game/tasks/TaskLevel.h"

#include "game/level/CruLevel.h"
#include "game/objects/SpriteExt.h"
#include "game/tasks/Task.h"

namespace crumb {

CruLevel* levelOf(const Task& task) {
    if (auto* level = dynamic_cast<CruLevel*>(&task.system().world()))
        return level;
    if (auto* sprite = dynamic_cast<SpriteExt*>(task.actor()))
        return sprite->level();
    return nullptr;
}

} // namespace crumb
