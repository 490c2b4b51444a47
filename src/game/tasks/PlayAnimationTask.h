#pragma once

#include <optional>
#include <string>

#include "game/tasks/Task.h"

namespace crumb {

/// The actor plays a frame animation, and may loop a sound while the task runs. The task ends once its timer has
/// run out (or is infinite); with `wait`, only once the animation no longer cycles. A skip ends the animation.
class PlayAnimationTask : public Task {
public:
    static void bind(Classes& classes);
    std::optional<bool> start() override;
    bool update(Millis dt) override;
    void finish() override;
    void skip() override;

    std::string animation;
    int cycles = 0;
    double frameTime = 150; ///< below 0 with a duration and cycles: the cycles are stretched to fill the duration
    std::string whenFinished = "stay"; ///< "default": back to the default animation when done
    bool reversed = false;
    Value playDuringStory; ///< only false turns it off
    std::string loopSound;
    std::optional<double> volume;
    std::optional<double> pan;
    std::optional<double> pitch;
};

} // namespace crumb
