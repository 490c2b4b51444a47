/*
 * Tests how a mover brakes and steps. reduceSpeed is checked on its own, then calcNewSpeedAndPos
 * for single steps, and last the same function fed its own result until the mover stops. Times are
 * in milliseconds while speeds and accelerations count per second, so braking at 100 for 100 ms
 * takes 10 off the speed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/Motion.h"

namespace crumb {
namespace {

TEST(MotionTest, BrakingNeverPassesThroughZero) {
    // The clamp works from both signs: 5 less 10 gives 0, not -5, and -50 becomes -40.
    struct Case {
        double time, speed, deceleration, want;
    } cases[] = {
        {100, 50, 100, 40}, {100, 5, 100, 0}, {100, 10, 100, 0}, {100, -50, 100, -40},
        {100, -5, 100, 0},  {0, 30, 100, 30}, {100, 0, 100, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(reduceSpeed(c.time, c.speed, c.deceleration), c.want)
            << c.speed << " braked by " << c.deceleration << " for " << c.time << " ms";
}

TEST(MotionTest, OneStep) {
    // A step changes the speed first and moves with the new one. In the first case 95 gains 10 in
    // 10 ms, is capped at 100 and moves 1. In the second, stopping from 100 takes 100 * 100 / (2 *
    // 1000) = 5, more than the 3 left, so it brakes to 90 and moves 0.9.
    const Drive drive{.maxSpeed = 100, .acceleration = 1000, .deceleration = 1000};
    struct Case {
        const char* name;
        double time;
        Movement now;
        double target;
        Drive drive;
        bool onlyBrake;
        Movement want;
    } cases[] = {
        {"speeds up towards the target, capped", 10, {0, 95}, 1000, drive, false, {1, 100}},
        {"brakes within the braking distance", 10, {0, 100}, 3, drive, false, {0.9, 90}},
        {"a step past the target ends on it at rest", 100, {0, 0}, 5, drive, false, {5, 0}},
        {"braking past the target ends on it too", 100, {0, 200}, 10, drive, false, {10, 0}},
        {"only braking, far from the target",
         100,
         {0, 50},
         1000,
         Drive{.maxSpeed = 100, .acceleration = 1000, .deceleration = 100},
         true,
         {4, 40}},
        {"turns back towards a target behind", 10, {10, 0}, 0, drive, false, {9.9, -10}},
        {"keeps its speed when it may not turn",
         10,
         {10, 0},
         0,
         Drive{.maxSpeed = 100, .acceleration = 1000, .deceleration = 1000, .allowMovingBack = false},
         false,
         {10, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Movement got = calcNewSpeedAndPos(c.time, c.now, c.target, c.drive, c.onlyBrake);
        EXPECT_DOUBLE_EQ(got.position, c.want.position);
        EXPECT_DOUBLE_EQ(got.speed, c.want.speed);
    }
}

// A mover run frame by frame reaches its target from either side, never overshoots and comes to rest on it.
TEST(MotionTest, RunToTheTargetEndsOnItAtRest) {
    const Drive drive{.maxSpeed = 300, .acceleration = 800, .deceleration = 1200};
    for (double target : {500.0, -500.0}) {
        Movement m{0, 0};
        int frames = 0;
        // Exact comparison works because a step that would pass the target is set on it at speed
        // 0. The cap of 1000 frames ends the loop if that breaks.
        while ((m.position != target || m.speed != 0) && frames < 1000) {
            m = calcNewSpeedAndPos(16, m, target, drive);
            ASSERT_LE(std::abs(m.position), std::abs(target)) << "frame " << frames;
            ++frames;
        }
        EXPECT_EQ(m.position, target);
        EXPECT_EQ(m.speed, 0);
        EXPECT_LT(frames, 300);
    }
}

} // namespace
} // namespace crumb
