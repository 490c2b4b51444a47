#pragma once

#include <cstdint>
#include <vector>

#include "engine/Millis.h"

namespace crumb {

/// Adds points to a score, at once or after a delay: a payment that the player sees land a moment later
/// counts only when it lands.
class ScoreKeeper {
public:
    explicit ScoreKeeper(std::int64_t& score) : score_(score) {}

    /// Adds the points after `delay` ms; at once when the delay is 0 or less.
    void add(std::int64_t points, Millis delay = 0);
    /// Time goes on: the points that are due now are added.
    void step(Millis dt);
    /// Points that are still to come.
    std::int64_t pending() const;

private:
    struct Due {
        std::int64_t points;
        Millis in;
    };
    std::int64_t& score_;
    std::vector<Due> due_;
};

} // namespace crumb
