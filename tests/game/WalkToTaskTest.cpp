#include <gtest/gtest.h>

#include "game/GameClasses.h"

#include "engine/Engine.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/objects/CruCharacter.h"
#include "game/tasks/TaskClasses.h"
#include "game/tasks/WalkToTask.h"

namespace crumb {
namespace {

struct WalkToTaskTest : ::testing::Test {
    WalkToTaskTest() {
        bindGameClasses(engine.classes());
        auto table = Record::make({{"x", 400}, {"y", 300}, {"width", 100}, {"height", 100}});
        level = std::dynamic_pointer_cast<CruLevel>(
            engine.build(Record{{"class", "CruLevel"}, {"room", Record::make({{"blocked", Record::list({table})}})}}));
        nolla = dynamic_cast<Character*>(
            level->gameLayer()
                .newChild(Record{{"class", "Character"}, {"name", "nolla"}, {"x", 300}, {"y", 350}, {"walkSpeed", 200}})
                .get());
    }
    void run(Millis ms) {
        for (Millis t = 0; t < ms; t += 20)
            level->tick(20);
    }
    RecordingLog log;
    Engine engine{log, Environment::Options{".", "English", true}};
    std::shared_ptr<CruLevel> level;
    Character* nolla = nullptr;
};

TEST_F(WalkToTaskTest, AWalkGoesRoundTheTableAndEndsFacingTheWayAsked) {
    level->tasks().addTask(Record{{"class", "WalkToTask"},
                                  {"actor", "nolla"},
                                  {"target", Record::make({{"x", 600}, {"y", 350}})},
                                  {"directionOnFinish", "up"}});
    run(500);
    EXPECT_TRUE(nolla->walking());
    EXPECT_FALSE(level->floorPlan().isWalkable({400, 300}) && nolla->x > 400 && nolla->x < 500 && nolla->y > 300 &&
                 nolla->y < 400)
        << "never through the table";
    run(3000);
    EXPECT_FALSE(nolla->walking());
    EXPECT_NEAR(nolla->x, 600, 1e-6);
    EXPECT_NEAR(nolla->y, 350, 1e-6);
    EXPECT_EQ(nolla->direction(), "up");
}

TEST_F(WalkToTaskTest, ASkippedWalkStandsAtItsEndAndOneWithNowhereToGoEndsAtOnce) {
    auto story = &level->tasks().newAnimation("story");
    story->root().add(Record{{"class", "WalkToTask"}, {"actor", "nolla"}, {"target", "bike"}});
    story->root().add(
        Record{{"class", "WalkToTask"}, {"actor", "nolla"}, {"target", Record::make({{"x", 100}, {"y", 600}})}});
    run(40);
    level->tasks().skipStory();
    EXPECT_NEAR(nolla->x, 100, 1e-6);
    EXPECT_NEAR(nolla->y, 600, 1e-6);
    EXPECT_FALSE(nolla->walking());
}

TEST_F(WalkToTaskTest, AnAssistantWalksBackToItsPostAndOthersAreToldTheyHaveNone) {
    nolla->waitPosition = Point{120, 500};
    level->tasks().addTask(Record{{"class", "WalkToStationaryPositionTask"}, {"actor", "nolla"}});
    run(3000);
    EXPECT_NEAR(nolla->x, 120, 1e-6);
    EXPECT_NEAR(nolla->y, 500, 1e-6);
    nolla->waitPosition.reset();
    level->tasks().addTask(Record{{"class", "WalkToStationaryPositionTask"}, {"actor", "nolla"}});
    run(40);
    ASSERT_EQ(engine.errors().size(), 1u);
    EXPECT_NE(engine.errors()[0].find("nolla : is not a stationary character"), std::string::npos);
}

TEST_F(WalkToTaskTest, ACharacterTheStoryMadeWalksOutAndLeavesOneOfTheRoomStays) {
    level->gameLayer().newChild(Record{{"class", "Character"},
                                       {"name", "visitor"},
                                       {"x", 300},
                                       {"y", 500},
                                       {"walkSpeed", 400},
                                       {"createdInAnimation", true}});
    auto walkOut = [&](const char* who) {
        auto& story = level->tasks().newAnimation("story");
        story.root().add(Record{{"class", "UpgradesWalkToTask"},
                                {"actor", who},
                                {"target", Record::make({{"x", 600}, {"y", 500}})},
                                {"exitPosition", Record::make({{"x", -50}, {"y", 665}})}});
        run(4000);
        engine.endFrame();
    };
    walkOut("nolla");
    EXPECT_NEAR(nolla->x, 600, 1e-6);
    EXPECT_NE(level->getSpriteExt("nolla"), nullptr);
    walkOut("visitor");
    EXPECT_EQ(level->getSpriteExt("visitor"), nullptr) << "it walked out and went";
}

} // namespace
} // namespace crumb
