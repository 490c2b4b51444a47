/*
 * Turns elapsed time into a frame number. start sets up a play, advance moves it on and ends a
 * counted one, and frame works out the picture from the time alone.
 */
#include "game/objects/AnimationPlay.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace crumb {

namespace {
constexpr double kShortestFrame = 1;
}

void AnimationPlay::start(std::string name, std::vector<int> frames, int cycles, double frameTime, bool reversed) {
    name_ = std::move(name);
    frames_ = std::move(frames);
    cycles_ = cycles;
    frameTime_ = std::isfinite(frameTime) && frameTime >= kShortestFrame ? frameTime : 150;
    reversed_ = reversed;
    elapsed_ = 0;
    // An empty sequence is done at once and never reports justFinished.
    done_ = frames_.empty();
    justFinished_ = false;
}

void AnimationPlay::advance(Millis dt) {
    if (!running())
        return;
    elapsed_ += static_cast<double>(dt);
    if (cycles_ < 0)
        return;
    // Four frames of 100 ms played twice last 800 ms.
    const double length = frameTime_ * static_cast<double>(frames_.size()) * cyclesToPlay();
    if (elapsed_ >= length) {
        elapsed_ = length;
        done_ = true;
        justFinished_ = true;
    }
}

void AnimationPlay::finish() {
    if (frames_.empty())
        return;
    elapsed_ = frameTime_ * static_cast<double>(frames_.size()) * cyclesToPlay();
    if (!done_)
        justFinished_ = true;
    done_ = true;
}

void AnimationPlay::matchDuration(double ms) {
    if (frames_.empty() || !(ms > 0))
        return;
    const int cycles = cycles_ < 0 ? 1 : cyclesToPlay();
    // Four frames, two cycles and 1000 ms give 125 ms a frame.
    frameTime_ = std::max(kShortestFrame, ms / (static_cast<double>(frames_.size()) * cycles));
}

int AnimationPlay::frame() const {
    if (frames_.empty())
        return 0;
    const auto count = static_cast<long long>(frames_.size());
    long long step = static_cast<long long>(elapsed_ / frameTime_);
    // At the very end the time points one step too far: step 8 of 4 frames would wrap to index 0,
    // while 7 gives index 3.
    if (done_)
        step = count * cyclesToPlay() - 1; // hold the last frame
    long long index = step % count;
    if (reversed_)
        index = count - 1 - index;
    return frames_[static_cast<std::size_t>(index)];
}

} // namespace crumb
