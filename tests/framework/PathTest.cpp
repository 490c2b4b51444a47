/*
 * Tests measuring a path, finding the point that a travelled distance leads to, smoothing, and
 * reading points from records. A path point may carry the length of the segment that starts at it.
 * pathLength fills that in, and both it and positionAlong trust a length already there, so moving
 * points after measuring would leave old lengths in use.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/Path.h"
#include "framework/ScriptError.h"

namespace crumb {
namespace {

// Leaves every distance unset, so that a test can see whether the code it calls stores one.
Path path(std::initializer_list<Point> points) {
    Path p;
    for (Point q : points)
        p.push_back({q.x, q.y, std::nullopt});
    return p;
}

TEST(PathTest, DistancesAndStoredSegmentLengths) {
    EXPECT_EQ(distance({0, 0}, {3, 4}), 5);
    EXPECT_EQ(distanceSquared({1, 1}, {4, 5}), 25);

    Path p = path({{0, 0}, {3, 4}, {3, 10}});
    EXPECT_EQ(pathLength(p), 11);
    EXPECT_EQ(p[0].distance, 5);
    EXPECT_EQ(p[1].distance, 6);
    EXPECT_FALSE(p[2].distance) << "the last point starts no segment";

    // A stored length is used as it is, by both the length and the walk along the path.
    p[0].distance = 100;
    // The stored 100 plus 6 makes 106. 50 is half of the stored 100, hence the middle of the first
    // segment, (1.5, 2).
    EXPECT_EQ(pathLength(p), 106);
    EXPECT_EQ(positionAlong(p, 50), (Point{1.5, 2}));
}

TEST(PathTest, PositionAlong) {
    const Path corner = path({{0, 0}, {10, 0}, {10, 10}});
    // Dividing by this segment's length would give 0 / 0, so it has to be stepped over: 1
    // travelled ends 1 into the second segment, at x = 3.
    const Path repeated = path({{2, 2}, {2, 2}, {4, 2}}); // a segment of length 0
    const Path single = path({{7, 8}});
    struct Case {
        const char* name;
        const Path& path;
        double travelled;
        Point want;
    } cases[] = {
        {"start", corner, 0, {0, 0}},
        {"within the first segment", corner, 5, {5, 0}},
        {"at the corner", corner, 10, {10, 0}},
        {"within the second segment", corner, 15, {10, 5}},
        {"at the end", corner, 20, {10, 10}},
        {"beyond the end", corner, 99, {10, 10}},
        {"start of a segment of length 0", repeated, 0, {2, 2}},
        {"after a segment of length 0", repeated, 1, {3, 2}},
        {"a path of one point", single, 3, {7, 8}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(positionAlong(c.path, c.travelled), c.want) << c.name;
    EXPECT_THROW(positionAlong(Path{}, 0), ScriptError);
}

TEST(PathTest, SmoothenedPassesThroughEveryPoint) {
    const Path corner = path({{0, 0}, {4, 0}, {4, 4}});
    const Path smooth = smoothened(corner, 4);
    // Each of the 2 segments gives 4 points and the last point closes the curve, 2 * 4 + 1 = 9, so
    // original point i sits at index 4 * i.
    ASSERT_EQ(smooth.size(), 9u);
    EXPECT_EQ(smooth[0].point(), corner[0].point());
    EXPECT_EQ(smooth[4].point(), corner[1].point());
    EXPECT_EQ(smooth[8].point(), corner[2].point());
    // Halfway along the first segment the curve bends away from the second segment's direction.
    EXPECT_DOUBLE_EQ(smooth[2].x, 2);
    EXPECT_DOUBLE_EQ(smooth[2].y, -0.5);
    for (const auto& p : smooth)
        EXPECT_FALSE(p.distance);

    const Path same = smoothened(corner, 1);
    ASSERT_EQ(same.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(same[i].point(), corner[i].point());

    // One point makes no segment, so nothing comes back, not even that point.
    EXPECT_TRUE(smoothened(path({{1, 1}}), 4).empty());
    EXPECT_THROW(smoothened(corner, 0), ScriptError);
}

TEST(PathTest, PointsFromRecords) {
    struct Case {
        const char* name;
        Record r;
        Point want;
    } cases[] = {
        {"named", Record{{"x", 1}, {"y", 2}}, {1, 2}},
        {"numbered", *Record::list({3, 4}), {3, 4}},
        {"names win", Record{{"x", 5}, {1, 9}, {2, 8}}, {5, 8}},
        {"missing parts", Record{{"y", 6}}, {0, 6}},
        {"not numbers", Record{{"x", "left"}, {"y", true}}, {0, 0}},
    };
    // Each coordinate is looked up for itself: with x named and y only at position 2, the result
    // is {5, 8}. What is missing or not a number counts as 0.
    for (const auto& c : cases)
        EXPECT_EQ(toPoint(c.r), c.want) << c.name;

    const Value v = toValue(Point{1.5, -2});
    EXPECT_EQ(v.record()->get(Key("x")), Value(1.5));
    EXPECT_EQ(fromValue<Point>(v), (Point{1.5, -2}));
    EXPECT_EQ(fromValue<Point>(Value(3)), (Point{}));
}

} // namespace
} // namespace crumb
