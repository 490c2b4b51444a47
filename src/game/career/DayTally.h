#pragma once

#include <cstdint>
#include <set>

namespace crumb {

/// What the trophies count, over a day or over the whole game. The marks of the days themselves (won, at the
/// expert score, with nobody left unpaid) are counted from the days' results, once a day however often it is
/// played.
struct DayTally {
    std::int64_t groupsServed = 0;
    std::int64_t twoGroupCheckouts = 0;
    std::int64_t threeGroupCheckouts = 0;
    /// Three-group checkouts one after another: the run now, and the longest of a day.
    std::int64_t threeGroupRun = 0;
    std::int64_t bestThreeGroupRun = 0;
    std::int64_t productsGrown = 0;
    std::int64_t timesNotSpilled = 0;
    std::int64_t points = 0;
    std::int64_t miceFound = 0;
    std::int64_t eventsWon = 0;
    std::set<int> collectibles;

    /// A checkout of that many groups: the counts and the run of three-group checkouts.
    void checkout(bool threeGroups);
    /// Sums another tally into this one; a best run is the longer of the two.
    void add(const DayTally& other);
};

} // namespace crumb
