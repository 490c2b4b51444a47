/*
 * Checks an object whose offered ingredient changes as its work runs: a first click starts the
 * work, and a second click during it takes the stage then current. Each test passes its stages to
 * a build helper, which also makes the display object and fetches both pointers after the level
 * exists. The tests wait on the work's own timer to reach a chosen stage, then on pendingWork to
 * see the work end.
 */
#include "../shift/SmallRoom.h"

#include "game/objects/Changer.h"
#include "game/tasks/Task.h"

namespace crumb {
namespace {

/// A churn that runs through four stages in a work of 1000 ms, each shown on its display for 250 ms.
struct ChangerTest : testing::SmallRoom {
    void buildChanger(Record stages) {
        Record desc{{"class", "Changer"}, {"name", "churn"}, {"stage", "churn_display"}, {"x", 200}, {"y", 560},
                    {"width", 48},        {"height", 48},    {"workDuration", 1000}};
        for (const auto& [k, v] : stages)
            desc.set(k, v);
        // The churn refers to its display by name, so both have to be in the list before build().
        objects = {desc, Record{{"class", "SpriteExt"}, {"name", "churn_display"}, {"x", 200}, {"y", 500}}};
        build();
        churn = object<Changer>("churn");
        display = object<SpriteExt>("churn_display");
    }
    void buildFourStages() {
        buildChanger(Record{{"stage1", "BUTTON#jam"},
                            {"stage2", "BUTTON#bread"},
                            {"stage3", "BUTTON#milk"},
                            {"stage4", "PRODUCT#cheese"}});
    }
    // Null while no work runs, so the waiting conditions test it before they read the timer.
    Task* work() const { return churn->runningWork(); }

    Changer* churn = nullptr;
    SpriteExt* display = nullptr;
};

TEST_F(ChangerTest, TheNumberedStagesGoInNumberOrderWithGapsSkipped) {
    // The numbers 5, 1, 2 are given out of order and come back as 1, 2, 5. The art prefix before
    // the # is dropped from each ingredient.
    buildChanger(Record{{"stage5", "BUTTON#milk"}, {"stage1", "BUTTON#jam"}, {"stage2", "PRODUCT#bread"}});
    EXPECT_EQ(churn->listPossibleIngredients(), (std::vector<std::string>{"#jam", "#bread", "#milk"}));
    EXPECT_EQ(churn->ingredientName, "#jam") << "the first stage is current outside a work";
    EXPECT_FALSE(display->visible);
    EXPECT_TRUE(churn->clickable);
}

TEST_F(ChangerTest, ATapDuringTheWorkTakesTheStageShownThen) {
    buildFourStages();
    click("churn");
    // 560 of 1000 ms times four stages is 2.24, which is index 2, the third stage. It lasts until
    // 750 ms, so the frame in which the wait ends may overshoot a little.
    ASSERT_TRUE(runUntil([&] { return work() && work()->timer.time >= 560; }));
    EXPECT_TRUE(display->visible);
    EXPECT_EQ(display->baseAnimation(), "BUTTON#milk") << "the third of four stages at a fraction of 0.56";
    click("churn");
    ASSERT_TRUE(runUntil([&] { return churn->pendingWork == 0; }));
    EXPECT_EQ(trayProducts(), std::vector<std::string>{"#milk"});
    EXPECT_FALSE(display->visible);
    EXPECT_EQ(churn->ingredientName, "#jam") << "back to the first stage";
    EXPECT_TRUE(engine.errors().empty()) << engine.errors().front();
}

TEST_F(ChangerTest, AWorkWithoutATapGivesNothing) {
    buildFourStages();
    click("churn");
    // 800 of 1000 ms times four is 3.2, index 3, so the last stage is current. It is still lost,
    // because no second click comes before the work ends.
    ASSERT_TRUE(runUntil([&] { return work() && work()->timer.time >= 800; }));
    EXPECT_EQ(churn->ingredientName, "#cheese");
    ASSERT_TRUE(runUntil([&] { return churn->pendingWork == 0; }));
    EXPECT_TRUE(level->tray().empty());
}

TEST_F(ChangerTest, WhenNoStageFitsTheTrayATapQueuesNothing) {
    buildChanger(Record{{"stage1", "BUTTON#jam"}, {"stage2", "BUTTON#cheese"}});
    click("churn");
    EXPECT_EQ(churn->pendingWork, 0);
    // The cheese fits once there is bread to put it on.
    click("bread");
    ASSERT_TRUE(runUntil([&] { return !level->tray().empty(); }));
    click("churn");
    EXPECT_EQ(churn->pendingWork, 1);
}

} // namespace
} // namespace crumb
