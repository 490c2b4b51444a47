/*
 * Runs bars that drain over time in a simulated room and checks how refilling them, or failing to,
 * decides the event. The plants helper builds the room and starts the event, so a test begins with
 * its bars already draining. Tests then tap plants and step time with runUntil, reading a Tank for
 * the drain state and the EventItem for what is drawn. The won flag is read while the event is
 * still running as well as after it, so it has to be taken together with completed.
 */
#include "EventRoom.h"

#include "engine/AnimationHandle.h"
#include "game/events/KeepItUpEvent.h"
#include "game/objects/ProgressBar.h"

namespace crumb {
namespace {

using testing::EventRoom;

struct KeepItUpEventTest : EventRoom {
    // The drain time goes to each plant alike, and settings are written over the description last,
    // so a key given there replaces the default. With count 1 the single plant stands at x 400.
    void plants(int count, Record settings = {}, double drain = 90000) {
        auto items = Record::make();
        for (int i = 1; i <= count; ++i) {
            const std::string name = "plant" + std::to_string(i);
            objects.push_back(thing("Object", name.c_str(), 100.0 + 300 * i, {{"workDuration", 1000}}));
            items->push_back(Record::make({{"obj", name}, {"drainDuration", drain}}));
        }
        Record desc{{"class", "KeepItUpEvent"}, {"items", items}};
        for (const auto& [k, v] : settings)
            desc.set(k, v);
        buildWith(desc);
        startEvent();
    }
    KeepItUpEvent& keep() { return dynamic_cast<KeepItUpEvent&>(event()); }
    const KeepItUpEvent::Tank& tank(std::size_t n) { return *keep().tank(item(n)); }
};

TEST_F(KeepItUpEventTest, ABarDrainsBlinksLowAndIsFilledUpByTheWorker) {
    plants(1, {{"initialProgress", 0.7}, {"duration", 200000}});
    // 0.7 of 90000 is 63000; the margin of 50 leaves room for what drains while the event starts.
    EXPECT_NEAR(tank(1).left, 63000, 50);
    EXPECT_TRUE(keep().won) << "won until something runs dry";
    // The low mark is 0.16 * 90000 = 14400, so from 63000 the bar has 48600 to lose, well inside
    // the 70000 limit.
    ASSERT_TRUE(runUntil([&] { return tank(1).left < 0.16 * 90000; }, 70000));
    run(50);
    ASSERT_TRUE(item(1).blink);
    EXPECT_TRUE(item(1).blink->running());
    click("plant1");
    EXPECT_FALSE(tank(1).draining) << "the worker is on her way";
    ASSERT_TRUE(runUntil([&] { return tank(1).draining; }, 10000));
    EXPECT_NEAR(tank(1).left, 90000, 50) << "filled to the top";
    EXPECT_TRUE(object("plant1")->clickable);
    EXPECT_NEAR(item(1).bar->alpha, 1, 1e-9) << "no longer blinking";
}

TEST_F(KeepItUpEventTest, ATapThatSendsNobodyLeavesTheBarDraining) {
    plants(1, {{"duration", 200000}});
    level->hero()->blockWork = true;
    click("plant1");
    EXPECT_TRUE(tank(1).draining) << "nobody can come";
    EXPECT_TRUE(object("plant1")->clickable);

    level->hero()->blockWork = false;
    click("plant1");
    ASSERT_FALSE(tank(1).draining);
    level->tasks().cancelAllTasksFor(*level->hero());
    run(50);
    EXPECT_TRUE(tank(1).draining) << "a cancelled refill lets the bar go on";
    EXPECT_TRUE(object("plant1")->clickable);
}

TEST_F(KeepItUpEventTest, TheEventIsLostWhenEveryBarHasRunDryAndWonWhenTimeRunsOutFirst) {
    plants(1, {{"duration", 20000}}, 5000);
    ASSERT_TRUE(runUntil([&] { return event().completed; }, 10000));
    EXPECT_FALSE(event().won) << "the only bar ran dry";
    EXPECT_FALSE(object("plant1")->clickable);
}

TEST_F(KeepItUpEventTest, AnEventWithADrainedBarIsStillWonOnTime) {
    // The room lists plant2 first and the items list plant1 first. Tanks are numbered by the
    // items, so tank(1) is plant1, the one that runs dry after 3000.
    objects.push_back(thing("Object", "plant2", 700, {{"workDuration", 1000}}));
    objects.push_back(thing("Object", "plant1", 300, {{"workDuration", 1000}}));
    buildWith(Record{{"class", "KeepItUpEvent"},
                     {"duration", 8000},
                     {"items", Record::list({Record::make({{"obj", "plant1"}, {"drainDuration", 3000}}),
                                             Record::make({{"obj", "plant2"}, {"drainDuration", 60000}})})}});
    startEvent();
    ASSERT_TRUE(runUntil([&] { return tank(1).drained; }, 5000));
    EXPECT_FALSE(event().won);
    EXPECT_DOUBLE_EQ(event().bar().progress, 0);
    ASSERT_TRUE(runUntil([&] { return event().completed; }, 10000));
    EXPECT_TRUE(event().won);
}

} // namespace
} // namespace crumb
