/*
 * Checks the small numeric helpers behind animations: easing curves chosen by name, interpolation
 * and its inverse, and clamping. Each test runs a few values, including the edge cases that
 * callers may pass in.
 */
#include <gtest/gtest.h>

#include "framework/Curves.h"

namespace crumb {
namespace {

TEST(CurvesTest, EachEaseNameSelectsItsCurve) {
    struct Case {
        const char* name;
        double at25, at50, at75;
    } cases[] = {
        {"", 0.25, 0.5, 0.75},
        {"bounce", 0.25, 0.5, 0.75},
        {"easeInOut", 0.15625, 0.5, 0.84375},
        {"easeIn", 0.0625, 0.25, 0.5625},
        {"easeOut", 0.4375, 0.75, 0.9375},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ease ease = easeNamed(c.name);
        EXPECT_DOUBLE_EQ(eased(ease, 0), 0);
        // At 0.25 easeIn gives 0.25² = 0.0625, easeOut gives 1 - 0.75² = 0.4375, and easeInOut
        // gives 3·0.25² - 2·0.25³ = 0.15625.
        EXPECT_DOUBLE_EQ(eased(ease, 0.25), c.at25);
        EXPECT_DOUBLE_EQ(eased(ease, 0.5), c.at50);
        EXPECT_DOUBLE_EQ(eased(ease, 0.75), c.at75);
        EXPECT_DOUBLE_EQ(eased(ease, 1), 1);
    }
}

TEST(CurvesTest, InterpolationAndItsInverse) {
    EXPECT_DOUBLE_EQ(lerp(0, 10, 20), 10);
    EXPECT_DOUBLE_EQ(lerp(1, 10, 20), 20);
    EXPECT_DOUBLE_EQ(lerp(0.25, 10, 20), 12.5);
    EXPECT_DOUBLE_EQ(lerp(1.5, 10, 20), 25) << "fractions beyond 1 extrapolate";
    EXPECT_DOUBLE_EQ(invLerp(12.5, 10, 20), 0.25);
    // Descending ends work as well: (15 - 20) / (10 - 20) = 0.5.
    EXPECT_DOUBLE_EQ(invLerp(15, 20, 10), 0.5);
    for (double v : {-3.0, 4.0, 1e9})
        EXPECT_EQ(invLerp(v, 4, 4), 0) << "equal ends give 0, not a division by zero";
}

TEST(CurvesTest, ClampHoldsEvenWithEndsTheWrongWayRound) {
    struct Case {
        double v, min, max, want;
    } cases[] = {
        {5, 0, 3, 3}, {-1, 0, 3, 0}, {2, 0, 3, 2}, {0, 0, 3, 0},
        {3, 0, 3, 3}, {1, 5, 2, 5},  {5, 5, 2, 5}, {6, 5, 2, 2}, // min above max: min at or below it, else max
    };
    for (const auto& c : cases)
        EXPECT_EQ(clamp(c.v, c.min, c.max), c.want) << c.v << " in " << c.min << ".." << c.max;
}

} // namespace
} // namespace crumb
