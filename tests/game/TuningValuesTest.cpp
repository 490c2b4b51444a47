#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "framework/ScriptError.h"
#include "game/level/TuningValues.h"

namespace crumb {
namespace {

RecordPtr byDifficulty() {
    return Record::list({1.2, 1, 0.8});
}

// Three rows of a difficulty factor times a fine-tuning factor.
RecordPtr threeByThree() {
    return Record::list({Record::list({1.4 * 1.1, 1.4, 1.4 * 0.9}), Record::list({1.1 * 1.1, 1.1, 1.1 * 0.9}),
                         Record::list({1.0 * 1.1, 1.0, 1.0 * 0.9})});
}

// Keys stored out of order and unevenly spaced: the neighbours of a point are found by value, not by place.
RecordPtr unevenKeys() {
    return Record::make({{4, 30}, {1, 0}, {2, 10}});
}

TEST(DifficultyValueTest, ReducesNumbersListsAndListsOfLists) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        Value t;
        double frac, metaFrac, expected;
    };
    const std::vector<Case> cases{
        {"a number ignores the fractions", 5, 0.3, 0.9, 5},
        {"easy", byDifficulty(), 0, 0, 1.2},
        {"between easy and normal", byDifficulty(), 0.25, 0, 1.1},
        {"normal", byDifficulty(), 0.5, 0, 1},
        {"between normal and hard", byDifficulty(), 0.75, 0, 0.9},
        {"hard", byDifficulty(), 1, 0, 0.8},
        {"three by three, easiest", threeByThree(), 0, 0, 1.54},
        {"three by three, middle", threeByThree(), 0.5, 0.5, 1.1},
        {"three by three, hardest", threeByThree(), 1, 1, 0.9},
        // rows 1 and 2 reduce to 1.47 and 1.155, and the point lies halfway between them
        {"three by three, between rows and columns", threeByThree(), 0.25, 0.25, 1.3125},
        {"uneven keys, between the far neighbours", unevenKeys(), 0.5, 0, 15},
        {"uneven keys, the smallest stored after the largest", unevenKeys(), 0, 0, 0},
        {"a fraction above 1 counts as 1", byDifficulty(), 1.5, 0, 0.8},
        {"a fraction below 0 counts as 0", byDifficulty(), -2, 0, 1.2},
        {"a NaN fraction counts as 0", byDifficulty(), nan, 0, 1.2},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(getDifficultyValue(c.t, {c.frac, c.metaFrac}), c.expected, 1e-12) << c.what;
}

TEST(DifficultyValueTest, FractionsThatRunOutCountAsZero) {
    const std::array<double, 1> onlyDifficulty{0.5};
    EXPECT_DOUBLE_EQ(getInterpolatedEmbedValue(threeByThree(), onlyDifficulty), 1.1 * 1.1);
    EXPECT_DOUBLE_EQ(getInterpolatedEmbedValue(threeByThree(), {}), 1.4 * 1.1);
}

TEST(DifficultyValueTest, ValuesThatAreNoNumberTablesAreScriptErrors) {
    auto holdsItself = Record::list({1});
    holdsItself->set(Key(1), Value(holdsItself));
    auto nestedText = Record::list({Record::list({"fast", 2})});
    for (const Value& t : {Value("1.2"), Value(true), Value(), Value(Record::make()),
                           Value(Record::make({{"easy", 1.2}, {"hard", 0.8}})), Value(nestedText), Value(holdsItself)})
        EXPECT_THROW(getDifficultyValue(t, {0, 0}), ScriptError) << t.typeName();
    holdsItself->remove(Key(1)); // lets the test free it
}

TEST(InterpolatedValueTest, GivesTheNumberOrThePointBetweenTwo) {
    EXPECT_DOUBLE_EQ(getInterpolatedValue(7, 0.4), 7);
    EXPECT_DOUBLE_EQ(getInterpolatedValue(Record::list({100, 200}), 0.25), 125);
    EXPECT_DOUBLE_EQ(getInterpolatedValue(Record::list({0, 800}), 1), 800);
    for (const Value& t : {Value(Record::list({1, 2, 3})), Value(Record::list({1})), Value(Record::list({1, "2"})),
                           Value(Record::make({{"from", 1}, {"to", 2}})), Value("1")})
        EXPECT_THROW(getInterpolatedValue(t, 0.5), ScriptError) << t.typeName();
}

// A level with a value scaled by difficulty, one shifted by difficulty, and a work time.
RecordPtr level() {
    return Record::make({
        {"values", Record::make({{"moodDropTime", 10000}, {"startMood", 3}, {"workDuration", 900}})},
        {"valueMultipliers", Record::make({{"moodDropTime", byDifficulty()}})},
        {"valueAdders", Record::make({{"startMood", Record::list({1, 0, 0})}})},
    });
}

TEST(TuningValuesTest, TheLevelsValueTimesItsMultipliersPlusItsAdders) {
    const TuningValues easy(level(), {0, 0});
    const TuningValues hard(level(), {1, 0});
    EXPECT_DOUBLE_EQ(easy.calc("moodDropTime"), 12000);
    EXPECT_DOUBLE_EQ(hard.calc("moodDropTime"), 8000);
    EXPECT_EQ(easy.calcI("startMood"), 4);
    EXPECT_EQ(hard.calcI("startMood"), 3);
    EXPECT_DOUBLE_EQ(easy.calc("workDuration"), 900);
}

TEST(TuningValuesTest, AnOwnersValueWinsAndItsMultipliersAndAddersJoinTheLevels) {
    const TuningValues lvl(level(), {0, 0});
    struct Case {
        const char* what;
        RecordPtr own;
        const char* name;
        double expected;
    };
    const std::vector<Case> cases{
        {"no own entries: the level's", Record::make(), "moodDropTime", 12000},
        {"own multiplier times the level's, own adder",
         Record::make({
             {"valueMultipliers", Record::make({{"moodDropTime", 1.5}})},
             {"valueAdders", Record::make({{"moodDropTime", 250}})},
         }),
         "moodDropTime", 10000 * 1.2 * 1.5 + 250},
        {"own adder beside the level's", Record::make({{"valueAdders", Record::make({{"startMood", 2}})}}), "startMood",
         3 + 1 + 2},
        {"own value in its values", Record::make({{"values", Record::make({{"moodDropTime", 2000}})}}), "moodDropTime",
         2000 * 1.2},
        {"own plain field", Record::make({{"workDuration", 1500}}), "workDuration", 1500},
        {"own values before its plain field",
         Record::make({{"workDuration", 1500}, {"values", Record::make({{"workDuration", 400}})}}), "workDuration",
         400},
        {"own value by difficulty", Record::make({{"workDuration", Record::list({100, 200, 300})}}), "workDuration",
         100},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(lvl.forOwner(c.own).calc(c.name), c.expected) << c.what;
    // The level's own reading is not changed by an owner's.
    lvl.forOwner(Record::make({{"values", Record::make({{"moodDropTime", 2000}})}}));
    EXPECT_DOUBLE_EQ(lvl.calc("moodDropTime"), 12000);
}

TEST(TuningValuesTest, TheFallbackStandsInForAMissingValue) {
    auto desc = level();
    desc->child("valueAdders").set("danceTime", 500);
    const TuningValues lvl(desc, {0.5, 0.5});
    EXPECT_DOUBLE_EQ(lvl.calc("actorWorkDurationMultiplier", 1), 1);
    EXPECT_DOUBLE_EQ(lvl.calc("danceTime", 3000), 3500);
    EXPECT_DOUBLE_EQ(lvl.calc("workDuration", 3000), 900); // a value given wins over the fallback
    EXPECT_DOUBLE_EQ(TuningValues(nullptr, {}).calc("danceTime", 3000), 3000);
}

TEST(TuningValuesTest, ReadsTheTablesAsTheyStandNow) {
    auto desc = level();
    const TuningValues lvl(desc, {0.5, 0.5});
    const TuningValues owner = lvl.forOwner(Record::make());
    desc->child("values").set("maxTraySize", 5);
    desc->child("valueMultipliers").set("maxTraySize", 2);
    EXPECT_EQ(lvl.calcI("maxTraySize"), 10);
    EXPECT_EQ(owner.calcI("maxTraySize"), 10);
}

TEST(TuningValuesTest, WholeNumbersAreRoundedAndBrokenValuesReported) {
    // 0.29 x 100 is a hair below 29.
    auto desc = Record::make({
        {"values", Record::make({{"share", 0.29}, {"huge", 1e300}})},
        {"valueMultipliers", Record::make({{"share", 100}, {"huge", 1e300}})},
    });
    const TuningValues lvl(desc, {});
    EXPECT_EQ(lvl.calcI("share"), 29);
    EXPECT_EQ(lvl.calcI("missing", 7), 7);
    EXPECT_THROW(lvl.calcI("huge"), ScriptError);

    const TuningValues broken(Record::make({{"values", 5}}), {});
    EXPECT_THROW(broken.calc("startMood"), ScriptError);
    const TuningValues textEntry(Record::make({{"valueAdders", Record::make({{"startMood", "one"}})}}), {});
    EXPECT_THROW(textEntry.calc("startMood"), ScriptError);
}

} // namespace
} // namespace crumb
