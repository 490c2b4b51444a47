#pragma once

#include <string>

#include "game/tasks/Task.h"

namespace crumb {

/// An icon over the actor. With `remove` it stays for the task's duration and is then taken away; without it,
/// it stays after the task.
class OverheadTask : public Task {
public:
    static void bind(Classes& classes);
    std::optional<bool> start() override;
    void finish() override;

    std::string image;
    Value section;
    std::string soundId;
    bool doPop = true;
    bool showDuringStory = false;
    Value remove;
    bool animated = true;
};

/// The icon over the actor goes, by default with its animation.
class RemoveOverheadTask : public Task {
public:
    static void bind(Classes& classes);
    std::optional<bool> start() override;

    bool animated = true;
};

} // namespace crumb
