/*
 * Plays score events on a level and checks what comes of them: the points, the floating labels and
 * the score bar. Points go in through handleScore or straight into level->score, run moves the
 * time on, and the results are read from the level, its floater layer or the bar. The bar tests
 * call follow before they change the score, since that ties the bar to the level.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlayedLevel.h"
#include "engine/Label.h"
#include "game/hud/ScoreBar.h"

namespace crumb {
namespace {

struct ScoreTest : PlayedLevel {
    std::shared_ptr<ScoreBar> scoreBar() {
        return std::dynamic_pointer_cast<ScoreBar>(
            level->newChild(Record{{"class", "ScoreBar"}, {"x", 16}, {"y", 720}}));
    }
    /// The level of restaurant 1, day 3, with that day's scores.
    void dayThree() {
        // Lists count from one, so the third entry belongs to day 3: shift1_3 in area 1 gives 1550
        // and 1750. The days differ in their numbers, so a wrong index would show.
        auto restaurant = Record::list({Record::make({{"target", 440}, {"expert", 640}}),
                                        Record::make({{"target", 600}, {"expert", 800}}),
                                        Record::make({{"target", 1550}, {"expert", 1750}})});
        level->set("name", "shift1_3");
        level->set("areaId", 1);
        level->set("targetScores", Record::list({restaurant}));
    }
};

TEST_F(ScoreTest, PointsCountWhenTheirDelayIsOver) {
    level->handleScore(45, 100, 200, false, 0);
    level->handleScore(20, 100, 200, false, 600);
    level->callOperation("handleScore", std::array<Value, 5>{5, 0, 0, false, 300});
    EXPECT_EQ(level->score, 45) << "without a delay, at once";
    struct Step {
        Millis after;
        std::int64_t score;
    };
    // Each time counts from the step before, so the checks fall at 200, 300, 500, 600 and 1600 ms.
    // The 5 points come at 300 (45 + 5 = 50) and the 20 at 600 (50 + 20 = 70); the last second
    // shows that nothing is counted twice.
    for (const Step& s : {Step{200, 45}, Step{100, 50}, Step{200, 50}, Step{100, 70}, Step{1000, 70}}) {
        run(s.after, 100);
        EXPECT_EQ(level->score, s.score) << engine.time();
    }
}

TEST_F(ScoreTest, AFloaterWaitsRisesFadesAndLeavesItsLayer) {
    Label* bonus = level->effects().createScoreFloater(level->floaterLayer(), "Big egg bonus +40", 200, 300, 40, 500);
    Label* plain = level->effects().createScoreFloater(level->floaterLayer(), "", 600, 300, 45, 0);
    ASSERT_NE(bonus, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(bonus->text(), "Big egg bonus +40");
    EXPECT_EQ(plain->text(), "+45") << "without a text, the points";
    run(400, 100);
    EXPECT_EQ(bonus->alpha, 0) << "unseen until its delay is over";
    EXPECT_GT(plain->alpha, 0);
    EXPECT_LT(plain->y, 300) << "it rises";
    run(400, 100);
    EXPECT_GT(bonus->alpha, 0.9);
    EXPECT_EQ(level->floaterLayer().children().size(), 2u);
    // Now at 1700 ms: the plain label is gone, while the bonus, 500 ms behind it, has until 2200.
    run(900, 100);
    EXPECT_EQ(level->floaterLayer().children().size(), 1u) << "the one without a delay has gone";
    run(500, 100);
    EXPECT_TRUE(level->floaterLayer().children().empty());
}

TEST_F(ScoreTest, TheScoreBarCountsUpToTheScoreWithoutOvershooting) {
    auto bar = scoreBar();
    bar->follow(*level);
    level->handleScore(500, 0, 0, false, 0);
    std::int64_t before = 0;
    int frames = 0;
    // The limit of 200 frames ends the loop if the bar stalls. Sixty frames of 16 ms are 960 ms.
    while (bar->shownScore() < 500 && frames < 200) {
        run(16);
        ++frames;
        EXPECT_GT(bar->shownScore(), before);
        EXPECT_LE(bar->shownScore(), 500);
        before = bar->shownScore();
    }
    EXPECT_GT(frames, 5) << "it counts, rather than jumping";
    EXPECT_LT(frames, 60) << "within a second";
}

TEST_F(ScoreTest, TheBarFillsTowardsTheExpertScoreWithMarksForTheDaysScores) {
    dayThree();
    const auto targets = targetScoresOf(*level);
    ASSERT_TRUE(targets);
    EXPECT_EQ(targets->target, 1550);
    EXPECT_EQ(targets->expert, 1750);
    auto bar = scoreBar();
    bar->follow(*level);
    const Node* target = bar->getChild("target");
    const Node* expert = bar->getChild("expert");
    ASSERT_TRUE(target && expert);
    EXPECT_TRUE(target->visible && expert->visible);
    EXPECT_LT(target->x, expert->x);

    level->score = 1750;
    run(1000);
    EXPECT_DOUBLE_EQ(bar->filled(), 0.75) << "the expert score stands three quarters along";
    level->score = 5000;
    run(1000);
    EXPECT_DOUBLE_EQ(bar->filled(), 1);

    level->set("name", "shift1_9");
    EXPECT_FALSE(targetScoresOf(*level)) << "a day without an entry";
    // The valid day is put back first, so that only the kind of level can empty the result.
    level->set("name", "shift1_3");
    level->isGamePlayLevel = false;
    EXPECT_FALSE(targetScoresOf(*level)) << "a story level";
    bar->follow(*level);
    EXPECT_FALSE(target->visible || expert->visible);
    EXPECT_EQ(bar->filled(), 0);
}

} // namespace
} // namespace crumb
