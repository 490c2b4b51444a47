/*
 * Keeps a running streak of three-group checkouts from one call to the next, and folds one tally
 * into another so that a day can be added to a whole game.
 */
#include "game/career/DayTally.h"

#include <algorithm>

namespace crumb {

void DayTally::checkout(bool threeGroups) {
    threeGroupRun = threeGroups ? threeGroupRun + 1 : 0;
    bestThreeGroupRun = std::max(bestThreeGroupRun, threeGroupRun);
}

void DayTally::add(const DayTally& other) {
    groupsServed += other.groupsServed;
    twoGroupCheckouts += other.twoGroupCheckouts;
    threeGroupCheckouts += other.threeGroupCheckouts;
    // The run in progress stays out of the sum: best runs of 2 and 3 give 3.
    bestThreeGroupRun = std::max(bestThreeGroupRun, other.bestThreeGroupRun);
    productsGrown += other.productsGrown;
    timesNotSpilled += other.timesNotSpilled;
    points += other.points;
    miceFound += other.miceFound;
    eventsWon += other.eventsWon;
    collectibles.insert(other.collectibles.begin(), other.collectibles.end());
}

} // namespace crumb
