#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "game/hints/HintProfile.h"
#include "game/level/FindsProfile.h"
#include "game/level/TuningValues.h"

namespace crumb {

class MemoryProfile;

/// What the objects need of the trophy manager and the player's statistics.
struct TrophyServices {
    std::function<void(int goal)> checkTrophyGoalReached;
    std::function<void(bool threeGroups)> setComboTrophy;
    /// One more product grown in the room, for the player's statistics.
    std::function<void()> incGrowProducts;
    /// A tap was filled without spilling.
    std::function<void()> incTimesNotSpilled;
};

/// What a level needs of the player who plays it: the difficulty, the upgrades bought for its restaurant, and the
/// profile's finds, hint marks, memories and trophies. What is left empty the level keeps for itself, for its own
/// run.
struct LevelProfile {
    Difficulty difficulty;
    /// Whether an upgrade of the level's restaurant has been bought.
    std::function<bool(std::string_view upgrade)> hasUpgrade;
    std::shared_ptr<FindsProfile> finds;
    std::shared_ptr<HintProfile> hints;
    std::shared_ptr<MemoryProfile> memories;
    TrophyServices trophies;
};

} // namespace crumb
