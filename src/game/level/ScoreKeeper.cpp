/*
 * Adds points to a score owned elsewhere, at once or from a list that step counts down.
 */
#include "game/level/ScoreKeeper.h"

#include <algorithm>
#include <numeric>

namespace crumb {

void ScoreKeeper::add(std::int64_t points, Millis delay) {
    if (delay <= 0)
        score_ += points;
    else
        due_.push_back({points, delay});
}

void ScoreKeeper::step(Millis dt) {
    for (Due& d : due_) {
        d.in -= dt;
        if (d.in <= 0)
            score_ += d.points;
    }
    // The same test as in the loop, so a payment leaves the list in the step that adds it.
    std::erase_if(due_, [](const Due& d) { return d.in <= 0; });
}

std::int64_t ScoreKeeper::pending() const {
    return std::accumulate(due_.begin(), due_.end(), std::int64_t{0},
                           [](std::int64_t sum, const Due& d) { return sum + d.points; });
}

} // namespace crumb
