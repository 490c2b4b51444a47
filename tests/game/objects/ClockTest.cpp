/*
 * Tests the angles of a wall clock's hands, first through the pure calculation and then on real
 * nodes in a level. The time source handed to the engine reads the fixture's own time, so a test
 * moves the clock by assigning to that member and running a frame. The hands are separate objects
 * that the clock finds by name.
 */
#include "../shift/SmallRoom.h"

#include "game/objects/Clock.h"

namespace crumb {
namespace {

/// The small room with a clock on its wall; the device's time of day is the test's.
struct ClockTest : testing::SmallRoom {
    void hang(Record clock) {
        clock.set(Key("class"), "Clock");
        clock.set(Key("name"), "clock");
        objects = {clock, Record{{"class", "SpriteExt"}, {"name", "hour_hand"}},
                   Record{{"class", "SpriteExt"}, {"name", "minute_hand"}}};
        // The lambda reads the member at each call, so a later assignment to now takes effect
        // without another build.
        engine.setLocalTimeSource([this] { return now; });
        build();
        hourHand = level->getSpriteExt("hour_hand");
        minuteHand = level->getSpriteExt("minute_hand");
    }
    void frame() {
        engine.advanceTime(16);
        level->tick(16);
    }

    LocalTime now{15, 30};
    Node* hourHand = nullptr;
    Node* minuteHand = nullptr;
};

TEST_F(ClockTest, TheHandsShowTheTimeOfDayInTheClocksTimeZone) {
    struct Case {
        LocalTime time;
        double timeZone;
        double hour, minute;
    };
    // The hour hand turns 30 degrees an hour, the minute hand 6 a minute. 15:30 at -4 is 11.5
    // hours, so 345. 23:59 at +2 passes midnight and leaves 1.983 hours, so 59.5. 6:15 at -7.5 is
    // -1.25, which wraps to 10.75 and gives 322.5. The zone shifts the hour hand alone, even by
    // half an hour.
    const Case cases[] = {
        {{15, 30}, 0, 105, 180},  {{15, 30}, -4, 345, 180},   {{0, 0}, 0, 0, 0},
        {{23, 59}, 2, 59.5, 354}, {{6, 15}, -7.5, 322.5, 90},
    };
    for (const Case& c : cases) {
        const Clock::Angles a = Clock::anglesAt(c.time.hour, c.time.minute, c.timeZone);
        EXPECT_DOUBLE_EQ(a.hour, c.hour) << c.time.hour << ":" << c.time.minute << " " << c.timeZone;
        EXPECT_DOUBLE_EQ(a.minute, c.minute) << c.time.hour << ":" << c.time.minute << " " << c.timeZone;
    }
}

TEST_F(ClockTest, TheHandsTurnOnlyWhenTheMinuteChanges) {
    hang(Record{{"bigHand", "hour_hand"}, {"smallHand", "minute_hand"}, {"timeZone", -4}});
    frame();
    EXPECT_EQ(hourHand->rotation, 345) << "the big hand is the hour hand";
    EXPECT_EQ(minuteHand->rotation, 180);
    // The hands are turned away by hand, so a clock that set them again within the same minute
    // would show up as 345 and 180.
    hourHand->rotation = minuteHand->rotation = 0;
    frame();
    EXPECT_EQ(hourHand->rotation, 0) << "nothing turns within the minute";
    now = {15, 31};
    frame();
    EXPECT_EQ(hourHand->rotation, 345.5);
    EXPECT_EQ(minuteHand->rotation, 186);
}

TEST_F(ClockTest, AClockTurnsTheHandsThatItHas) {
    for (bool hourOnly : {true, false}) {
        // One of the two names matches no object. The clock must still turn the other hand, and
        // the unnamed one stays at 0.
        hang(hourOnly ? Record{{"bigHand", "hour_hand"}, {"smallHand", "no_such_hand"}}
                      : Record{{"bigHand", "no_such_hand"}, {"smallHand", "minute_hand"}});
        frame();
        EXPECT_EQ(hourHand->rotation, hourOnly ? 105 : 0) << hourOnly;
        EXPECT_EQ(minuteHand->rotation, hourOnly ? 0 : 180) << hourOnly;
    }
}

} // namespace
} // namespace crumb
