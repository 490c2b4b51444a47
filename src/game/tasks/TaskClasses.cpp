/*
 * Collects the bind calls of the game's task classes in one function, so that one call makes them
 * known to the class registry.
 */
#include "game/tasks/TaskClasses.h"

#include "game/tasks/ArrowTasks.h"
#include "game/tasks/FadeScreenTask.h"
#include "game/tasks/LookTasks.h"
#include "game/tasks/MemoryTask.h"
#include "game/tasks/MessageTasks.h"
#include "game/tasks/OverheadTasks.h"
#include "game/tasks/PlayAnimationTask.h"
#include "game/tasks/PositionTask.h"
#include "game/tasks/SceneTasks.h"
#include "game/tasks/SeatTasks.h"
#include "game/tasks/SoundTasks.h"
#include "game/tasks/StoryTasks.h"

namespace crumb {

// A new task class needs its line here before a descriptor can name it, unless it is bound
// elsewhere. The sound and story tasks derive from "ScriptTask" by name; that name is registered
// by Task::bind, which is not among these calls.
void bindTaskClasses(Classes& classes) {
    StartStoryTask::bind(classes);
    EndStoryTask::bind(classes);
    RemoveTask::bind(classes);
    TriggerTask::bind(classes);
    SetTask::bind(classes);
    CallTask::bind(classes);
    PlaySoundTask::bind(classes);
    LoopSoundTask::bind(classes);
    StopLoopSoundTask::bind(classes);
    PlayMusicTask::bind(classes);
    FadeMusicTask::bind(classes);
    PositionTask::bind(classes);
    EmotionTask::bind(classes);
    DirectionTask::bind(classes);
    BaseAnimationTask::bind(classes);
    PlayDefaultAnimationTask::bind(classes);
    PlayAnimationTask::bind(classes);
    MessageTask::bind(classes);
    RemoveMessageTask::bind(classes);
    OverheadTask::bind(classes);
    RemoveOverheadTask::bind(classes);
    FadeScreenTask::bind(classes);
    ArrowTask::bind(classes);
    RemoveArrowTask::bind(classes);
    SitTask::bind(classes);
    StandUpTask::bind(classes);
    MemoryTask::bind(classes);
}

} // namespace crumb
