/*
 * Checks how PathShaper softens a found walk in two ways that are switched separately: slanting
 * shifts a bend so that a leg nearly along an axis gets a slope, and rounding replaces a bend by
 * points on an arc. Hand-made walks on an empty floor are compared with worked-out points; walks
 * from PathFinder are shaped and then sampled for the true clearance from furniture. Start and
 * goal keep their places, and so do legs that lead into or out of furniture. The settings are also
 * read from script records.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "RoomFixtures.h"
#include "framework/Environment.h"
#include "game/level/PathFinder.h"
#include "game/level/PathShaper.h"

namespace crumb {
namespace {

using testing::pointsOf;
using testing::walk;

constexpr double kPi = std::numbers::pi;

// With slanting off the bends stay where the walk has them, so the arcs can be worked out from the
// given points alone.
PathSettings roundingOnly() {
    PathSettings s;
    s.doSlanting = false;
    return s;
}

PathSettings slantingOnly() {
    PathSettings s;
    s.doRounding = false;
    return s;
}

// There is no furniture here, so the shape depends only on the walk and the settings.
const FloorPlan openFloor{Rect{0, 0, 600, 400}};

void expectNear(Point actual, Point expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
}

TEST(PathShaperTest, ABendBecomesAnArcOfTheRadiusWithEvenSteps) {
    const PathShaper shaper(openFloor, roundingOnly());
    struct Case {
        const char* what;
        double turn; // the bend, in radians
        // The turn divided by pi / 8, rounded up: pi / 3 gives 2.67 and so three steps, 0.2 gives
        // 0.51 and so one.
        std::size_t steps;
    } cases[] = {
        {"a right angle, four steps of an eighth of pi", kPi / 2, 4},
        {"a third of pi: three steps of a ninth", kPi / 3, 3},
        {"a slight bend: one step", 0.2, 1},
    };
    for (const Case& c : cases) {
        // Along x to (300, 100), then turning towards +y by the angle.
        const Point bend{300, 100};
        const Point out{std::cos(c.turn), std::sin(c.turn)};
        const std::vector<Point> shaped = pointsOf(shaper.shaped(walk({{100, 100}, bend, bend + out * 200})));
        // The bend itself is dropped. An arc of n steps has n + 1 points, and start and goal make
        // it n + 3.
        ASSERT_EQ(shaped.size(), c.steps + 3) << c.what;
        // The arc touches each leg at radius * tan(turn / 2) from the bend: 30 for a right angle,
        // about 17.3 for a third of pi. Its centre lies 30 straight beside the first touching
        // point, on the side the walk turns to.
        const double tangent = 30 * std::tan(c.turn / 2);
        expectNear(shaped[1], {300 - tangent, 100}, c.what);
        expectNear(shaped[c.steps + 1], bend + out * tangent, c.what);
        const Point centre{300 - tangent, 130};
        for (std::size_t i = 1; i <= c.steps + 1; ++i)
            EXPECT_NEAR(distance(shaped[i], centre), 30, 1e-9) << c.what << ", point " << i;
        for (std::size_t i = 1; i <= c.steps; ++i) {
            // A step of angle a on a circle of radius 30 has a chord of 2 * 30 * sin(a / 2); this
            // solves it for a.
            const double angle = 2 * std::asin(distance(shaped[i], shaped[i + 1]) / 60);
            EXPECT_NEAR(angle, c.turn / double(c.steps), 1e-9) << c.what << ", step " << i;
            EXPECT_LE(angle, kPi / 8 + 1e-9) << c.what;
        }
        EXPECT_EQ(shaped.front(), (Point{100, 100}));
        EXPECT_EQ(shaped.back(), bend + out * 200) << c.what;
    }
}

TEST(PathShaperTest, ShortLegsShrinkTheRadius) {
    const PathShaper shaper(openFloor, roundingOnly());
    // The first leg, from the start, may be taken whole: a radius of 20 for a right angle.
    const std::vector<Point> first = pointsOf(shaper.shaped(walk({{100, 100}, {120, 100}, {120, 300}})));
    // A right angle needs as much leg as its radius, so 20 of leg gives a radius of 20 about (100,
    // 120). The arc's first point is the start itself and is not repeated: five arc points and the
    // goal.
    ASSERT_EQ(first.size(), 6u) << "the arc starts at the start";
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(distance(first[i], {100, 120}), 20, 1e-9) << "point " << i;
    expectNear(first[4], {120, 120}, "the arc's end");
    // A leg of 40 between two bends gives each of them half: two arcs of 20 that meet in its middle.
    const std::vector<Point> zigzag = pointsOf(shaper.shaped(walk({{0, 100}, {200, 100}, {200, 140}, {400, 140}})));
    // Start and goal, two arcs of five points each, less the one they share at (200, 120). The
    // first arc is therefore points 1 to 5 and the second 5 to 9.
    ASSERT_EQ(zigzag.size(), 2u + 4 + 1 + 4 + 1 - 1);
    expectNear(zigzag[1], {180, 100}, "first arc's start");
    expectNear(zigzag[5], {200, 120}, "where the arcs meet");
    expectNear(zigzag[9], {220, 140}, "second arc's end");
}

TEST(PathShaperTest, NearlyStraightLegsAreSlanted) {
    const PathShaper shaper(openFloor, slantingOnly());
    // A leg of 200 at a slope of 1 in 12 would shift its bend by 16.7, but a point may move by 12
    // at most; a leg of 60 gives 5. At (160, 106) the first leg already rises 1 in 10, so the
    // second, 194 long and upright, shifts the bend sideways by the full 12 to x 148. A bend
    // already shifted for its first leg is not shifted again for its second.
    struct Case {
        const char* what;
        Path walk;
        std::vector<Point> shaped;
    } cases[] = {
        {"along x: the bend moves into itself by the most a point may",
         walk({{100, 100}, {300, 100}, {300, 300}}),
         {{100, 100}, {300, 112}, {300, 300}}},
        {"a short leg to a slope of 1 in 12",
         walk({{100, 100}, {160, 100}, {160, 300}}),
         {{100, 100}, {160, 105}, {160, 300}}},
        {"nearly along x, drifting the other way",
         walk({{100, 100}, {160, 98}, {160, 300}}),
         {{100, 100}, {160, 105}, {160, 300}}},
        {"steep enough already", walk({{100, 100}, {160, 106}, {300, 300}}), {{100, 100}, {160, 106}, {300, 300}}},
        {"too far off the axis to count as along it",
         walk({{100, 100}, {400, 111}, {300, 300}}),
         {{100, 100}, {400, 111}, {300, 300}}},
        {"the second leg moves the bend when the first could not",
         walk({{100, 100}, {160, 106}, {160, 300}}),
         {{100, 100}, {148, 106}, {160, 300}}},
        {"a leg from the start to the goal stays", walk({{100, 100}, {300, 100}}), {{100, 100}, {300, 100}}},
    };
    for (const Case& c : cases) {
        const std::vector<Point> shaped = pointsOf(shaper.shaped(c.walk));
        // The sizes must agree before the loop, which indexes the expected points by the shaped
        // ones.
        ASSERT_EQ(shaped.size(), c.shaped.size()) << c.what;
        for (std::size_t i = 0; i < shaped.size(); ++i)
            expectNear(shaped[i], c.shaped[i], c.what);
    }
}

TEST(PathShaperTest, BesideFurnitureAPointSlantsAwayFromIt) {
    // The table's grown rectangle covers 188 to 312 by 108 to 232; the walk goes along its top and down its right.
    FloorPlan plan(Rect{0, 0, 600, 400});
    plan.setFootprint("table", {200, 120, 100, 100});
    const PathShaper shaper(plan, slantingOnly());
    const std::vector<Point> shaped = pointsOf(shaper.shaped(walk({{100, 108}, {312, 108}, {312, 300}})));
    // On an open floor the bend would move into itself, to y 120, which is inside the grown table.
    // It goes the other way instead: 212 / 12 is over 17, so by the limit of 12, from 108 to 96.
    EXPECT_EQ(shaped, (std::vector<Point>{{100, 108}, {312, 96}, {312, 300}})) << "up, not into the table";
}

TEST(PathShaperTest, SettingsOffLeaveTheWalkAsFound) {
    PathSettings off;
    off.doSlanting = off.doRounding = false;
    const PathShaper shaper(openFloor, off);
    const Path found = walk({{100, 100}, {300, 100}, {300, 300}});
    EXPECT_EQ(pointsOf(shaper.shaped(found)), pointsOf(found));
}

TEST(PathShaperTest, RoundFurnitureTheCurvesKeepTheClearance) {
    FloorPlan plan(Rect{0, 0, 600, 400});
    plan.setFootprint("table", {250, 150, 100, 100});
    PathFinder finder(plan);
    const PathShaper shaper(plan, PathSettings{});
    const Path found = finder.find({200, 200}, {400, 200});
    const Path shaped = shaper.shaped(found);
    // As found, each corner turns by about 58 degrees, which takes three steps of at most 22.5:
    // four points in place of one. More than four extra points therefore need both corners.
    EXPECT_GT(shaped.size(), found.size() + 4) << "both corners are rounded";
    // An arc may cut across a grown corner as long as it stays 12 from the table's own corner. The
    // legs are therefore tested by true clearance and not against the grown rectangles.
    for (std::size_t i = 0; i + 1 < shaped.size(); ++i)
        testing::expectLegKeepsClearance(plan, shaped[i].point(), shaped[i + 1].point());
}

TEST(PathShaperTest, LegsIntoAndOutOfFurnitureStayAsFound) {
    FloorPlan plan(Rect{0, 0, 600, 400});
    plan.setFootprint("table", {250, 150, 100, 100});
    PathFinder finder(plan);
    const PathShaper shaper(plan, PathSettings{});
    // Up from a chair at the table's bottom edge, and round it to the chair at its top edge.
    const Path found = finder.find({300, 240}, {300, 160});
    const std::vector<Point> raw = pointsOf(found);
    const std::vector<Point> shaped = pointsOf(shaper.shaped(found));
    ASSERT_GE(raw.size(), 4u);
    ASSERT_GT(shaped.size(), raw.size()) << "the corners between are rounded";
    // The two points at each end must come back unchanged. The turns at (300, 262) and (300, 138)
    // are bends too, but each has a leg that cannot keep the clearance on one side, so they are
    // neither shifted nor rounded.
    EXPECT_EQ(shaped[0], raw[0]);
    EXPECT_EQ(shaped[1], raw[1]);
    EXPECT_EQ(shaped[shaped.size() - 2], raw[raw.size() - 2]);
    EXPECT_EQ(shaped.back(), raw.back());
}

TEST(PathShaperTest, ShapedWalksInStrewnRoomsKeepTheClearance) {
    int legs = 0;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const FloorPlan plan = testing::strewnRoom(seed);
        PathFinder finder(plan);
        const PathShaper shaper(plan, PathSettings{});
        Random random(seed * 7);
        for (int i = 0; i < 30; ++i) {
            // Any two points, in furniture or not.
            const Point from{random.fraction() * 800, random.fraction() * 600};
            const Point to{random.fraction() * 800, random.fraction() * 600};
            const Path found = finder.find(from, to);
            const std::vector<Point> raw = pointsOf(found);
            // Tells a leg that was already too near to furniture in the found walk, such as one
            // into furniture or to a goal that cannot be reached. The points must match exactly,
            // so such a leg is excused only when the shaper passed it on untouched; a changed one
            // is tested like the rest.
            auto forced = [&](Point a, Point b) {
                for (std::size_t k = 0; k + 1 < raw.size(); ++k)
                    if (raw[k] == a && raw[k + 1] == b && !plan.keepsClear(a, b))
                        return true;
                return false;
            };
            const std::vector<Point> shaped = pointsOf(shaper.shaped(found));
            ASSERT_EQ(shaped.front(), from);
            ASSERT_EQ(shaped.back(), to);
            for (std::size_t k = 0; k + 1 < shaped.size(); ++k) {
                if (forced(shaped[k], shaped[k + 1]))
                    continue;
                testing::expectLegKeepsClearance(plan, shaped[k], shaped[k + 1]);
                ++legs;
            }
        }
    }
    // Counts the legs really tested, so that the test cannot pass by excusing nearly everything.
    EXPECT_GT(legs, 500);
}

TEST(PathShaperTest, TheGameConstantsAreTheDefaults) {
    RecordingLog log;
    Environment env(log, {CRUMBELLA_DATA, "English", true});
    env.dofile("script/Constants", true);
    const Record* record = env.global("pathSettings").record();
    // The record is a pointer that is followed next, so a script without these settings must stop
    // the test here.
    ASSERT_TRUE(record);
    // The same defaults stand in the script and in PathSettings, and a change to one has to be
    // made in the other. The angle alone is compared with a little room for rounding.
    const PathSettings s = PathSettings::from(*record), defaults;
    EXPECT_EQ(s.doSlanting, defaults.doSlanting);
    EXPECT_EQ(s.maxAxisDelta, defaults.maxAxisDelta);
    EXPECT_EQ(s.maxPointDelta, defaults.maxPointDelta);
    EXPECT_EQ(s.maxSlope, defaults.maxSlope);
    EXPECT_EQ(s.doRounding, defaults.doRounding);
    EXPECT_EQ(s.roundingRadius, defaults.roundingRadius);
    EXPECT_DOUBLE_EQ(s.anglePerArcPoint, defaults.anglePerArcPoint);
}

TEST(PathShaperTest, SettingsAreReadFromARecord) {
    const RecordPtr record = Record::make({{"doSlanting", false},
                                           {"maxAxisDelta", 5},
                                           {"maxPointDelta", 6},
                                           {"maxSlope", 0.25},
                                           {"doRounding", false},
                                           {"roundingRadius", 40},
                                           {"anglePerArcPoint", 0.5}});
    const PathSettings s = PathSettings::from(*record);
    EXPECT_FALSE(s.doSlanting);
    EXPECT_EQ(s.maxAxisDelta, 5);
    EXPECT_EQ(s.maxPointDelta, 6);
    EXPECT_EQ(s.maxSlope, 0.25);
    EXPECT_FALSE(s.doRounding);
    EXPECT_EQ(s.roundingRadius, 40);
    EXPECT_EQ(s.anglePerArcPoint, 0.5);

    // The fields missing from the record keep their defaults as well, which the check of
    // doSlanting shows.
    const PathSettings kept = PathSettings::from(*Record::make({{"roundingRadius", "wide"}}));
    EXPECT_EQ(kept.roundingRadius, 30) << "a value of the wrong kind keeps the default";
    EXPECT_TRUE(kept.doSlanting);
}

} // namespace
} // namespace crumb
