#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/career/DayTally.h"

namespace crumb {

class Environment;

/// A trophy of the trophy list: its id and the goal of its count.
struct TrophyGoal {
    std::string id;
    std::int64_t goal = 0;
};

/// The trophies of the global `trophyDesc`, in number order (trophy 1 first).
std::vector<TrophyGoal> trophyGoals(const Environment& env);

/// The days counted once each: won, at the expert score, won with nobody left unpaid.
struct DayCounts {
    std::int64_t won = 0;
    std::int64_t expert = 0;
    std::int64_t noneLost = 0;
};

/// What trophy n counts, with the totals and the days so far. Nothing for a trophy that is won at a moment of
/// play (a three-group checkout, a stock container filled up), which only `reach` wins.
///
/// | n | counts | n | counts |
/// |---|---|---|---|
/// | 1 | days won | 10 | three-group checkouts in a row, within a day |
/// | 2 | days at the expert score | 11 | a stock container filled to the brim |
/// | 3 | special events won | 12 | collectibles found |
/// | 4 | won days on which nobody left unpaid | 13 | taps filled without spilling |
/// | 5 | groups served | 14 | mice found |
/// | 6 | two-group checkouts | 15 | three-group checkouts |
/// | 7 | a three-group checkout | 16 | days at the expert score |
/// | 8 | products grown | 17 | days won |
/// | 9 | points scored, in hundreds | 18 | won days on which nobody left unpaid |
std::optional<std::int64_t> trophyCount(int n, const DayTally& totals, const DayCounts& days);

/// How far trophy n's count must come: its goal, and for a goal of 0 the first time (all ten collectibles for
/// trophy 12).
std::int64_t trophyNeeded(int n, std::int64_t goal);

/// The number of trophies the game has.
inline constexpr int kTrophyCount = 18;

} // namespace crumb
