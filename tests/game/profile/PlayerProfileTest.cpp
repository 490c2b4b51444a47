/*
 * Checks the rules of PlayerProfile and Trophies and the cleaning of player names on plain values,
 * with no files, flow or screens. Trophies keeps no player state of its own: award, progress and
 * reach are handed the profile and today's Statistics, and trophies won are remembered in the
 * profile. The steps within a test build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include "game/profile/PlayerName.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/Trophies.h"

namespace crumb {
namespace {

TEST(PlayerProfileTest, MemoriesCapturedStayCapturedAndNoNumberBelowOneCounts) {
    PlayerProfile p;
    // The result tells whether the call was accepted: true here, false for a miss after a capture
    // and for a number out of range.
    EXPECT_TRUE(p.missedMemory(3));
    EXPECT_TRUE(p.capturedMemory(3)); // captured on a replay: no longer missed
    EXPECT_FALSE(p.hasMissedMemory(3));
    EXPECT_FALSE(p.missedMemory(3)); // a later miss never undoes it
    EXPECT_TRUE(p.hasMemory(3));
    for (int outside : {0, -1, 26}) {
        EXPECT_FALSE(p.missedMemory(outside));
        EXPECT_FALSE(p.capturedMemory(outside));
    }
    EXPECT_EQ(p.memoriesCaptured, (std::set<int>{3}));
    EXPECT_TRUE(p.memoriesMissed.empty());
}

TEST(PlayerProfileTest, UpgradesAreBoughtOncePerRestaurantWithCreditsThePlayerHas) {
    PlayerProfile p;
    p.credits = 300;
    EXPECT_EQ(p.buy("pot", 5, 400), Purchase::TooExpensive);
    // A negative price is refused, since taking it off would add 100 credits.
    EXPECT_EQ(p.buy("pot", 5, -100), Purchase::TooExpensive);
    EXPECT_EQ(p.credits, 300);
    // A price equal to the credits can be paid. Being owned is looked at before the price, so even
    // a price of 0 gives AlreadyOwned below.
    EXPECT_EQ(p.buy("pot", 5, 300), Purchase::Bought);
    EXPECT_EQ(p.credits, 0);
    EXPECT_EQ(p.buy("pot", 5, 0), Purchase::AlreadyOwned);
    EXPECT_TRUE(p.isObjectBought("pot", 5));
    EXPECT_FALSE(p.isObjectBought("pot", 4));
}

TEST(PlayerProfileTest, TrophiesCountTheirStatisticWithTodaysTallyAndEachIsWonOnce) {
    std::vector<Trophies::Goal> goals;
    // The place in the list, counted from 1, is the trophy's number: 150 belongs to trophy 8 and
    // 500 to trophy 9.
    for (const std::int64_t goal : {0, 0, 0, 0, 400, 120, 0, 150, 500, 4, 0, 0, 50, 30, 100, 10, 50, 18})
        goals.push_back({"TROPHY" + std::to_string(goals.size() + 1), goal});
    const Trophies trophies(goals);
    PlayerProfile p;
    p.statistics.set(Statistic::ProductsGrown, 149);
    Statistics today;
    // Trophies 1 to 4 have a goal of 0 here and are still not given to a player who has done
    // nothing.
    EXPECT_EQ(trophies.award(p, today), std::vector<int>{});
    // The 149 in the profile and today's 1 are added up to reach 150, though the day has not yet
    // been put into the profile.
    today.add(Statistic::ProductsGrown, 1);
    EXPECT_EQ(trophies.progress(8, p, today), 150);
    EXPECT_EQ(trophies.award(p, today), std::vector<int>{8});
    EXPECT_EQ(trophies.award(p, today), std::vector<int>{});
    // Points count in hundreds; a moment's trophy is won only when it happens; days count once each.
    p.statistics.set(Statistic::PointsScored, 49'999);
    EXPECT_EQ(trophies.progress(9, p, {}), 499);
    EXPECT_FALSE(trophies.reach(9, p, {}));
    EXPECT_TRUE(trophies.reach(7, p, {}));
    EXPECT_FALSE(trophies.reach(7, p, {}));
    p.days["a"] = DayResult{100, true};
    EXPECT_EQ(trophies.award(p, {}), std::vector<int>{1});
    // The list gives trophy 12 a goal of 0, yet 10 are needed.
    EXPECT_EQ(trophies.needed(12), 10);
    EXPECT_FALSE(trophies.reach(19, p, {}));
}

TEST(PlayerNameTest, AnyNameIsKeptSafelyAndCutByWholeCharacters) {
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"; // joined
    const std::string accented = "e\xCC\x81";                                                              // e + acute
    struct Case {
        std::string typed;
        std::string kept;
        std::size_t longest;
    };
    // longest counts characters as seen, not bytes, so the joined family takes one place of the 3.
    // Trimming comes after the cut as well: "abc def" cut to 4 is "abc " and is kept as "abc".
    for (const Case& c : {
             Case{"  Nolla \n", "Nolla", 20},
             Case{"../x", "../x", 20},
             Case{"O'Brien \"Jr\"", "O'Brien \"Jr\"", 20},
             Case{"a\tb\x1b[0m\xE2\x80\xAE", "ab[0m", 20},
             Case{"ab\xFF\xC3", "ab", 20},
             Case{"xy" + family + "z", "xy" + family, 3},
             Case{accented + accented + accented, accented + accented, 2},
             Case{"abc def", "abc", 4},
             Case{std::string(500, 'w'), std::string(20, 'w'), 20},
             Case{" \t ", "", 20},
         })
        EXPECT_EQ(cleanPlayerName(c.typed, c.longest), c.kept) << c.typed;
    // What the screen has room for cuts further, still by whole characters.
    EXPECT_EQ(cleanPlayerName("Wilhelmina", 20, [](std::string_view s) { return s.size() <= 4; }), "Wilh");
    EXPECT_TRUE(sameName("NOLLA", "nolla"));
    EXPECT_FALSE(sameName("Nolla", "Nola"));
}

} // namespace
} // namespace crumb
