/*
 * Lets a mouse pop up in a running shift and checks when it shows, how long it stays and what a
 * hit is worth. Its waiting time counts down only while the shift really runs, so stories and the
 * end of the shift are tried as well. The fixture places the mouse before the level is built, and
 * lets a test narrow the range of the wait to one fixed value.
 */
#include "../shift/SmallRoom.h"

#include "game/objects/Mouse.h"

namespace crumb {
namespace {

/// The small room with a mouse by the skirting board, on a shift whose timeline runs for an hour.
struct MouseTest : testing::SmallRoom {
    void hide(Record extra = {}) {
        Record desc{{"class", "Mouse"}, {"name", "mouse"}, {"x", 900}, {"y", 600}, {"width", 40}, {"height", 30}};
        for (const auto& [k, v] : extra)
            desc.set(k, v);
        objects = {desc};
        // The late trigger keeps the timeline unfinished, so that even the longest wait here, ten
        // minutes, falls within a running shift.
        build(Record{
            {"trigger",
             Record::make({{"class", "TriggerSystem"},
                           {"triggers", Record::list({Record::make({{"trigger", "later"}, {"delay", 3600000}})})}})}});
        mouse = object<Mouse>("mouse");
    }
    // Casting to a reference throws if the finds are of another kind, so a wrong setup cannot pass
    // for a count of zero.
    int mice() const { return dynamic_cast<FindsInMemory&>(level->finds()).miceFound(); }

    Mouse* mouse = nullptr;
};

TEST_F(MouseTest, ItPopsUpAfterHalfAMinuteToTwoOfRunningShiftAndGoesAgain) {
    hide();
    ASSERT_NE(mouse, nullptr);
    EXPECT_FALSE(mouse->visible);
    const Millis wait = mouse->showDelay;
    EXPECT_GE(wait, 30000);
    EXPECT_LE(wait, 120000);
    level->startStory();
    // The story lasts longer than the longest possible wait of 120000 ms, so a countdown that ran
    // on would bring the mouse out here.
    run(150000);
    EXPECT_FALSE(mouse->visible) << "not while a story holds the shift";
    EXPECT_EQ(mouse->showDelay, wait);
    level->endStory(false);
    run(wait - 200);
    EXPECT_FALSE(mouse->visible);
    ASSERT_TRUE(runUntil([&] { return mouse->showing && mouse->visible; }, 400));
    // The next wait is already drawn when the mouse pops up and must not shrink while it is out;
    // one frame of 16 ms is allowed for.
    const Millis next = mouse->showDelay;
    EXPECT_FALSE(runUntil([&] { return !mouse->visible; }, 4800)) << "it stays up for five seconds";
    EXPECT_TRUE(runUntil([&] { return !mouse->visible && !mouse->showing; }, 400));
    EXPECT_GE(mouse->showDelay, next - 16) << "the next wait begins once it has gone";
}

TEST_F(MouseTest, AHitScoresOnceAndTheMouseStaysAway) {
    // Equal bounds leave nothing to chance: the wait is 1000 ms.
    hide({{"minShowDelay", 1000}, {"maxShowDelay", 1000}});
    click("mouse");
    EXPECT_EQ(level->score, 0) << "a hidden mouse cannot be hit";
    ASSERT_TRUE(runUntil([&] { return mouse->visible; }, 1200));
    click("mouse");
    click("mouse");
    run(1000);
    EXPECT_EQ(level->score, 100);
    EXPECT_EQ(mice(), 1);
    EXPECT_TRUE(runUntil([&] { return !mouse->visible; }, 3000));
    EXPECT_FALSE(runUntil([&] { return mouse->visible; }, 600000)) << "no further pop-up in this level";
    EXPECT_EQ(level->score, 100);
}

TEST_F(MouseTest, ItNeverComesOutOnceTheShiftHasClosed) {
    hide({{"minShowDelay", 1000}, {"maxShowDelay", 1000}});
    level->shiftFinish();
    EXPECT_FALSE(runUntil([&] { return mouse->visible; }, 5000));
}

} // namespace
} // namespace crumb
