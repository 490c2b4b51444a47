/*
 * Loads the game's real balance scripts into an Environment and checks the numbers that play
 * depends on. Some tests look values up by path in the loaded tables, others first merge a
 * character together as the level does and check the result. The last test feeds both into
 * TuningValues at several difficulties. Because the data is the shipped one, a change to a balance
 * script can fail here without any change in the code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Environment.h"
#include "framework/RecordHelpers.h"
#include "game/level/TuningValues.h"

namespace crumb {
namespace {

// The game's own balance tables, loaded as start-up loads them: the constants first.
class BalanceTablesTest : public ::testing::Test {
protected:
    // The helpers below follow levelDesc without a check, so the assertion ends a test here when
    // the scripts did not give it.
    void SetUp() override {
        env.dofile("script/Constants", true);
        env.dofile("script/Values", true);
        env.dofile("script/Trophies", true);
        ASSERT_TRUE(env.global("levelDesc").isRecord());
    }

    const Record& levelDesc() const { return *env.global("levelDesc").record(); }
    RecordPtr levelDescPtr() const { return env.global("levelDesc").recordPtr(); }
    const Record& types() const { return *levelDesc().get("characterTypes").record(); }
    // A missing type fails the test but still gives an empty record, so the caller can go on
    // without following a null pointer.
    const Record& type(const std::string& name) const {
        const Record* r = types().get(name).record();
        EXPECT_NE(r, nullptr) << name;
        return r ? *r : empty;
    }
    // Follows the keys one record at a time. A step through something that is not a record gives
    // an empty Value, which then fails a comparison instead of crashing. The path needs at least
    // one key, as the first is read unchecked.
    static Value at(const Record& r, const std::vector<Key>& path) {
        Value v = r.get(path.front());
        for (auto k = path.begin() + 1; k != path.end(); ++k)
            v = v.record() ? v.record()->get(*k) : Value();
        return v;
    }
    // Joins the keys with dots for failure messages: {"valueMultipliers", "moodDropTime", 3, 2}
    // becomes valueMultipliers.moodDropTime.3.2. A key that is not a string is taken as a
    // position.
    static std::string pathText(const std::vector<Key>& path) {
        std::string text;
        for (const Key& k : path)
            text += (text.empty() ? "" : ".") + (k.isString() ? k.string() : std::to_string(k.position()));
        return text;
    }
    // A character as the level builds one: the default type, then its own type, then its descriptor, each merged
    // at every depth, lists entry by entry.
    RecordPtr character(const std::string& base) const {
        // The copy goes down every level, because the merges that follow write into it. With inner
        // records still shared, they would change the default type for all later characters.
        RecordPtr c = copy(type("default"), kEveryLevel);
        // A base without a type of its own keeps just the defaults.
        if (const Record* own = types().get(base).record())
            copyInto(c, *own, kEveryLevel);
        copyInto(c, Record{{"base", base}}, kEveryLevel);
        return c;
    }

    // Must stay declared before env, which is built with it.
    RecordingLog log;
    Environment env{log, {CRUMBELLA_DATA, "English", true}};
    // A member and not a local, since type() hands out a reference to it.
    Record empty;
};

const std::vector<std::string> kTypeNames{
    "default",      "big",           "child",         "designer",     "elderly",     "farmer",
    "regular",      "yup",           "nolla",         "teodric",      "bunny",       "puppy",
    "chicken",      "ostrich",       "sheep",         "grandma",      "grandpa",     "bramwel",
    "halvora",      "rowick",        "valdero",       "mireth",       "bigPie",      "farmerPie",
    "rowickFriend", "mayorMale",     "lunette",       "teenMale",     "teenFemale",  "littleGirl",
    "dj",           "fixerMale",     "farmerBeehive", "cameo_ysolde", "cameo_brask", "cameo_porvic",
    "cameo_gandro", "cameo_lettrow", "cameo_tobrin",  "cameo_vossel", "cameo_kesh",  "cameo_ulvane",
};

TEST_F(BalanceTablesTest, HasEveryCharacterTypeAlsoAsChs) {
    // The count and the names work together: a type added to the scripts fails here until it is
    // listed above, and a renamed one fails in the loop.
    EXPECT_EQ(types().size(), 42u);
    for (const std::string& name : kTypeNames)
        EXPECT_TRUE(types().get(name).isRecord()) << name;
    EXPECT_EQ(env.global("chs"), levelDesc().get("characterTypes"));
    EXPECT_EQ(at(levelDesc(), {"characterTypes", "default", "class"}), Value("CruCharacter"));
}

TEST_F(BalanceTablesTest, EveryGameplayDayHasATargetBelowItsExpertScore) {
    const Record* scores = levelDesc().get("targetScores").record();
    ASSERT_NE(scores, nullptr);
    ASSERT_EQ(scores->size(), 5u);
    // Rooms and shifts are counted from 1, as positions in a record are.
    for (std::size_t room = 1; room <= 5; ++room) {
        const Record* shifts = scores->at(room).record();
        ASSERT_NE(shifts, nullptr) << room;
        ASSERT_EQ(shifts->size(), 10u) << room;
        for (std::size_t shift = 1; shift <= 10; ++shift) {
            const Value target = at(*shifts, {shift, "target"}), expert = at(*shifts, {shift, "expert"});
            // Both must be numbers before they are compared as such, so a missing score stops the
            // test with its room and shift.
            ASSERT_TRUE(target.isNumber() && expert.isNumber()) << room << "_" << shift;
            EXPECT_LT(target.asNumber(), expert.asNumber()) << room << "_" << shift;
        }
    }
    struct Case {
        int room, shift;
        double target, expert;
    };
    // The loop above checks only that target is below expert. These samples, at least one from
    // each room, pin the scores themselves.
    for (const Case& c : {Case{1, 1, 440, 640},
                          {5, 10, 2560, 2670},
                          {1, 6, 1380, 1590},
                          {3, 7, 1900, 2250},
                          {4, 5, 1630, 1950},
                          {2, 10, 2300, 2490}}) {
        EXPECT_EQ(at(*scores, {c.room, c.shift, "target"}), Value(c.target)) << c.room << "_" << c.shift;
        EXPECT_EQ(at(*scores, {c.room, c.shift, "expert"}), Value(c.expert)) << c.room << "_" << c.shift;
    }
}

TEST_F(BalanceTablesTest, HoldsTheFixedSettingsCollectiblesAnimationsAndTrophies) {
    struct Case {
        std::vector<Key> path;
        Value expected;
    };
    // An expected Value() means that the path must lead to nothing, as for hard. Numbers in a path
    // are positions: moodDropTime, 3, 2 is the second entry of the third list.
    const std::vector<Case> cases{
        {{"defaultPoductSettings", "veg"}, true},
        {{"defaultPoductSettings", "easy"}, false},
        {{"defaultPoductSettings", "hard"}, Value()},
        {{"defaultPoductSettings", "yup"}, 100},
        {{"counterOrderSize"}, 2},
        {{"tableOrderSize"}, 4},
        {{"orderSteps"}, 1},
        {{"levelsWonForHigherDifficulty"}, 1},
        {{"levelsLostForLowerDifficulty"}, 2},
        {{"values", "tipExstatic"}, 30},
        {{"values", "moneyAngryCustomerLeaves"}, 5000},
        {{"values", "maxTraySize"}, 3},
        {{"valueMultipliers", "queueMoodDurationMultiplier"}, 1.5},
        {{"valueMultipliers", "moodDropTime", 3, 2}, 1.1},
        {{"quillmereObjects", 8, "room"}, 4},
        {{"quillmereObjects", 8, "shift"}, 6},
        {{"quillmereObjects", 10, "shift"}, 8},
        {{"animationDescs", "EAT", "holdCycleDuration", 2}, 800},
        {{"animationDescs", "DANCE", "holdCycleDuration", 2}, 0},
        {{"animationDescs", "READ", "shouldPlayInStoryMode"}, false},
        {{"characterTypes", "child", "sitOffset", "y"}, -10},
        {{"characterTypes", "elderly", "walkSpeed"}, 230},
        {{"characterTypes", "puppy", "floor"}, -11},
        {{"characterTypes", "bigPie", "hi_cal"}, true},
        {{"characterTypes", "cameo_kesh", "baseAnimation"}, "CAMEO-KESH"},
        {{"characterTypes", "lunette", "specialFriend"}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(at(levelDesc(), c.path), c.expected) << pathText(c.path);
    EXPECT_EQ(levelDesc().get("quillmereObjects").record()->size(), 10u);

    const Record* trophies = at(env.globals(), {"trophyDesc", "trophies"}).record();
    ASSERT_NE(trophies, nullptr);
    EXPECT_EQ(at(env.globals(), {"trophyDesc", "class"}), Value("CruTrophyManager"));
    ASSERT_EQ(trophies->size(), 18u);
    // Each trophy is a list that starts with its name, and the names must follow the order of the
    // positions.
    for (std::size_t n = 1; n <= 18; ++n)
        EXPECT_EQ(at(*trophies, {n, 1}), Value("TROPHY" + std::to_string(n)));
    // The second entry of a trophy is a list of its own, whose first number is checked here.
    EXPECT_EQ(at(*trophies, {5, 2, 1}), Value(400));
    EXPECT_EQ(at(*trophies, {10, 2, 1}), Value(4));
    EXPECT_EQ(at(*trophies, {18, 2, 1}), Value(18));
}

TEST_F(BalanceTablesTest, WalkFrameDistancesAreScaledByTbdAsTheTablesLoad) {
    auto distances = [&](double tbd) {
        // The scripts read tbd while they load, so it has to be set before Values runs again.
        // Setting it afterwards would leave the old distances in place.
        env.setGlobal("tbd", tbd);
        env.dofile("script/Values", true);
        for (const std::string& name : kTypeNames) {
            // Most types walk 20 times tbd sideways and 12 up or down. With tbd 2 that makes 40
            // for most, 20 for the chicken and 30 for the ostrich, while regular stays at 103 / 6
            // and default and sheep at 1.
            double hor = 20 * tbd, ver = 12;
            if (name == "chicken")
                hor = 10 * tbd;
            else if (name == "ostrich")
                hor = 15 * tbd;
            else if (name == "regular")
                hor = 103.0 / 6;
            else if (name == "default" || name == "sheep")
                hor = ver = 1;
            // Checks the merged character and not the bare type, so a distance that a type takes
            // over from the default counts too.
            const RecordPtr built = character(name);
            EXPECT_DOUBLE_EQ(built->get("walkFrameDistanceHor").asNumber(), hor) << name << " with tbd " << tbd;
            EXPECT_DOUBLE_EQ(built->get("walkFrameDistanceVer").asNumber(), ver) << name << " with tbd " << tbd;
        }
    };
    distances(1);
    // With 1 alone, a table that forgot to multiply by tbd would still pass.
    distances(2);
}

TEST_F(BalanceTablesTest, ATypesIdleListIsMergedOverTheDefaultsEntryByEntry) {
    struct Idle {
        const char* a;
        double c;
    };
    struct Case {
        const char* type;
        std::vector<Idle> idles;
    };
    // The chicken's own list has three entries, which replace the first three of the default's
    // four. The last IDLE_ZZZ, with c at 1, is the default's fourth showing through.
    const std::vector<Case> cases{
        {"chicken", {{"IDLE_XXX", 2}, {"IDLE_YYY", 2}, {"IDLE_ZZZ", 2}, {"IDLE_ZZZ", 1}}},
        {"sheep", {{"IDLE_XXX", 1}, {"IDLE_XXX", 1}, {"IDLE_YYY", 1}, {"IDLE_ZZZ", 1}}},
        {"bunny", {{"IDLE_WWW", 1}, {"IDLE_XXX", 1}, {"IDLE_YYY", 1}, {"IDLE_ZZZ", 1}}},
    };
    for (const Case& c : cases) {
        const RecordPtr built = character(c.type);
        const Record* idles = built->get("idleAnimations").record();
        ASSERT_NE(idles, nullptr) << c.type;
        // The sizes must agree before the loop reads both lists by position.
        ASSERT_EQ(idles->size(), c.idles.size()) << c.type;
        for (std::size_t i = 0; i < c.idles.size(); ++i) {
            EXPECT_EQ(at(*idles, {i + 1, "a"}), Value(c.idles[i].a)) << c.type << " " << i + 1;
            EXPECT_EQ(at(*idles, {i + 1, "c"}), Value(c.idles[i].c)) << c.type << " " << i + 1;
            EXPECT_EQ(at(*idles, {i + 1, "f"}), Value(150)) << c.type << " " << i + 1;
        }
    }
    // Building a character leaves the types as they were.
    EXPECT_EQ(at(type("default"), {"idleAnimations", 1, "a"}), Value("IDLE_WWW"));
    // Still three: the fourth entry was added to the built copy and not to the type itself.
    EXPECT_EQ(type("chicken").get("idleAnimations").record()->size(), 3u);
}

TEST_F(BalanceTablesTest, TuningValuesCombineTheLevelsTablesWithACharactersOwn) {
    // The three differ only in the pair of difficulty numbers, at the low end, the middle and the
    // high end of 0 to 1.
    const TuningValues easy(levelDescPtr(), {0, 0});
    const TuningValues normal(levelDescPtr(), {0.5, 0.5});
    const TuningValues hard(levelDescPtr(), {1, 1});
    EXPECT_EQ(easy.calcI("startMood"), 4);
    EXPECT_EQ(normal.calcI("startMood"), 3);
    EXPECT_EQ(hard.calcI("startMood"), 3);
    // Five groups paying at once score as four or more do.
    EXPECT_EQ(normal.calcI("comboCheckout4"), 0);
    EXPECT_EQ(normal.calcI("comboCheckout3"), 20);
    EXPECT_DOUBLE_EQ(easy.calc("entertainDuration"), 4800);
    EXPECT_DOUBLE_EQ(hard.calc("entertainDuration"), 3200);

    // Takes the raw table to test getDifficultyValue by itself, without TuningValues around it.
    const Value spawnDelay = at(levelDesc(), {"valueMultipliers", "spawnDelay"});
    EXPECT_DOUBLE_EQ(getDifficultyValue(spawnDelay, {0, 0}), 1.54);
    EXPECT_DOUBLE_EQ(getDifficultyValue(spawnDelay, {0.5, 0.5}), 1.1);
    EXPECT_DOUBLE_EQ(getDifficultyValue(spawnDelay, {1, 1}), 0.9);
    // A straight line between the results at 0 and 0.5 would give 1.32, the middle of 1.54 and
    // 1.1. The expected 1.3125 shows that the value in between is not found that simply.
    EXPECT_NEAR(getDifficultyValue(spawnDelay, {0.25, 0.25}), 1.3125, 1e-12);

    // A big guest: 10000 ms, times the level's 1.1 in the middle of the fine-tuning, times its own 1.4.
    EXPECT_NEAR(normal.forOwner(character("big")).calc("moodDropTime"), 15400, 1e-9);
    // The farmer gets 10000 times 1.1 and nothing more, so his type adds no factor. These products
    // are compared with a small tolerance because 1.1 and 1.4 have no exact binary form.
    EXPECT_NEAR(normal.forOwner(character("farmer")).calc("moodDropTime"), 11000, 1e-9);
    // The factors 1.4 and 0.8 make 11200 ms for a child at the low end.
    EXPECT_NEAR(easy.forOwner(character("child")).calc("moodDropTime"), 10000 * 1.4 * 0.8, 1e-9);
    EXPECT_DOUBLE_EQ(normal.forOwner(character("regular")).calc("danceFrameTime"), 90);
    EXPECT_DOUBLE_EQ(normal.forOwner(character("yup")).calc("danceFrameTime"), 110);
    // The shortest and longest wait are separate values, and the chicken's range of 1000 to 3000
    // lies well below the 12000 that nolla may reach. forOwner leaves normal as it is, so one
    // object serves all these characters.
    EXPECT_DOUBLE_EQ(normal.forOwner(character("chicken")).calc("idleAnimTimeoutMin"), 1000);
    EXPECT_DOUBLE_EQ(normal.forOwner(character("chicken")).calc("idleAnimTimeoutMax"), 3000);
    EXPECT_DOUBLE_EQ(normal.forOwner(character("nolla")).calc("idleAnimTimeoutMax"), 12000);
}

} // namespace
} // namespace crumb
