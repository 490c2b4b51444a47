#include <gtest/gtest.h>

#include "framework/Segment.h"

namespace crumb {
namespace {

TEST(SegmentTest, NearestPointIsAnEndBeyondItAndTheFootOfThePerpendicularBetween) {
    struct Case {
        Point p, a, b, at;
        double distance;
    };
    const Case cases[] = {
        {{50, 30}, {33, 14}, {67, 14}, {50, 14}, 16},        // above the middle: the foot
        {{-10, 14}, {2, 14}, {33, 14}, {2, 14}, 12},         // before the start
        {{200, 50}, {67, 14}, {93, 14}, {93, 14}, 112.8938}, // far past the end: the end, not beyond it
        {{0, 10}, {0, 0}, {10, 10}, {5, 5}, 7.0711},         // across a diagonal
        {{3, 4}, {0, 0}, {0, 0}, {0, 0}, 5},                 // a segment that is one point
    };
    for (const Case& c : cases) {
        const NearestPoint n = findNearestPoint(c.p, c.a, c.b);
        EXPECT_NEAR(n.at.x, c.at.x, 1e-9) << c.p.x << "," << c.p.y;
        EXPECT_NEAR(n.at.y, c.at.y, 1e-9) << c.p.x << "," << c.p.y;
        EXPECT_NEAR(n.distance, c.distance, 1e-3) << c.p.x << "," << c.p.y;
    }
}

} // namespace
} // namespace crumb
