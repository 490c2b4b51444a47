/*
 * Taps the decorations of grandma's day and checks the garland, which is decorations2: the floor
 * it is drawn at, and the arrows it sets on the others. The fixture builds the room with the
 * shift1_9 hooks and starts the event, so the tests need only taps and no frames.
 */
#include "SmallRoom.h"

#include "framework/Environment.h"
#include "game/events/Event.h"
#include "game/hints/HintManager.h"
#include "game/shifts/ShiftHooks.h"

namespace crumb {
namespace {

using testing::SmallRoom;

/// Grandma's day: the decorations to mend for the welcome party.
struct GrandmasDayTest : SmallRoom {
    void SetUp() override {
        registerShiftHooks(engine.env());
        // Decorations 1 and 2 are mended by two taps. The fourth needs ten, so the three taps of
        // the garland test leave it unmended.
        for (int n : {1, 2, 4}) // the room has no third decoration
            objects.push_back(Record{{"class", "FixableObject"},
                                     {"name", "decorations" + std::to_string(n)},
                                     {"x", 200.0 * n},
                                     {"y", 300},
                                     {"width", 80},
                                     {"height", 60},
                                     {"fixAmount", n == 4 ? 10 : 2}});
        objects.push_back(Record{{"class", "CruCharacter"}, {"name", "grandma"}, {"x", 300}, {"y", 650}});
        Record extra{{"heroId", "grandma"}};
        for (const char* h : {"onLevelInitialized", "onEventProgress", "onEventStepDone"})
            extra.set(Key(h), engine.env().findHook(std::string("shift1_9.") + h));
        extra.set("eventDesc", Record::make({{"class", "ClickFixEvent"}}));
        build(extra);
        // The event exists only once the level is built, so its start comes last.
        level->event()->call(Hook<void()>{"onStart"});
    }
    void tap(const char* name) { object(name)->call(Hook<bool()>{"onClick"}); }
    bool arrow(int n) const { return level->hintManager().hasArrow("AllDecorationsArrow" + std::to_string(n)); }
};

TEST_F(GrandmasDayTest, TheGarlandIsDrawnByHowFarItIsUpWhicheverDecorationIsTapped) {
    struct Case {
        int frame;
        double floor;
    };
    for (const Case c : {Case{0, -80}, Case{1, -36}, Case{2, -28}}) {
        // The garland's frame is set by hand and another decoration is tapped, so the floor can
        // only follow from the frame.
        object<Sprite>("decorations2")->frame = c.frame;
        tap("decorations4");
        // A floor that was never set reads as 0, which is none of the expected values, so it fails
        // too.
        EXPECT_EQ(object("decorations2")->floor.value_or(0), c.floor) << "frame " << c.frame;
    }
}

TEST_F(GrandmasDayTest, OnlyTheGarlandPointsToTheOtherDecorationsThatTheRoomHas) {
    tap("decorations1");
    tap("decorations1");
    EXPECT_FALSE(arrow(1) || arrow(4)) << "another decoration mended shows nothing";
    tap("decorations2");
    tap("decorations2");
    EXPECT_TRUE(arrow(1)) << "also on one already mended";
    EXPECT_FALSE(arrow(3)) << "the room lacks it";
    EXPECT_TRUE(arrow(4));
    EXPECT_TRUE(engine.errors().empty()) << engine.errors().front();
}

} // namespace
} // namespace crumb
