/*
 * Holds day marks, credits, purchases and trophies in maps and sets that last as long as the
 * object. A day must go through finishDay before award, because the day counts are worked out
 * afresh from the stored marks, while the tally comes from the caller. Only award adds that tally
 * to the totals.
 */
#include <algorithm>

#include "game/career/Progress.h"

namespace crumb {

void ProgressInMemory::setCurrentLevel(int level) {
    // Going back lowers only current_: from level 7 to 3, furthest_ stays 7.
    current_ = std::max(1, level);
    furthest_ = std::max(furthest_, current_);
}

const DayMark* ProgressInMemory::day(std::string_view levelFile) const {
    auto it = days_.find(levelFile);
    return it == days_.end() ? nullptr : &it->second;
}

void ProgressInMemory::finishDay(std::string_view levelFile, const DayOutcome& outcome) {
    auto [it, added] = days_.try_emplace(std::string(levelFile));
    DayMark& mark = it->second;
    mark.best = std::max(mark.best, outcome.score);
    mark.won = mark.won || outcome.won;
    mark.expert = mark.expert || outcome.expert;
    // Both must come from the same play; a loss with nobody unpaid sets nothing.
    mark.noneLost = mark.noneLost || (outcome.won && outcome.noneLost);
    // Each play pays, replays too, and a negative score costs nothing.
    credits_ += std::max<std::int64_t>(0, outcome.score);
}

bool ProgressInMemory::isObjectBought(std::string_view upgrade, int restaurant) const {
    auto it = bought_.find(restaurant);
    return it != bought_.end() && it->second.contains(upgrade);
}

bool ProgressInMemory::buy(std::string_view upgrade, int restaurant, std::int64_t price) {
    // A negative price would add credits, so it is refused.
    if (isObjectBought(upgrade, restaurant) || price < 0 || price > credits_)
        return false;
    credits_ -= price;
    bought_[restaurant].emplace(upgrade);
    return true;
}

namespace {

DayCounts countDays(const std::map<std::string, DayMark, std::less<>>& days) {
    DayCounts counts;
    for (const auto& [file, mark] : days) {
        counts.won += mark.won ? 1 : 0;
        counts.expert += mark.expert ? 1 : 0;
        counts.noneLost += mark.noneLost ? 1 : 0;
    }
    return counts;
}

} // namespace

DayCounts ProgressInMemory::dayCounts() const {
    return countDays(days_);
}

std::set<int> ProgressInMemory::award(const DayTally& today) {
    totals_.add(today);
    const DayCounts days = countDays(days_);
    std::set<int> won;
    for (int n = 1; n <= static_cast<int>(goals_.size()); ++n) {
        const auto count = trophyCount(n, totals_, days);
        // The insert stands last, so a trophy goes in only once its goal is met, and one won
        // before is not reported again.
        if (count && *count >= trophyNeeded(n, goals_[n - 1].goal) && trophies_.insert(n).second)
            won.insert(n);
    }
    return won;
}

bool ProgressInMemory::reach(int trophy, const DayTally& today) {
    if (trophy < 1 || trophy > static_cast<int>(goals_.size()) || trophies_.contains(trophy))
        return false;
    // A trophy that counts is won only once its count, with today's so far, has come far enough.
    DayTally sum = totals_;
    // Summed in a copy, so award can still add the same tally later without counting it twice.
    sum.add(today);
    const auto count = trophyCount(trophy, sum, countDays(days_));
    if (count && *count < trophyNeeded(trophy, goals_[trophy - 1].goal))
        return false;
    trophies_.insert(trophy);
    return true;
}

} // namespace crumb
