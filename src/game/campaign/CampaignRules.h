#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/profile/Trophies.h"

namespace crumb {

class Environment;

/// One level of the campaign as the flow sees it.
struct LevelInfo {
    int number = 0;   ///< its place in the campaign, from 1
    std::string file; ///< the level file, as the campaign lists it
    std::string name; ///< the file's name alone ("shift1_3")
    int restaurant = 0;
    int day = 0; ///< 0 for a restaurant's opening story
    bool story = false;
};

/// What the campaign's flow reads of the descriptions once start-up has run: the levels in order, which day
/// of which restaurant each is, the memories' days, the trophies, and how many days won or lost in a row move the
/// difficulty's fine-tuning.
class CampaignRules {
public:
    /// From the globals `shifts`, `memoriesConfig`, `trophyDesc` and the defaults of `levelDesc`.
    static CampaignRules from(const Environment& env);
    /// From a list of level files alone, for what has no descriptions at hand.
    explicit CampaignRules(const std::vector<std::string>& files, Trophies trophies = Trophies({}));

    int levelCount() const { return static_cast<int>(levels_.size()); }
    /// The level of a number, or nullptr outside the campaign.
    const LevelInfo* level(int number) const;

    /// The number of the memory of a restaurant's day (1 to 25), or 0 for a day without one.
    int memoryIndex(int restaurant, int day) const;
    const Trophies& trophies() const { return trophies_; }

    int levelsWonForHigherDifficulty = 1;
    int levelsLostForLowerDifficulty = 2;
    /// The memories' days: entry n is memory n.
    std::vector<std::pair<int, int>> memoryDays;

    /// A level's restaurant and day and whether it is a story level, from its file's name: "intro" opens the
    /// game in restaurant 1, "outro" closes it, "shift<r>_0" opens restaurant r and "shift<r>_<d>" is its day d.
    static LevelInfo describe(int number, const std::string& file);

private:
    std::vector<LevelInfo> levels_;
    Trophies trophies_{{}};
};

} // namespace crumb
