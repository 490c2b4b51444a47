/*
 * Sends a WalkPath along short hand-made paths in frames of fixed length and checks where it
 * stands, which way it faces and how long it takes. The walker keeps its progress from one advance
 * to the next, so the steps inside a test depend on their order. Lengths and speeds are chosen so
 * that the expected figures can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RoomFixtures.h"
#include "game/level/WalkPath.h"

namespace crumb {
namespace {

using testing::walk;

/// Advances in frames of `frame` ms until the walker arrives; gives the time it took, or -1 after a minute.
Millis timeToArrive(WalkPath& w, Millis frame = 16) {
    Millis t = 0;
    // The minute is simulated time: a walker that never arrives ends the loop and gives -1 instead
    // of hanging the run. The result is a whole number of frames, counted from this call and not
    // from the start of the walk.
    while (!w.arrived() && t < 60000) {
        w.advance(frame);
        t += frame;
    }
    return w.arrived() ? t : -1;
}

TEST(WalkPathTest, AWalkerCoversItsSpeedEverySecond) {
    WalkPath w(walk({{0, 0}, {292, 0}}), {292});
    EXPECT_EQ(w.length(), 292);
    // 62 frames of 16 ms are 992 ms, just short of the second the way takes. The next frame
    // reaches 1008 ms and has to stop at the end point.
    for (int i = 0; i < 62; ++i)
        w.advance(16);
    EXPECT_FALSE(w.arrived());
    EXPECT_NEAR(w.position().x, 292 * 0.992, 1e-9);
    EXPECT_NEAR(w.walked(), 292 * 0.992, 1e-9);
    w.advance(16);
    EXPECT_TRUE(w.arrived()) << "in the frame that passes one second";
    EXPECT_EQ(w.position(), (Point{292, 0}));
    EXPECT_EQ(w.walked(), 292);
    w.advance(16);
    EXPECT_EQ(w.position(), (Point{292, 0})) << "and stays";

    WalkPath once(walk({{0, 0}, {100, 0}, {100, 100}, {0, 100}}), {100});
    once.advance(10000);
    EXPECT_TRUE(once.arrived()) << "a long frame walks the whole way";
    EXPECT_EQ(once.position(), (Point{0, 100}));
}

TEST(WalkPathTest, TheWayOnRoundABendAndItsHeadings) {
    WalkPath w(walk({{0, 0}, {100, 0}, {100, 100}}), {100});
    EXPECT_EQ(w.heading(), Heading::Right) << "before the first step";
    w.advance(500);
    EXPECT_EQ(w.position(), (Point{50, 0}));
    // 1000 ms at a speed of 100 are 100 units: 50 to the bend and 50 down from it. The 50 still to
    // go are the 500 ms expected below.
    w.advance(1000);
    EXPECT_EQ(w.position(), (Point{100, 50})) << "the time left at the bend walks on round it";
    EXPECT_EQ(w.heading(), Heading::Down);
    EXPECT_EQ(timeToArrive(w, 100), 500);
    EXPECT_EQ(w.heading(), Heading::Down) << "the last leg's, once arrived";
}

TEST(WalkPathTest, HeadingsOfMoves) {
    struct Case {
        Point move;
        Heading heading;
        const char* name;
    } cases[] = {
        {{1, 0}, Heading::Right, "right"}, {{-1, 0}, Heading::Left, "left"},   {{0, 1}, Heading::Down, "down"},
        {{0, -1}, Heading::Up, "up"},      {{3, -3}, Heading::Right, "right"}, {{-3, 4}, Heading::Down, "down"},
        {{-2, -1}, Heading::Left, "left"}, {{1, -12}, Heading::Up, "up"},
    };
    // The longer axis decides the heading, and a tie such as (3, -3) goes sideways.
    for (const Case& c : cases) {
        EXPECT_EQ(headingOf(c.move), c.heading) << c.move.x << ", " << c.move.y;
        EXPECT_EQ(headingName(c.heading), c.name);
    }
}

TEST(WalkPathTest, UpAndDownTheFloorIsSlowerByTheVerticalFactor) {
    // A move down the floor counts as its length divided by 0.5. The slanting leg is then
    // hypot(30, 80), about 85.4 units or 854 ms, which frames of 10 ms round up to 860.
    const Gait gait{100, 0.5};
    struct Case {
        const char* what;
        Path path;
        Millis time;
    } cases[] = {
        {"sideways", walk({{0, 0}, {100, 0}}), 1000},
        {"down", walk({{0, 0}, {0, 100}}), 2000},
        {"up", walk({{0, 100}, {0, 0}}), 2000},
        {"slanting: 30 sideways and 40 down are 30 and 80 of floor", walk({{0, 0}, {30, 40}}), 860},
    };
    for (Case& c : cases) {
        WalkPath w(c.path, gait);
        EXPECT_EQ(timeToArrive(w, 10), c.time) << c.what;
    }
}

TEST(WalkPathTest, WalkFramesFollowTheDistanceWalkedOnEachAxis) {
    // One walk frame is 20 units sideways or 12 up or down, so 50 sideways give 50 / 20 = 2.5.
    const Gait gait{200, 1, 20, 12};
    WalkPath w(walk({{0, 0}, {100, 0}, {100, 60}, {70, 20}}), gait);
    w.advance(250);
    EXPECT_DOUBLE_EQ(w.walkFrames(), 2.5) << "50 sideways";
    w.advance(250);
    EXPECT_DOUBLE_EQ(w.walkFrames(), 5);
    w.advance(300);
    EXPECT_DOUBLE_EQ(w.walkFrames(), 10) << "and 60 down";
    timeToArrive(w);
    EXPECT_DOUBLE_EQ(w.walkFrames(), 10 + std::hypot(30.0 / 20, 40.0 / 12)) << "a slanting leg mixes both";
}

TEST(WalkPathTest, WalksWithoutLengthEndAtOnce) {
    for (const Path& p : {walk({{5, 5}}), walk({{5, 5}, {5, 5}})}) {
        WalkPath w(p, {100});
        EXPECT_TRUE(w.arrived());
        EXPECT_FALSE(w.heading());
        EXPECT_EQ(w.position(), (Point{5, 5}));
    }
    WalkPath repeated(walk({{0, 0}, {10, 0}, {10, 0}, {10, 10}}), {100});
    EXPECT_EQ(timeToArrive(repeated, 10), 200) << "a repeated point holds nobody up";

    // Unlike the walks above, this one still has a way to go, so it must not count as arrived.
    WalkPath still(walk({{0, 0}, {10, 0}}), {0});
    still.advance(1000);
    EXPECT_EQ(still.position(), (Point{0, 0})) << "a speed of 0 stands still";
    EXPECT_FALSE(still.arrived());
}

} // namespace
} // namespace crumb
