/*
 * Checks the player's lasting progress, kept in memory: finished days pay credits and keep their
 * best marks, credits buy upgrades, and day tallies add up towards trophies. A trophy is won
 * either when its count reaches its goal or at a moment reported through reach, and in both cases
 * only once. The last test covers the timing of a crow sound.
 */
#include <gtest/gtest.h>

#include "game/career/Progress.h"
#include "game/career/TrophyRules.h"
#include "game/screens/InterstitialScene.h"
#include "game/screens/SceneShop.h"

namespace crumb {
namespace {

std::vector<TrophyGoal> goalsOfTheGame() {
    // The goals of the trophy list, in number order.
    const std::int64_t goals[] = {0, 0, 0, 0, 400, 120, 0, 150, 500, 4, 0, 0, 50, 30, 100, 10, 50, 18};
    std::vector<TrophyGoal> list;
    // The size before the push gives the number, so trophy n sits at index n - 1.
    for (std::int64_t g : goals)
        list.push_back({"TROPHY" + std::to_string(list.size() + 1), g});
    return list;
}

TEST(CareerTest, ADayKeepsItsBestMarksAndPaysItsTakings) {
    ProgressInMemory progress;
    progress.finishDay("d1", {900, true, true, true});
    // A worse replay lowers neither the best score nor the marks, yet its takings are still paid:
    // 900 + 300 = 1200.
    progress.finishDay("d1", {300, false, false, false});
    const DayMark* mark = progress.day("d1");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->best, 900);
    EXPECT_TRUE(mark->won && mark->expert && mark->noneLost);
    EXPECT_EQ(progress.credits(), 1200);
    EXPECT_EQ(progress.day("d2"), nullptr);
}

TEST(CareerTest, BuyingTakesCreditsOnlyForWhatIsNotOwnedAndPaidFor) {
    ProgressInMemory progress;
    progress.addCredits(250);
    // Refused for its price, so the 250 credits stay whole; the next purchase costs 200 and leaves
    // 50.
    EXPECT_FALSE(progress.buy("stove", 1, upgradePrice(2)));
    EXPECT_TRUE(progress.buy("stove", 1, upgradePrice(1)));
    EXPECT_FALSE(progress.buy("stove", 1, upgradePrice(0))); // owned already
    EXPECT_TRUE(progress.isObjectBought("stove", 1));
    EXPECT_FALSE(progress.isObjectBought("stove", 2)); // each restaurant has its own
    EXPECT_EQ(progress.credits(), 50);
}

TEST(CareerTest, TrophiesAreWonWhenTheirCountsReachTheirGoals) {
    ProgressInMemory progress(goalsOfTheGame());
    DayTally today;
    // One short of trophy 5's goal of 400; the single group in the second tally completes it, so
    // counts carry over between awards.
    today.groupsServed = 399;
    today.points = 1000;
    progress.finishDay("d1", {1000, true, false, false});
    EXPECT_EQ(progress.award(today), (std::set<int>{1}));
    DayTally more;
    more.groupsServed = 1;
    for (int i = 0; i < 4; ++i)
        more.checkout(true);
    // This checkout ends the run, but the best run stays at 4, which is trophy 10's goal.
    more.checkout(false);
    EXPECT_EQ(more.bestThreeGroupRun, 4);
    EXPECT_EQ(progress.award(more), (std::set<int>{5, 10}));
    EXPECT_TRUE(progress.award(more).empty()); // each is won once
}

TEST(CareerTest, AMomentTrophyIsWonOnceAndACountedOneOnlyWhenItsCountIsThere) {
    ProgressInMemory progress(goalsOfTheGame());
    EXPECT_TRUE(progress.reach(7, {}));
    EXPECT_FALSE(progress.reach(7, {}));
    EXPECT_FALSE(progress.reach(13, {}));
    DayTally today;
    today.timesNotSpilled = 50;
    EXPECT_TRUE(progress.reach(13, today));
    // Trophy numbers run from 1 to 18, so both neighbours are refused.
    EXPECT_FALSE(progress.reach(0, today));
    EXPECT_FALSE(progress.reach(19, today));
}

TEST(CareerTest, EveryTrophyHasACountOrIsWonAtAMoment) {
    const auto goals = goalsOfTheGame();
    DayTally all;
    all.groupsServed = all.twoGroupCheckouts = all.threeGroupCheckouts = all.productsGrown = 1000;
    all.timesNotSpilled = all.miceFound = all.eventsWon = 1000;
    all.points = 100000;
    all.bestThreeGroupRun = 10;
    for (int id = 1; id <= 10; ++id)
        all.collectibles.insert(id);
    const DayCounts days{50, 50, 50};
    for (int n = 1; n <= kTrophyCount; ++n) {
        const auto count = trophyCount(n, all, days);
        // These two have no count and can only be won through reach. For the others a missing
        // count becomes -1, which fails the comparison.
        if (n == 7 || n == 11)
            EXPECT_FALSE(count) << n;
        else
            EXPECT_GE(count.value_or(-1), trophyNeeded(n, goals[n - 1].goal)) << n;
    }
    // A goal of 0 in the list still needs a real count: 10 for trophy 12, 1 for trophy 1.
    EXPECT_EQ(trophyNeeded(12, 0), 10);
    EXPECT_EQ(trophyNeeded(1, 0), 1);
}

TEST(CareerTest, TheRoosterCrowsAgainAfterItsPlaysAndItsRest) {
    // The rest is added whole to the 2000 that the plays take: 2000 + 1000, then 2000 + 5000.
    EXPECT_EQ(InterstitialScene::nextCrowDelay(2, 10, 1000), 3000);
    EXPECT_EQ(InterstitialScene::nextCrowDelay(2, 10, 5000), 7000);
}

} // namespace
} // namespace crumb
