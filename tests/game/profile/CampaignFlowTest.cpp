/*
 * Drives CampaignFlow by direct calls, without scenes or frames, over a campaign of six scripts.
 * The tests add a player, call begin, then repeat playNext or replay, finishLevel with a hand-made
 * LevelReport, and proceed, reading the stage between steps. The flow decides from the report
 * whether the day was won, what it pays and which level follows. What it decides is read back from
 * the player's profile, which the flow shares with the fixture's Profiles, so a test can also
 * change the profile directly between two steps.
 */
#include <gtest/gtest.h>

#include "game/campaign/CampaignFlow.h"

namespace crumb {
namespace {

using Stage = CampaignFlow::Stage;

/// A small campaign: the opening story, two days of restaurant 1, restaurant 2's opening and one day, the close.
struct FlowFixture : ::testing::Test {
    // The place in this list is the level number used by the tests: 1 is the intro, 2 and 3 are
    // the days of restaurant 1, 4 is the story of restaurant 2, 5 its day and 6 the outro. Adding
    // a script in the middle shifts the numbers expected below. With nullopt there is no folder to
    // save in.
    FlowFixture()
        : profiles(std::nullopt, "11.1"),
          flow(std::make_shared<CampaignFlow>(
              profiles,
              CampaignRules({"script/shifts/intro.desc", "script/shifts/shift1_1.desc", "script/shifts/shift1_2.desc",
                             "script/shifts/shift2_0.desc", "script/shifts/shift2_1.desc", "script/shifts/outro.desc"},
                            Trophies(std::vector<Trophies::Goal>(18))))) {}

    // With the default goals a score of 400 is lost, 500 is just won and 900 reaches expert.
    static LevelReport day(std::int64_t score, std::int64_t target = 500, std::int64_t expert = 800) {
        LevelReport r;
        r.score = score;
        r.target = target;
        r.expert = expert;
        r.groupsServed = 5;
        return r;
    }
    // With gameplay false, finishLevel goes straight on without the DayResult stage, so no proceed
    // follows a story.
    static LevelReport story() {
        LevelReport r;
        r.gameplay = false;
        return r;
    }
    // An ASSERT that fails here leaves this function but not the test that called it. The stage
    // after proceed is left for the caller to check, since it can be the calendar or the next
    // story.
    void playDay(std::int64_t score) {
        ASSERT_EQ(flow->stage(), Stage::Calendar);
        ASSERT_TRUE(flow->playNext());
        flow->finishLevel(day(score));
        ASSERT_EQ(flow->stage(), Stage::DayResult);
        flow->proceed();
    }

    // Declared before flow because members are built in this order and the flow's constructor is
    // given profiles.
    Profiles profiles;
    std::shared_ptr<CampaignFlow> flow;
};

TEST_F(FlowFixture, ANewPlayerGoesFromTheOpeningThroughTheDaysAndRestaurantsToTheEnd) {
    flow->begin();
    EXPECT_EQ(flow->stage(), Stage::ChoosePlayer);
    // addPlayer returns a message when it refuses a name, so false means that the player was
    // added. The flow has to be told with another begin.
    ASSERT_FALSE(profiles.addPlayer("Nolla", 1));
    flow->begin();
    ASSERT_EQ(flow->stage(), Stage::Level);
    EXPECT_EQ(flow->level().name, "intro");
    flow->finishLevel(story());
    ASSERT_EQ(flow->stage(), Stage::Calendar);
    EXPECT_EQ(flow->room(), 1);
    EXPECT_EQ(flow->shift(), 1);

    playDay(400); // lost: the same day again
    EXPECT_EQ(flow->player()->currentLevel, 2);
    playDay(600);
    EXPECT_EQ(flow->player()->currentLevel, 3);
    // Played without playDay because the outcome has to be read between finishLevel and proceed.
    ASSERT_TRUE(flow->playNext());
    flow->finishLevel(day(900));
    EXPECT_TRUE(flow->outcome().expertReached);
    flow->proceed();
    // Restaurant 2 opens with its story at once.
    ASSERT_EQ(flow->stage(), Stage::Level);
    EXPECT_EQ(flow->level().name, "shift2_0");
    EXPECT_EQ(flow->room(), 2);
    flow->finishLevel(story());
    // 500 equals the target and so wins; a loss would have led back to the calendar instead of the
    // outro.
    playDay(500);
    ASSERT_EQ(flow->stage(), Stage::Level);
    EXPECT_EQ(flow->level().name, "outro");
    flow->finishLevel(story());
    EXPECT_EQ(flow->stage(), Stage::GameOver);
    flow->begin();
    EXPECT_EQ(flow->stage(), Stage::GameOver);
    flow->proceed(); // the calendar stays open for replays
    EXPECT_TRUE(flow->replay(2));
}

TEST_F(FlowFixture, AReplayKeepsTheBestScoreAndPaysOnlyForWhatBeatsIt) {
    ASSERT_FALSE(profiles.addPlayer("Nolla", 1));
    flow->begin();
    flow->finishLevel(story());
    playDay(612);
    // A tenth of the score, rounded down: 612 pays 61.
    EXPECT_EQ(flow->player()->credits, 61);
    struct Case {
        std::int64_t score, best, credits;
        bool newBest;
    };
    // What has been paid stays at a tenth of the best score, rounded down. 618 is a new best but
    // still gives 61, so nothing is added; 1000 gives 100, so 39 are added. Rounding the gain
    // instead would give 382 / 10 = 38 and end at 99.
    for (const Case& c : {Case{300, 612, 61, false}, Case{618, 618, 61, true}, Case{1000, 1000, 100, true}}) {
        ASSERT_TRUE(flow->replay(2));
        flow->finishLevel(day(c.score));
        EXPECT_EQ(flow->outcome().best, c.best) << c.score;
        EXPECT_EQ(flow->outcome().newBest, c.newBest) << c.score;
        EXPECT_TRUE(flow->outcome().replay);
        EXPECT_EQ(flow->player()->credits, c.credits) << c.score;
        flow->proceed();
    }
    const DayResult& r = *flow->player()->result("script/shifts/shift1_1.desc");
    EXPECT_TRUE(r.won); // a lost replay takes nothing away
    EXPECT_TRUE(r.expert);
    EXPECT_EQ(flow->player()->currentLevel, 3); // replays move nobody on
    EXPECT_FALSE(flow->replay(4));              // a story, and a day not reached, cannot be replayed
    EXPECT_FALSE(flow->replay(5));
}

TEST_F(FlowFixture, TheFineTuningFollowsDaysWonAndLostInARow) {
    ASSERT_FALSE(profiles.addPlayer("Nolla", 0));
    flow->begin();
    flow->finishLevel(story());
    const double start = flow->player()->fineTuning;
    struct Step {
        std::int64_t score;
        double tuning;
    };
    // One day won moves it up; two lost in a row move it down; a win in between starts the count again.
    ASSERT_TRUE(flow->playNext());
    flow->finishLevel(day(100));
    flow->proceed();
    EXPECT_EQ(flow->player()->fineTuning, start);
    ASSERT_TRUE(flow->playNext());
    flow->finishLevel(day(100));
    flow->proceed();
    // 0.25 is a power of two, which a double holds exactly, so the test compares without a
    // tolerance.
    EXPECT_EQ(flow->player()->fineTuning, start - 0.25);
    // The third loss in a row counts as the first of a new pair and moves nothing. Had it moved
    // the tuning, the win after it would end at start - 0.25 instead of start.
    ASSERT_TRUE(flow->playNext());
    flow->finishLevel(day(100));
    flow->proceed();
    ASSERT_TRUE(flow->playNext());
    flow->finishLevel(day(700));
    flow->proceed();
    EXPECT_EQ(flow->player()->fineTuning, start);
    // A level's own keys win over the defaults; 0 never moves it.
    LevelReport r = day(900);
    // With the default this win would raise the tuning, as the 700 above did.
    r.levelsWonForHigherDifficulty = 0;
    ASSERT_TRUE(flow->playNext());
    flow->finishLevel(r);
    EXPECT_EQ(flow->player()->fineTuning, start);
    EXPECT_EQ(flow->player()->difficultyFractions().frac, 0);
}

TEST_F(FlowFixture, ALevelLeftOrPassedOverKeepsNothingOfTheDay) {
    ASSERT_FALSE(profiles.addPlayer("Nolla", 1));
    flow->begin();
    flow->passOver(); // no opening story here: on to the calendar
    ASSERT_EQ(flow->stage(), Stage::Calendar);
    ASSERT_TRUE(flow->playNext());
    // The trophy calls made through this profile go into the flow's tally for today. They reach
    // the player's own statistics when the level is finished, so leaveLevel can drop them.
    LevelProfile level = flow->levelProfile();
    level.trophies.incGrowProducts();
    EXPECT_EQ(flow->today().get(Statistic::ProductsGrown), 1);
    flow->leaveLevel();
    EXPECT_EQ(flow->stage(), Stage::Calendar);
    EXPECT_EQ(flow->player()->statistics.get(Statistic::ProductsGrown), 0);
    EXPECT_TRUE(flow->player()->days.empty());
    EXPECT_EQ(flow->player()->currentLevel, 2);
}

TEST_F(FlowFixture, TheLevelUsesThePlayersFindsHintsUpgradesAndTrophies) {
    ASSERT_FALSE(profiles.addPlayer("Nolla", 2));
    flow->begin();
    flow->finishLevel(story());
    // The purchase has to come before levelProfile is called for the day, so that the profile
    // handed to the level contains the upgrade.
    flow->player()->credits = 100;
    EXPECT_EQ(flow->buy("porch", 1, 100), Purchase::Bought);
    ASSERT_TRUE(flow->playNext());
    LevelProfile level = flow->levelProfile();
    EXPECT_EQ(level.difficulty.frac, 1);
    EXPECT_TRUE(level.hasUpgrade("porch"));
    EXPECT_FALSE(level.hasUpgrade("pot"));
    // Finds are written to the player at once and do not wait for the end of the day, unlike the
    // statistics.
    level.finds->foundQuillmereObject(4);
    level.finds->foundMouse();
    EXPECT_TRUE(flow->player()->hasFoundQuillmereObject(4));
    EXPECT_EQ(flow->player()->miceFound, 1);
    EXPECT_EQ(level.finds->room(), 1);
    level.hints->setNeverShowHint("EggOrdered");
    EXPECT_FALSE(level.hints->mayShowHint("EggOrdered"));
    EXPECT_TRUE(level.hints->mayShowHint("PieReady"));
    // level.hints was taken before this change and still follows it, so it looks the settings up
    // when asked.
    profiles.setSettings(Settings{1, 1, false, false});
    EXPECT_FALSE(level.hints->mayShowHint("PieReady")); // hints are off
    level.trophies.checkTrophyGoalReached(7);
    EXPECT_EQ(flow->takeNewTrophies(), std::vector<int>{7});
    flow->finishLevel(day(600));
    // Trophy 7 was already handed out by takeNewTrophies, yet the outcome still lists it.
    EXPECT_EQ(flow->outcome().trophies.front(), 7); // the day's result lists what was won during it
    EXPECT_EQ(flow->player()->statistics.get(Statistic::GroupsServed), 5);
    flow->capturedMemory(1);
    // Missing a memory after it was captured does not take it away.
    flow->missedMemory(1);
    EXPECT_TRUE(flow->hasMemory(1));
}

} // namespace
} // namespace crumb
