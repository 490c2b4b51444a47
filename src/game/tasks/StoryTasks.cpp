#include "game/tasks/StoryTasks.h"

#include "engine/Engine.h"
#include "framework/Classes.h"
#include "game/level/CruLevel.h"
#include "game/tasks/TaskLevel.h"
#include "game/tasks/TaskSystem.h"

namespace crumb {
namespace {

constexpr Millis defaultBarsDuration = 1800;

/// Without a duration of its own, a story task lasts as long as the bars take to slide.
void takeBarsDuration(Task& task) {
    if (task.timer.duration)
        return;
    const Value bars = task.system().engine().env().global("storyBarsDuration");
    task.timer.duration = bars.isNumber() ? static_cast<Millis>(bars.asNumber()) : defaultBarsDuration;
}

} // namespace

void StartStoryTask::bind(Classes& classes) {
    classes.derive<StartStoryTask>("StartStoryTask", "ScriptTask");
}

void StartStoryTask::init(const Record& desc) {
    Task::init(desc);
    wait = desc.get(Key("wait")).asBool(true); // only false ends it at once
}

std::optional<bool> StartStoryTask::start() {
    takeBarsDuration(*this);
    if (CruLevel* level = levelOf(*this))
        level->startStory();
    return wait;
}

void EndStoryTask::bind(Classes& classes) {
    classes.derive<EndStoryTask>("EndStoryTask", "ScriptTask").field("barsAnimated", &EndStoryTask::barsAnimated);
}

void EndStoryTask::init(const Record& desc) {
    Task::init(desc);
    wait = desc.get(Key("wait")).asBool(true); // only false ends it at once
}

std::optional<bool> EndStoryTask::start() {
    takeBarsDuration(*this);
    if (CruLevel* level = levelOf(*this))
        level->endStory(barsAnimated);
    return wait;
}

} // namespace crumb
