/*
 * Tests the seeded generator, the draws built on it and the weighted pick that uses those draws.
 * Statistical checks run on fixed seeds, so they give the same result on every run; changing the
 * generator or the number of values a draw uses up shifts all that follows from a seed. Weighted
 * tables come in two notations, key to weight or a list of records with a weight field, and a
 * typed span must pick just as a table does.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <map>
#include <vector>

#include "framework/Numbers.h"
#include "framework/Random.h"
#include "framework/ScriptError.h"

namespace crumb {
namespace {

TEST(RandomTest, SameSeedReplaysTheSameDraws) {
    Random a(42), b(42), c(43);
    std::vector<double> first, second, other;
    for (int i = 0; i < 100; ++i) {
        first.push_back(a.draw(1, 1000));
        second.push_back(b.draw(1, 1000));
        other.push_back(c.draw(1, 1000));
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);

    b.reseed(42);
    EXPECT_EQ(b.draw(1, 1000), first[0]);
}

// A seed must replay the same game on every build: a change to the generator or to the draws on it must
// show up here, not as a game that quietly plays differently.
TEST(RandomTest, GeneratorOutputIsPinned) {
    Random rng(1);
    const std::array<std::uint64_t, 3> expected{0xb3f2af6d0fc710c5u, 0x853b559647364ceau, 0x92f89756082a4514u};
    for (std::uint64_t want : expected)
        EXPECT_EQ(rng.next(), want);

    // Starts over, so the dice do not depend on the raw outputs taken above. The draws below
    // continue this one stream: adding, removing or moving one changes the values expected of
    // those after it.
    rng.reseed(1);
    std::vector<double> dice;
    for (int i = 0; i < 6; ++i)
        dice.push_back(rng.draw(6));
    EXPECT_EQ(dice, (std::vector<double>{2, 5, 3, 6, 6, 5}));
    EXPECT_DOUBLE_EQ(rng.draw(), 0.071045216069212325);
    EXPECT_DOUBLE_EQ(rng.draw(0.4, 0.8), 0.55247377867624714);
}

// The number of args chooses the overload of draw. lo and hi are the ends in rising order, also
// where the arguments come the other way round.
struct DrawCase {
    const char* name;
    std::vector<double> args;
    double lo, hi; // the values the draw may give
    bool whole;    // whole numbers only, every one of them drawn, both ends included
};

TEST(RandomTest, DrawsStayInTheirRangeAndWholeRangesCoverBothEnds) {
    const DrawCase cases[] = {
        {"no argument", {}, 0, 1, false},
        {"Random(1)", {1}, 1, 1, true},
        {"Random(0)", {0}, 0, 0, true},
        {"Random(5)", {5}, 1, 5, true},
        {"Random(0.5)", {0.5}, 0, 0.5, false},
        {"Random(2.5)", {2.5}, 1, 2.5, false},
        {"Random(3, 1)", {3, 1}, 1, 3, true},
        {"Random(100, 300)", {100, 300}, 100, 300, true},
        {"Random(-3, -1)", {-3, -1}, -3, -1, true},
        {"Random(0.4, 0.8)", {0.4, 0.8}, 0.4, 0.8, false},
        {"Random(0.8, 0.4)", {0.8, 0.4}, 0.4, 0.8, false},
    };
    Random rng(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<double, int> seen;
        // At most 201 whole values share the 20000 draws, about 100 each, so a value that stays
        // unseen points to a wrong range rather than to chance.
        for (int i = 0; i < 20000; ++i) {
            const double x = c.args.empty()       ? rng.draw()
                             : c.args.size() == 1 ? rng.draw(c.args[0])
                                                  : rng.draw(c.args[0], c.args[1]);
            ASSERT_GE(x, c.lo);
            // Whole ranges include hi, while ranges with a fraction stop short of it: draw(2.5)
            // gives from 1 up to, but not including, 2.5.
            if (c.whole) {
                ASSERT_LE(x, c.hi);
                ASSERT_TRUE(isInteger(x)) << x;
            } else {
                ASSERT_LT(x, c.hi);
            }
            ++seen[x];
        }
        if (c.whole)
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.hi - c.lo + 1));
        else
            EXPECT_GT(seen.size(), 19000u) << "fractions should rarely repeat";
    }
}

TEST(RandomTest, WholeDrawsAreUniform) {
    Random rng(3);
    std::array<int, 6> counts{};
    // draw(6) gives 1 to 6, less 1 for the index. Each face expects 10000 with a standard
    // deviation of about 91, so a tolerance of 500 allows for chance but not for a skewed die.
    for (int i = 0; i < 60000; ++i)
        ++counts[static_cast<std::size_t>(rng.draw(6)) - 1];
    for (int n : counts)
        EXPECT_NEAR(n, 10000, 500);
}

TEST(RandomTest, NegativeAndUnboundedRangesAreErrors) {
    Random rng;
    try {
        rng.draw(-1);
        FAIL() << "a negative range was drawn from";
    } catch (const ScriptError& e) {
        EXPECT_STREQ(e.what(), "The range must be >= 0");
    }
    EXPECT_THROW(rng.draw(std::numeric_limits<double>::quiet_NaN()), ScriptError);
    EXPECT_THROW(rng.draw(std::numeric_limits<double>::infinity()), ScriptError);
    // Both ends are whole, but the range holds far more values than a 64-bit integer can count.
    EXPECT_THROW(rng.draw(0, 1e300), ScriptError);
    EXPECT_LE(rng.draw(-5, 0), 0) << "two ends may be negative";
}

TEST(RandomTest, BetweenCoversTheWidestRanges) {
    Random rng(5);
    const auto lo = std::numeric_limits<std::int64_t>::min(), hi = std::numeric_limits<std::int64_t>::max();
    bool negative = false, positive = false;
    // hi - lo would overflow in signed 64-bit arithmetic. Over 64 even draws, the chance that one
    // sign never comes up is about 1 in 2^63.
    for (int i = 0; i < 64; ++i) {
        const std::int64_t x = rng.between(lo, hi);
        negative |= x < 0;
        positive |= x > 0;
    }
    EXPECT_TRUE(negative && positive);
    EXPECT_EQ(rng.between(hi, hi), hi);
    // Unlike draw, which takes its ends in either order, between requires lo <= hi.
    EXPECT_THROW(rng.between(2, 1), ScriptError);
}

// Counts how often each key of a short-notation table is picked.
std::map<std::string, int> countPicks(const Record& table, int draws, std::uint64_t seed = 11) {
    Random rng(seed);
    std::map<std::string, int> counts;
    for (int i = 0; i < draws; ++i)
        ++counts[pickWeighted(rng, table).asString()];
    return counts;
}

TEST(WeightedPickTest, ShortNotationPicksKeysByWeightWhateverTheOrder) {
    // A key never picked is absent from the map, and [] then gives 0. The zero weight stands last,
    // then first, since a wrong comparison against the running sum may show at only one end.
    EXPECT_EQ(countPicks(Record{{"table", 1}, {"counter", 0}}, 2000)["table"], 2000);
    EXPECT_EQ(countPicks(Record{{"counter", 0}, {"table", 1}}, 2000)["table"], 2000);
    EXPECT_NEAR(countPicks(Record{{"table", 1}, {"counter", 1}}, 40000)["table"], 20000, 800);
    EXPECT_NEAR(countPicks(Record{{"wait", 3}, {"walk", 1}}, 40000)["wait"], 30000, 800);
    EXPECT_NEAR(countPicks(Record{{"walk", 1}, {"wait", 3}}, 40000)["wait"], 30000, 800);
    // Product weights can carry fractions; the whole weight must still be reachable.
    EXPECT_EQ(countPicks(Record{{"soup", 0}, {"cake", 1.5}}, 2000)["cake"], 2000);
}

TEST(WeightedPickTest, ShortNotationGivesNumberKeysAsNumbers) {
    Random rng;
    // Only position 2 has weight, and its key comes back as the number 2, not as text.
    EXPECT_EQ(pickWeighted(rng, *Record::list({0, 5, 0})), Value(2));
}

TEST(WeightedPickTest, LongNotationGivesTheEntryItselfNeverAZeroWeightOne) {
    auto regular = Record::make({{"base", "regular"}, {"weight", 50}});
    auto friendOfTheHouse = Record::make({{"base", "cameo"}, {"weight", 0}});
    const auto list = Record::list({friendOfTheHouse, regular});
    Random rng(2);
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(pickWeighted(rng, *list).record(), regular.get());

    pickWeighted(rng, *list).record()->set(Key("mood"), 3);
    EXPECT_EQ(regular->get(Key("mood")), Value(3)) << "the pick is shared, not copied";
}

TEST(WeightedPickTest, TypedWeightsGiveTheSamePicksAsTheTable) {
    const double weights[] = {2, 0, 5, 1};
    const auto table = Record::list({2, 0, 5, 1});
    Random a(9), b(9);
    // With the same seed and weights both forms must use up the same random numbers; one extra
    // draw in either would part them. The typed form gives an index from 0, the table a key from
    // 1, hence the + 1.
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(static_cast<double>(pickWeighted(a, weights) + 1), pickWeighted(b, *table).asNumber());
}

TEST(WeightedPickTest, BadTablesAreErrors) {
    struct Bad {
        const char* name;
        Record table;
    } cases[] = {
        {"empty", Record{}},
        {"all zero", Record{{"a", 0}, {"b", 0}}},
        {"mixed notations", Record{{"a", 1}, {"b", Record::make({{"weight", 1}})}}},
        {"mixed the other way", Record{{"b", Record::make({{"weight", 1}})}, {"a", 1}}},
        {"no number weight", Record{{"a", Record::make({{"weight", "heavy"}})}}},
        {"missing weight", Record{{"a", Record::make({{"base", "big"}})}}},
        {"an entry of another kind", Record{{"a", "1"}}},
        {"a sum below 1", Record{{"a", 0.5}}},
        {"a negative weight", Record{{"a", 3}, {"b", -1}}},
    };
    Random rng;
    // The negative weight is refused although the sum, 3 - 1 = 2, would do. A sum of 0.5 is
    // refused too, while 1.5 works above.
    for (const auto& c : cases)
        EXPECT_THROW(pickWeighted(rng, c.table), ScriptError) << c.name;
    EXPECT_THROW(pickWeighted(rng, std::span<const double>{}), ScriptError);
}

} // namespace
} // namespace crumb
