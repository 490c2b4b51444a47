#pragma once

#include <cstdint>
#include <optional>

namespace crumb {

class CruLevel;

/// How a finished level went, as the campaign's flow records it.
struct LevelReport {
    bool gameplay = true;
    std::int64_t score = 0;
    std::optional<std::int64_t> target;
    std::optional<std::int64_t> expert;
    /// The special event's outcome; nothing when the day had none or it did not end.
    std::optional<bool> eventWon;
    int groupsServed = 0;
    int groupsLost = 0;
    int twoGroupCheckouts = 0;
    int threeGroupCheckouts = 0;
    /// The level's own difficulty keys, when it sets them.
    std::optional<int> levelsWonForHigherDifficulty;
    std::optional<int> levelsLostForLowerDifficulty;
};

/// The report of a level that has run.
LevelReport reportOf(CruLevel& level);

} // namespace crumb
