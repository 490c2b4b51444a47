/*
 * Puts an icon over the actor's sprite and takes it away, either at the end of the same task or
 * through a separate RemoveOverheadTask. start() creates the icon and works out from `remove` and
 * the duration whether the task lasts; finish() removes the icon only if `remove` is truthy.
 */
#include "game/tasks/OverheadTasks.h"

#include "framework/Classes.h"
#include "game/objects/SpriteExt.h"

namespace crumb {

void OverheadTask::bind(Classes& classes) {
    classes.derive<OverheadTask>("OverheadTask", "ScriptTask")
        .field("image", &OverheadTask::image)
        .field("section", &OverheadTask::section)
        .field("soundId", &OverheadTask::soundId)
        .field("doPop", &OverheadTask::doPop)
        .field("showDuringStory", &OverheadTask::showDuringStory)
        .field("remove", &OverheadTask::remove)
        .field("animated", &OverheadTask::animated);
}

std::optional<bool> OverheadTask::start() {
    std::string imageId = image;
    // Image "icons" with section "heart" gives "icons:heart"; a nil or empty section leaves the
    // image name as it is.
    if (section.isString() && !section.asString().empty())
        imageId += ":" + section.asString();
    if (auto* sprite = dynamic_cast<SpriteExt*>(actor()))
        sprite->createOverhead(imageId, soundId, doPop, showDuringStory);
    // Gives the dereference at the end a value to read.
    if (!timer.duration)
        timer.duration = 0;
    // A given `remove` decides alone: false ends the task at once even with a duration of 2000.
    // Left nil, a positive duration holds the task, but finish() still leaves the icon.
    if (!remove.isNil())
        return remove.truthy();
    return *timer.duration > 0;
}

void OverheadTask::finish() {
    Task::finish();
    if (!remove.truthy())
        return;
    if (auto* sprite = dynamic_cast<SpriteExt*>(actor()))
        sprite->removeOverhead(animated);
}

void RemoveOverheadTask::bind(Classes& classes) {
    classes.derive<RemoveOverheadTask>("RemoveOverheadTask", "ScriptTask")
        .field("animated", &RemoveOverheadTask::animated);
}

std::optional<bool> RemoveOverheadTask::start() {
    if (auto* sprite = dynamic_cast<SpriteExt*>(actor()))
        sprite->removeOverhead(animated);
    return false;
}

} // namespace crumb
