/*
 * Checks number helpers where plain C++ arithmetic would give another result or leave the range:
 * negative operands of a modulo, position 0 of a list, the sign of zero, bit numbers outside 1 to
 * 32. Refused arguments show as a ScriptError.
 */
#include <gtest/gtest.h>

#include <limits>

#include "framework/Numbers.h"

namespace crumb {

// Bits count from 1, so bit(n) is 1 shifted left by n - 1. The static_assert also requires that
// bit can run at compile time.
static_assert(bit(1) == 1 && bit(2) == 2 && bit(3) == 4 && bit(32) == 0x80000000u);

namespace {

TEST(NumbersTest, WholeNumbersAndNearEquality) {
    for (double v : {0.0, 3.0, -3.0, 1e15})
        EXPECT_TRUE(isInteger(v)) << v;
    for (double v : {0.5, -2.5, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(isInteger(v)) << v;
    EXPECT_TRUE(scalarEqual(1, 1.000009));
    EXPECT_FALSE(scalarEqual(1, 1.00002));
}

TEST(NumbersTest, ModTakesTheSignOfTheDivisor) {
    struct Case {
        double v, m, want;
    } cases[] = {{7, 3, 1}, {-1, 3, 2}, {-3, 3, 0}, {1, -3, -2}, {-7, -3, -1}, {5.5, 2, 1.5}, {-0.5, 2, 1.5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(mod(c.v, c.m), c.want) << c.v << " mod " << c.m;
}

TEST(NumbersTest, ArrayModWrapsIntoListPositions) {
    const auto list = Record::list({"a", "b", "c"});
    struct Case {
        double v, want;
    } cases[] = {{0, 3}, {1, 1}, {3, 3}, {4, 1}, {-1, 2}, {7, 1}};
    // Positions start at 1: in a list of 3, 4 wraps to 1, 0 to 3 and -1 to 2. The count and the
    // list itself must agree.
    for (const auto& c : cases) {
        EXPECT_EQ(arrayMod(c.v, 3), c.want) << c.v;
        EXPECT_EQ(arrayMod(c.v, *list), c.want) << c.v << " with a list";
    }
    EXPECT_THROW(arrayMod(1, Record{}), ScriptError);
}

TEST(NumbersTest, SignsAndBits) {
    EXPECT_EQ(sign(0), 1);
    EXPECT_EQ(sign(-0.1), -1);
    EXPECT_EQ(sign(2), 1);
    EXPECT_EQ(sign0(0), 0);
    EXPECT_EQ(sign0(-0.1), -1);
    EXPECT_EQ(sign0(2), 1);
    EXPECT_THROW(bit(0), ScriptError);
    EXPECT_THROW(bit(33), ScriptError);
}

} // namespace
} // namespace crumb
