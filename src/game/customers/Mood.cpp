/*
 * Counts a group's hearts down while it waits, keeping the hearts within 0 to kMaxHearts.
 */
#include "game/customers/Mood.h"

#include <algorithm>

namespace crumb {

Mood::Mood(int hearts) : hearts_(std::clamp(hearts, 0, kMaxHearts)) {}

void Mood::raise(int by) {
    hearts_ = std::clamp(hearts_ + by, 0, kMaxHearts);
}

bool Mood::wait(Millis dt, Millis dropTime) {
    if (hearts_ <= 0)
        return false;
    waited_ += dt;
    sinceDrop_ += dt;
    if (dropTime <= 0 || sinceDrop_ < dropTime)
        return false;
    // The excess carries over: with a drop time of 1000, 1200 ms leaves 200. One call takes at
    // most one heart.
    sinceDrop_ -= dropTime;
    --hearts_;
    return hearts_ == 0;
}

Millis Mood::served() {
    const Millis waited = waited_;
    waited_ = 0;
    sinceDrop_ = 0;
    return waited;
}

bool Mood::warning(Millis dropTime, Millis warningTime) const {
    return hearts_ == 1 && dropTime - sinceDrop_ <= warningTime;
}

} // namespace crumb
