/*
 * Reads the trophy list from the script environment and ties each trophy number to the count it
 * measures. The number is the place in that list, from 1; a trophy is won when trophyCount reaches
 * trophyNeeded for the same number.
 */
#include "game/career/TrophyRules.h"

#include <algorithm>

#include "framework/Environment.h"

namespace crumb {

namespace {
constexpr std::int64_t kCollectibles = 10;
}

std::vector<TrophyGoal> trophyGoals(const Environment& env) {
    std::vector<TrophyGoal> goals;
    const Record* desc = env.global("trophyDesc").record();
    const Record* list = desc ? desc->get(Key("trophies")).record() : nullptr;
    if (!list)
        return goals;
    for (const auto& [key, entry] : *list) {
        const Record* pair = entry.record();
        if (!pair)
            continue;
        TrophyGoal goal{pair->get(Key(1)).asString(), 0};
        // An entry without this record keeps the goal 0, which trophyNeeded raises.
        if (const Record* held = pair->get(Key(2)).record())
            goal.goal = static_cast<std::int64_t>(held->get(Key(1)).asNumber());
        goals.push_back(std::move(goal));
    }
    return goals;
}

std::optional<std::int64_t> trophyCount(int n, const DayTally& t, const DayCounts& days) {
    switch (n) {
    case 1:
    case 17:
        return days.won;
    case 2:
    case 16:
        return days.expert;
    case 3:
        return t.eventsWon;
    case 4:
    case 18:
        return days.noneLost;
    case 5:
        return t.groupsServed;
    case 6:
        return t.twoGroupCheckouts;
    case 8:
        return t.productsGrown;
    case 9:
        // Whole hundreds only: 1250 points count as 12.
        return t.points / 100;
    case 10:
        return t.bestThreeGroupRun;
    case 12:
        return static_cast<std::int64_t>(t.collectibles.size());
    case 13:
        return t.timesNotSpilled;
    case 14:
        return t.miceFound;
    case 15:
        return t.threeGroupCheckouts;
    default:
        return std::nullopt; // 7 and 11 are won at a moment of play
    }
}

// A goal of 0 would be met before anything happened, so at least 1 is asked. For trophy 12, a goal
// of 4 becomes 10 and one of 15 stays 15.
std::int64_t trophyNeeded(int n, std::int64_t goal) {
    if (n == 12)
        return std::max(goal, kCollectibles);
    return std::max<std::int64_t>(goal, 1);
}

} // namespace crumb
