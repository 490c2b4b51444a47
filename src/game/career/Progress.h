#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "framework/Object.h"
#include <vector>

#include "game/career/DayTally.h"
#include "game/career/TrophyRules.h"

namespace crumb {

/// How a day went, over every time it was played. A mark, once set, stays; the best score never falls.
struct DayMark {
    std::int64_t best = 0;
    bool won = false;
    bool expert = false;
    bool noneLost = false; ///< won with nobody left unpaid
};

/// The end of one day's play.
struct DayOutcome {
    std::int64_t score = 0;
    bool won = false;
    bool expert = false;
    bool noneLost = false;
};

/// What the screens between the days read and change of the player's game: where the campaign stands, the
/// results of the days, the credits and what they bought, and the trophies. The profile keeps it between runs.
class Progress : public Object {
public:
    /// The campaign's level to play next, from 1.
    virtual int currentLevel() const = 0;
    virtual void setCurrentLevel(int level) = 0;
    /// The furthest level reached: a day up to it may be played again.
    virtual int furthestLevel() const = 0;

    /// The marks of a level file ("script/shifts/shift1_3.desc"), or nullptr when it was never finished.
    virtual const DayMark* day(std::string_view levelFile) const = 0;
    /// A day is over: its marks are kept (never lowered), and the day's takings go to the credits.
    virtual void finishDay(std::string_view levelFile, const DayOutcome& outcome) = 0;

    virtual std::int64_t credits() const = 0;
    virtual bool isObjectBought(std::string_view upgrade, int restaurant) const = 0;
    /// Buys an upgrade with credits; false (and nothing changes) when it is owned or costs too much.
    virtual bool buy(std::string_view upgrade, int restaurant, std::int64_t price) = 0;

    /// The trophies won, by number from 1.
    virtual const std::set<int>& trophiesWon() const = 0;
    /// The counts that the trophies measure, over every day finished.
    virtual const DayTally& totals() const = 0;
    /// The days won, at the expert score and won with nobody left unpaid, each counted once.
    virtual DayCounts dayCounts() const = 0;
    /// Adds a finished day's counts to the totals and wins what they reach; answers the trophies newly won.
    virtual std::set<int> award(const DayTally& today) = 0;
    /// Something a trophy waits for happened in play; true when it was newly won.
    virtual bool reach(int trophy, const DayTally& today) = 0;
};

/// The player's game kept in memory only, for a run that saves nothing.
class ProgressInMemory : public Progress {
public:
    explicit ProgressInMemory(std::vector<TrophyGoal> goals = {}) : goals_(std::move(goals)) {}

    int currentLevel() const override { return current_; }
    void setCurrentLevel(int level) override;
    int furthestLevel() const override { return furthest_; }
    const DayMark* day(std::string_view levelFile) const override;
    void finishDay(std::string_view levelFile, const DayOutcome& outcome) override;
    std::int64_t credits() const override { return credits_; }
    bool isObjectBought(std::string_view upgrade, int restaurant) const override;
    bool buy(std::string_view upgrade, int restaurant, std::int64_t price) override;
    const std::set<int>& trophiesWon() const override { return trophies_; }
    const DayTally& totals() const override { return totals_; }
    DayCounts dayCounts() const override;
    std::set<int> award(const DayTally& today) override;
    bool reach(int trophy, const DayTally& today) override;

    /// For a player who starts with money of their own (the rig's runs that begin later in the campaign).
    void addCredits(std::int64_t credits) { credits_ += credits; }

private:
    int current_ = 1;
    int furthest_ = 1;
    std::int64_t credits_ = 0;
    std::map<std::string, DayMark, std::less<>> days_;
    std::map<int, std::set<std::string, std::less<>>> bought_;
    std::set<int> trophies_;
    DayTally totals_;
    std::vector<TrophyGoal> goals_;
};

} // namespace crumb
