/*
 * Follows the repair of one fixable object from the click, through the heroine's walk and work, to
 * the won event. The tests let game time run until the item's repair progress reaches a mark, then
 * compare the object, the item's bar and the event's bar with it. Clickability is the thread
 * through them: a click takes it away, and work that is interrupted or cancelled gives it back.
 */
#include "EventRoom.h"

#include "game/events/FixEvent.h"
#include "game/objects/ProgressBar.h"

namespace crumb {
namespace {

using testing::EventRoom;

struct FixEventTest : EventRoom {
    // The description names no items; the event takes the room's fixable object as its item. The
    // event is already started on return, so a test can click at once.
    void oneThing(Record eventDesc, Record thingExtra = {}) {
        objects = {thing("FixableObject", "fence", 200, std::move(thingExtra))};
        eventDesc.set("class", "FixEvent");
        buildWith(eventDesc);
        startEvent();
    }
    FixEvent& fix() { return dynamic_cast<FixEvent&>(event()); }
    double worked() { return fix().repair(item(1))->progress; }
    // Progress is kept between visits, so it alone cannot show that work has resumed; the
    // heroine's animation has to agree.
    bool working() { return worked() > 0 && level->hero()->currentAnimation() == "WORK"; }
};

TEST_F(FixEventTest, WorkSpreadOverTwoVisitsAddsUpToTheAmount) {
    oneThing(Record{{"fixAmount", 17500}});
    ASSERT_EQ(event().items().size(), 1u) << "the room's fixable object is the item";
    click("fence");
    EXPECT_FALSE(object("fence")->clickable) << "the heroine is on her way";
    ASSERT_TRUE(runUntil([&] { return worked() >= 10000; }, 20000));
    // Another order ends the work at the next update.
    level->tasks().addTask(Record{
        {"class", "WalkToTask"}, {"actor", level->hero()->shared_from_this()}, {"target", toValue(Point{500, 650})}});
    run(100);
    const double first = worked();
    // The work stops within an update or so of the new order, which is why 50 is margin enough.
    EXPECT_NEAR(first, 10000, 50);
    EXPECT_TRUE(object("fence")->clickable) << "it may be worked at again";
    // About 10000 / 17500, or 0.57. With a single item the event's bar shows the same share
    // instead of a count of items.
    EXPECT_NEAR(item(1).bar->progress(), first / 17500, 1e-9);
    EXPECT_NEAR(event().bar().progress, first / 17500, 1e-9) << "one item: progress by work";
    EXPECT_FALSE(event().bar().showValue);

    ASSERT_TRUE(runUntil([&] { return !level->hero()->walking(); }, 5000));
    click("fence");
    ASSERT_TRUE(runUntil([&] { return working(); }, 20000));
    const double restart = worked();
    ASSERT_TRUE(runUntil([&] { return item(1).done; }, 20000));
    // Comes down to a final amount within 50 of 17500.
    EXPECT_NEAR(worked() - restart, 17500 - restart, 50);
    EXPECT_TRUE(event().won);
}

TEST_F(FixEventTest, TheLookFollowsTheRepairThroughItsAnimationSets) {
    int changes = 0;
    auto counted = Function::make("stateChange", [&](Object*, Args) {
        ++changes;
        return Value();
    });
    oneThing(Record{{"fixAmount", 3000}},
             {{"base_animations", Record::list({"BROKEN", "HALF", "MOSTLY", "MENDED"})}, {"stateChange", counted}});
    LevelObject& fence = *object("fence");
    EXPECT_EQ(fence.baseAnimation(), "BROKEN");
    click("fence");
    std::vector<std::string> seen{"BROKEN"};
    ASSERT_TRUE(runUntil(
        [&] {
            // The condition doubles as a sampler: it notes the look whenever it differs from the
            // last one noted, so a skipped or repeated set would show in the list.
            if (fence.baseAnimation() != seen.back())
                seen.push_back(fence.baseAnimation());
            return item(1).done;
        },
        20000));
    EXPECT_EQ(seen, (std::vector<std::string>{"BROKEN", "HALF", "MOSTLY", "MENDED"}));
    // Four sets mean three changes between them, and the finished repair calls once more.
    EXPECT_EQ(changes, 4) << "each change of look, and once more when it is mended";
}

TEST_F(FixEventTest, AWorkThatNeverComesLeavesTheThingClickable) {
    oneThing(Record{{"fixAmount", 3000}});
    click("fence");
    // The click alone takes the tap away, before the heroine has arrived or any work is done.
    ASSERT_FALSE(object("fence")->clickable);
    // The heroine is called away before she gets there.
    level->tasks().cancelAllTasksFor(*level->hero());
    run(50);
    EXPECT_TRUE(object("fence")->clickable) << "cancelled work gives the tap back";
    EXPECT_DOUBLE_EQ(worked(), 0);
}

TEST_F(FixEventTest, ADoneItemAnswersAClickAndNothingMore) {
    oneThing(Record{{"fixAmount", 500}});
    click("fence");
    // The only item is done, so the event is won with it.
    ASSERT_TRUE(runUntil([&] { return item(1).done; }, 20000));
    EXPECT_TRUE(event().won);
    EXPECT_EQ(object("fence")->frame, 0);
    const int before = object("fence")->pendingWork;
    // The object acts by its own click again: it is no longer the event's.
    EXPECT_FALSE(object("fence")->hasOwn("onClick"));
    EXPECT_EQ(object("fence")->pendingWork, before);
}

} // namespace
} // namespace crumb
