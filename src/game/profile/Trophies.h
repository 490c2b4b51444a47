#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Record.h"
#include "game/profile/PlayerProfile.h"

namespace crumb {

/// The trophies: what each counts, how much it needs and which the player has won. The goals come from the
/// trophy list of the descriptions; a goal of 0 is a trophy won at the moment something first happens.
///
/// | n | counts | n | counts |
/// |---|---|---|---|
/// | 1 | days won | 10 | three-group checkouts in a row, within a day |
/// | 2 | days at the expert score | 11 | a full stock container (the ingredient button says when) |
/// | 3 | special events won | 12 | collectibles found (all ten) |
/// | 4 | won days on which nobody left unpaid | 13 | taps filled without spilling |
/// | 5 | groups served | 14 | mice found |
/// | 6 | two-group checkouts | 15 | three-group checkouts |
/// | 7 | a three-group checkout (the register says when) | 16 | days at the expert score |
/// | 8 | products grown | 17 | days won |
/// | 9 | points scored, in hundreds | 18 | won days on which nobody left unpaid |
///
/// Days count once each, however often they are played.
class Trophies {
public:
    struct Goal {
        std::string id;
        std::int64_t goal = 0;
    };

    explicit Trophies(std::vector<Goal> goals) : goals_(std::move(goals)) {}
    /// From a descriptor of the trophy list (`trophies`: each entry the id and a list holding the goal).
    static Trophies from(const Record* trophyDesc);

    int count() const { return static_cast<int>(goals_.size()); }
    const std::string& id(int n) const { return goals_.at(static_cast<std::size_t>(n - 1)).id; }

    /// How far the player is towards trophy n (1 to count), with what today has added so far, and how far is
    /// needed. A trophy won at a moment has progress 1 once it is won.
    std::int64_t progress(int n, const PlayerProfile& player, const Statistics& today) const;
    std::int64_t needed(int n) const;

    /// Wins every trophy whose count has reached its goal; answers the ones newly won, in number order.
    std::vector<int> award(PlayerProfile& player, const Statistics& today) const;
    /// Something that trophy n waits for happened (a goal of 0), or its count is to be checked now. True when
    /// it was newly won.
    bool reach(int n, PlayerProfile& player, const Statistics& today) const;

private:
    bool valid(int n) const { return n >= 1 && n <= count(); }
    std::vector<Goal> goals_;
};

} // namespace crumb
