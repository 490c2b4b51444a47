/*
 * Decides which trophies a player has earned by setting a fixed rule for each trophy number
 * against a goal read from a record. Numbers start at 1 and stand at n - 1 in both kRules and
 * goals_. award and reach compare progress with needed and note a win in the player's trophiesWon,
 * which also keeps a trophy from being won twice.
 */
#include "game/profile/Trophies.h"

#include <algorithm>
#include <array>

#include "framework/Key.h"

namespace crumb {

namespace {

// Moment has nothing to count: award passes it over, and it is won only when a caller names it to
// reach.
enum class Measure { Count, DaysWon, DaysExpert, DaysNoneLost, EventsWon, Collectibles, Mice, Moment };

struct Rule {
    Measure measure;
    Statistic statistic = Statistic::GroupsServed;
    std::int64_t unit = 1;    ///< how much of the count makes one step of progress
    std::int64_t atLeast = 1; ///< what a goal of 0 stands for
};

// An entry's place is its trophy number, and trophiesWon stores those numbers, so inserting or
// reordering entries would change what a player has already won.
constexpr std::array<Rule, 18> kRules = {{
    {Measure::DaysWon},
    {Measure::DaysExpert},
    {Measure::EventsWon},
    {Measure::DaysNoneLost},
    {Measure::Count, Statistic::GroupsServed},
    {Measure::Count, Statistic::TwoGroupCheckouts},
    {Measure::Moment},
    {Measure::Count, Statistic::ProductsGrown},
    {Measure::Count, Statistic::PointsScored, 100},
    {Measure::Count, Statistic::BestThreeGroupRun},
    {Measure::Moment},
    {Measure::Collectibles, Statistic::GroupsServed, 1, PlayerProfile::kCollectibles},
    {Measure::Count, Statistic::TimesNotSpilled},
    {Measure::Mice},
    {Measure::Count, Statistic::ThreeGroupCheckouts},
    {Measure::DaysExpert},
    {Measure::DaysWon},
    {Measure::DaysNoneLost},
}};

const Rule* ruleOf(int n) {
    return n >= 1 && n <= static_cast<int>(kRules.size()) ? &kRules[static_cast<std::size_t>(n - 1)] : nullptr;
}

std::int64_t daysWith(const PlayerProfile& player, bool DayResult::*mark) {
    return std::count_if(player.days.begin(), player.days.end(), [&](const auto& d) { return d.second.*mark; });
}

} // namespace

// Each entry holds a text at 1 and, at 2, a record whose first value is the goal. A goal that is
// missing or no number becomes 0, which needed replaces with the rule's atLeast; a fraction is cut
// off.
Trophies Trophies::from(const Record* trophyDesc) {
    std::vector<Goal> goals;
    const Record* list = trophyDesc ? trophyDesc->get(Key("trophies")).record() : nullptr;
    for (std::size_t i = 1, n = list ? list->length() : 0; i <= n; ++i) {
        const Record* entry = list->at(i).record();
        if (!entry)
            continue;
        const Record* goal = entry->at(2).record();
        goals.push_back({entry->at(1).isString() ? entry->at(1).asString() : std::string(),
                         goal && goal->at(1).isNumber() ? static_cast<std::int64_t>(goal->at(1).asNumber()) : 0});
    }
    return Trophies(std::move(goals));
}

std::int64_t Trophies::needed(int n) const {
    const Rule* rule = ruleOf(n);
    // An unknown number needs 1 while its progress is 0, so it can never count as reached.
    if (!valid(n) || !rule)
        return 1;
    if (rule->measure == Measure::Moment)
        return 1;
    const std::int64_t goal = goals_[static_cast<std::size_t>(n - 1)].goal;
    return goal > 0 ? goal : rule->atLeast;
}

std::int64_t Trophies::progress(int n, const PlayerProfile& player, const Statistics& today) const {
    const Rule* rule = ruleOf(n);
    if (!valid(n) || !rule)
        return 0;
    switch (rule->measure) {
    case Measure::Count: {
        // Today's counts are merged into a copy, so asking for progress leaves the player's own
        // statistics alone.
        Statistics sum = player.statistics;
        sum.merge(today);
        // The division follows the merge so that remainders count together: with a unit of 100, 60
        // earlier points and 50 today make 110, which is 1 step.
        return sum.get(rule->statistic) / rule->unit;
    }
    case Measure::DaysWon:
        return daysWith(player, &DayResult::won);
    case Measure::DaysExpert:
        return daysWith(player, &DayResult::expert);
    case Measure::DaysNoneLost:
        return daysWith(player, &DayResult::noneLost);
    case Measure::EventsWon:
        return daysWith(player, &DayResult::eventWon);
    case Measure::Collectibles:
        return static_cast<std::int64_t>(player.collectibles.size());
    case Measure::Mice:
        return player.miceFound;
    case Measure::Moment:
        return player.trophiesWon.contains(n) ? 1 : 0;
    }
    return 0;
}

// Returns just the numbers won by this call, in rising order; a second call with the same input
// returns none.
std::vector<int> Trophies::award(PlayerProfile& player, const Statistics& today) const {
    std::vector<int> won;
    for (int n = 1; n <= count(); ++n) {
        const Rule* rule = ruleOf(n);
        if (!rule || rule->measure == Measure::Moment || player.trophiesWon.contains(n))
            continue;
        if (progress(n, player, today) >= needed(n)) {
            player.trophiesWon.insert(n);
            won.push_back(n);
        }
    }
    return won;
}

bool Trophies::reach(int n, PlayerProfile& player, const Statistics& today) const {
    const Rule* rule = ruleOf(n);
    if (!valid(n) || !rule || player.trophiesWon.contains(n))
        return false;
    // A Moment skips the comparison because its progress is read from trophiesWon, which does not
    // hold n yet: 0 against 1 would refuse it every time.
    if (rule->measure != Measure::Moment && progress(n, player, today) < needed(n))
        return false;
    player.trophiesWon.insert(n);
    return true;
}

} // namespace crumb
