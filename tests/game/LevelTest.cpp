/*
 * Checks the timeline that fires a shift's triggers, and the level that drives it. A Timeline
 * counts down one record after another as advance() passes time to it, and calls back for each
 * that falls due. A CruLevel moves it on from tick() and handles what fires, and some of those
 * triggers in turn start and end the shift.
 */
#include <gtest/gtest.h>

#include "game/GameClasses.h"

#include "engine/Engine.h"
#include "framework/Function.h"
#include "game/level/CruLevel.h"
#include "game/level/Timeline.h"
#include "game/tasks/Task.h"

namespace crumb {
namespace {

TEST(TimelineTest, EachRecordWaitsItsDelayAfterTheOneBefore) {
    auto triggers =
        Record::list({Record::make({{"trigger", "a"}, {"delay", 1000}}), Record::make({{"trigger", "b"}, {"delay", 0}}),
                      Record::make({{"trigger", "c"}, {"delay", 500}})});
    Timeline timeline(Record{{"class", "TriggerSystem"}, {"triggers", triggers}});
    std::vector<std::string> fired;
    auto fire = [&](const std::string& t, const RecordPtr&) { fired.push_back(t); };
    // a is due at 1000, b at once after it and c at 1500. After 999 there remain 1 + 0 + 500 =
    // 501.
    timeline.advance(999, fire);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(timeline.remaining(), 501);
    // One millisecond fires both: a delay of 0 falls due in the same advance as the record before
    // it.
    timeline.advance(1, fire);
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b"}));
    timeline.advance(2000, fire);
    EXPECT_EQ(fired.back(), "c");
    EXPECT_TRUE(timeline.over());
}

TEST(TimelineTest, TheSpawnDelayStretchesOnlyTheWaitsBeforeGuests) {
    auto triggers = Record::list({Record::make({{"trigger", "spawn"}, {"delay", 1000}}),
                                  Record::make({{"trigger", "startEvent"}, {"delay", 1000}}),
                                  Record::make({{"trigger", "spawn"}, {"delay", 1000}})});
    Timeline timeline(Record{{"class", "TriggerSystem"}, {"triggers", triggers}});
    timeline.setSpawnDelay(1.54);
    EXPECT_EQ(timeline.remaining(), 1540 + 1000 + 1540);
    std::vector<std::string> fired;
    auto fire = [&](const std::string& t, const RecordPtr&) { fired.push_back(t); };
    timeline.advance(1539, fire);
    EXPECT_TRUE(fired.empty());
    // Covers the 1 left of the first wait plus the unstretched 1000 of startEvent.
    timeline.advance(1001, fire);
    EXPECT_EQ(fired, (std::vector<std::string>{"spawn", "startEvent"}));
    // Drops the earlier 1.54 as well: the last wait goes from 1540 back to 1000.
    timeline.setSpawnDelay(0);
    EXPECT_EQ(timeline.remaining(), 1000) << "a factor that is not above 0 leaves the delays alone";
}

struct LevelTest : ::testing::Test {
    LevelTest() { bindGameClasses(engine.classes()); }
    // desc is a copy, so setting its class leaves the caller's record alone.
    std::shared_ptr<CruLevel> level(Record desc) {
        desc.set("class", "CruLevel");
        return std::dynamic_pointer_cast<CruLevel>(engine.build(desc));
    }
    RecordingLog log;
    Engine engine{log, Environment::Options{".", "English", true}};
};

TEST_F(LevelTest, TheTimelineRunsOnlyWhileTheShiftRunsAndNoStoryHoldsIt) {
    std::vector<std::string> heard;
    auto triggers = Record::list({Record::make({{"trigger", "spawn"}, {"delay", 100}}),
                                  Record::make({{"trigger", "finishShift"}, {"delay", 100}})});
    auto l = level(Record{{"trigger", Record::make({{"class", "TriggerSystem"}, {"triggers", triggers}})},
                          {"handleTrigger", Function::make("recorder", [&](Object* self, Args args) {
                               heard.push_back(args[0].asString());
                               // The function stands in for the level's handling, so it must pass
                               // the trigger on, or startShift would not start the shift. The
                               // qualified name calls the class's own method directly. The record
                               // may be null, as it is for startShift below.
                               static_cast<CruLevel*>(self)->CruLevel::handleTrigger(args[0].asString(),
                                                                                     args[1].recordPtr());
                               return Value();
                           })}});
    l->tick(500);
    EXPECT_TRUE(heard.empty()) << "the shift has not started";
    l->fireTrigger("startShift", nullptr);
    EXPECT_TRUE(l->shiftRunning());
    l->startStory();
    // 500 would cover both delays of 100, so it is the story alone that keeps spawn and
    // finishShift from firing.
    l->tick(500);
    EXPECT_EQ(heard, std::vector<std::string>{"startShift"}) << "a story holds the timeline";
    l->endStory();
    l->tick(100);
    l->tick(100);
    EXPECT_EQ(heard, (std::vector<std::string>{"startShift", "spawn", "finishShift"}));
    EXPECT_FALSE(l->shiftRunning());
}

TEST_F(LevelTest, TheDescriptionsKeysBecomeFieldsAndObjectsAreFoundByName) {
    auto l = level(Record{{"name", "shift1_3"}, {"maxTableGroupSize", 4}, {"heroId", "bramwel"}});
    EXPECT_EQ(l->maxTableGroupSize, 4);
    EXPECT_EQ(l->get("heroId"), Value("bramwel"));
    // Added after the build, so the lookup must see nodes that the description did not name.
    l->gameLayer().newChild(Record{{"class", "GameNode"}, {"name", "bike"}});
    EXPECT_NE(l->getSpriteExt("bike"), nullptr);
    EXPECT_EQ(l->getSpriteExt("car"), nullptr);
    EXPECT_EQ(l->findActor("bike"), l->getSpriteExt("bike"));
}

} // namespace
} // namespace crumb
