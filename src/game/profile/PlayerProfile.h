#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "game/level/TuningValues.h"
#include "game/profile/Statistics.h"

namespace crumb {

/// How a day went, over every time it was played. Each mark, once set, stays; the best score never falls.
struct DayResult {
    std::int64_t best = 0;
    bool won = false;      ///< the target was reached
    bool expert = false;   ///< the expert score was reached
    bool noneLost = false; ///< a won day on which no group left without paying
    bool eventWon = false;
    bool operator==(const DayResult&) const = default;
};

enum class Purchase { Bought, AlreadyOwned, TooExpensive };

/// One player's game: everything the game keeps of them between runs. The rules that the screens and the levels
/// rely on are kept here (a best score never falls, a captured memory stays captured); saving is the store's.
class PlayerProfile {
public:
    static constexpr int kDifficulties = 3; ///< easy, normal, hard
    static constexpr int kMemories = 25;
    static constexpr int kCollectibles = 10;
    static constexpr int kRestaurants = 5;
    /// How far one adaptation moves the fine-tuning within the chosen difficulty.
    static constexpr double kFineTuningStep = 0.25;

    std::string name;
    int difficulty = 1;      ///< 0 easy, 1 normal, 2 hard
    double fineTuning = 0.5; ///< the adaptive fine-tuning within the difficulty, 0 (easiest) to 1
    int daysWonInARow = 0;   ///< since the fine-tuning last moved
    int daysLostInARow = 0;
    int currentLevel = 1; ///< the campaign's level to play next, from 1; past the last once the game is over
    int furthestLevel = 1;
    std::int64_t credits = 0;
    int miceFound = 0;

    /// Results by level file name ("script/shifts/shift1_3.desc").
    std::map<std::string, DayResult, std::less<>> days;
    /// The upgrades bought, by restaurant number.
    std::map<int, std::set<std::string, std::less<>>> upgrades;
    std::set<int> memoriesCaptured;
    std::set<int> memoriesMissed;
    std::set<int> collectibles;
    std::set<std::string, std::less<>> hintsNeverShown;
    std::set<int> trophiesWon;
    Statistics statistics;

    /// The fractions that the balance values are read with.
    Difficulty difficultyFractions() const { return {difficulty / 2.0, fineTuning}; }

    const DayResult* result(std::string_view levelFile) const;

    bool isObjectBought(std::string_view upgrade, int restaurant) const;
    /// Buys an upgrade of a restaurant with credits; nothing changes unless it is bought.
    Purchase buy(std::string_view upgrade, int restaurant, std::int64_t price);

    bool hasMemory(int index) const { return memoriesCaptured.contains(index); }
    bool hasMissedMemory(int index) const { return memoriesMissed.contains(index); }
    /// A moment passed without its photo. A captured memory stays captured; a number below 1 is no memory.
    /// True when something changed.
    bool missedMemory(int index);
    bool capturedMemory(int index);

    bool hasFoundQuillmereObject(int id) const { return collectibles.contains(id); }
    bool foundQuillmereObject(int id);

    bool mayShowHint(std::string_view hintId) const { return !hintsNeverShown.contains(hintId); }
    void setNeverShowHint(std::string_view hintId) { hintsNeverShown.emplace(hintId); }
    void removeNeverShowHint(std::string_view hintId);
};

} // namespace crumb
