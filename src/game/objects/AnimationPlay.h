#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Millis.h"

namespace crumb {

/// The play of a named frame sequence of a picture: which frame shows when, how many cycles, and whether it is
/// still running. Cycles: -1 repeats until something else plays; 0 and 1 play once; n plays n times.
class AnimationPlay {
public:
    void start(std::string name, std::vector<int> frames, int cycles, double frameTime, bool reversed);
    void advance(Millis dt);
    /// Ends the play at once, on its last frame.
    void finish();
    /// Stretches the play so that its cycles (one, for a repeating play) last `ms`.
    void matchDuration(double ms);

    const std::string& name() const { return name_; }
    int frame() const;
    bool running() const { return !frames_.empty() && !done_; }
    /// Whether a counted play still runs; a repeating one never counts as cycling.
    bool cycling() const { return running() && cycles_ >= 0; }
    bool justFinished() { return std::exchange(justFinished_, false); }
    double frameTime() const { return frameTime_; }
    int frameCount() const { return static_cast<int>(frames_.size()); }

private:
    int cyclesToPlay() const { return cycles_ <= 0 ? 1 : cycles_; }

    std::string name_;
    std::vector<int> frames_;
    int cycles_ = -1;
    double frameTime_ = 150;
    bool reversed_ = false;
    double elapsed_ = 0;
    bool done_ = false;
    bool justFinished_ = false;
};

} // namespace crumb
