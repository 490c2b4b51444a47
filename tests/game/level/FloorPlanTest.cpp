/*
 * Checks which points of a room a walker may stand on and how points and straight walks are judged
 * against furniture. The tests set named footprints or blocked ground on a plan and then question
 * it. Two measures are at work: isWalkable and nearestWalkable go by rectangles grown by 12 on
 * every side, while keepsClear goes by the true distance. A walk can therefore keep clear and
 * still pass over a point that is not walkable.
 */
#include <gtest/gtest.h>

#include "game/level/FloorPlan.h"

namespace crumb {
namespace {

// A table of 100 by 50 at (100, 100); grown by the clearance it covers 88 to 212 by 88 to 162.
FloorPlan roomWithTable() {
    FloorPlan plan(Rect{0, 0, 400, 300});
    plan.setFootprint("table", {100, 100, 100, 50});
    return plan;
}

TEST(FloorPlanTest, WalkersKeepTheClearanceFromFurnitureAndStayOnTheArea) {
    FloorPlan plan = roomWithTable();
    // The block grows by the same 12 and covers 288 to 412 by -12 to 52, so y 45 is refused
    // beneath it while y 52, on the grown edge, is floor.
    plan.block({300, 0, 100, 40});
    struct Case {
        Point p;
        bool walkable;
    } cases[] = {
        {{150, 125}, false},                    // on the table
        {{95, 125}, false},                     // nearer than the clearance
        {{150, 155}, false}, {{88, 125}, true}, // exactly the clearance away: the edge of the grown table
        {{150, 162}, true},  {{88, 88}, true},   {{80, 125}, true}, {{350, 45}, false}, // by the blocked ground
        {{350, 52}, true},   {{0, 300}, true},                                          // the area's edges are floor
        {{-1, 10}, false},   {{10, 301}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plan.isWalkable(c.p), c.walkable) << c.p.x << ", " << c.p.y;
}

TEST(FloorPlanTest, TheRoomReachesPastTheSidesForDoorsAndStopsAtTheBar) {
    const FloorPlan plan;
    EXPECT_TRUE(plan.isWalkable({-60, 420})) << "an entrance just off the screen";
    EXPECT_TRUE(plan.isWalkable({1084, 460}));
    EXPECT_TRUE(plan.isWalkable({352, 671}));
    EXPECT_FALSE(plan.isWalkable({800, -10})) << "above the screen";
    EXPECT_FALSE(plan.isWalkable({500, 720})) << "behind the head-up bar";
}

TEST(FloorPlanTest, FootprintsComeMoveAndGo) {
    FloorPlan plan(Rect{0, 0, 400, 300});
    auto revision = plan.revision();
    // Each call takes up the revision it sees, so it answers for the steps since the call before.
    // A step without its own call would be counted in with the next one.
    auto changed = [&] {
        const bool c = plan.revision() != revision;
        revision = plan.revision();
        return c;
    };
    plan.setFootprint("bike", {100, 100, 40, 20});
    EXPECT_TRUE(changed());
    EXPECT_FALSE(plan.isWalkable({120, 110}));
    plan.setFootprint("bike", {100, 100, 40, 20});
    EXPECT_FALSE(changed()) << "the same footprint again changes nothing";

    // The grown rectangle moves from 88 to 152 across to 188 to 252, which frees (120, 110) and
    // takes (220, 110). The size of 1 below shows that a known name is replaced, not added a
    // second time.
    plan.setFootprint("bike", {200, 100, 40, 20});
    EXPECT_TRUE(changed());
    EXPECT_TRUE(plan.isWalkable({120, 110}));
    EXPECT_FALSE(plan.isWalkable({220, 110}));
    ASSERT_EQ(plan.furniture().size(), 1u);

    plan.setFootprint("crate", {10, 10, 20, 20});
    plan.removeFootprint("bike");
    EXPECT_TRUE(changed());
    EXPECT_TRUE(plan.isWalkable({220, 110}));
    EXPECT_FALSE(plan.isWalkable({20, 20}));
    plan.removeFootprint("bike");
    EXPECT_FALSE(changed()) << "removing what is gone";

    plan.setFootprint("crate", {});
    EXPECT_TRUE(changed()) << "an empty footprint takes the object off the floor";
    EXPECT_TRUE(plan.isWalkable({20, 20}));
    EXPECT_TRUE(plan.furniture().empty());
}

TEST(FloorPlanTest, NearestWalkablePoint) {
    FloorPlan plan = roomWithTable();
    // Beside the table another one that its grown rectangle overlaps, and a shelf over its top right corner.
    plan.setFootprint("second", {200, 100, 100, 50});
    plan.setFootprint("shelf", {180, 60, 100, 20});
    // At (205, 140) the first table's right edge is 7 away but inside the second one's 188 to 312,
    // and the second's left edge, 17 away, is inside the first. The bottom edge, 22 away, is the
    // nearest that is free. From (172, 95) the top edge is 7 away but under the shelf's 168 to 292
    // by 48 to 92, so the corner (168, 88), about 8.1 away, wins.
    struct Case {
        const char* what;
        Point p, nearest;
    } cases[] = {
        {"walkable already", {50, 50}, {50, 50}},
        {"on the table, near its left", {105, 125}, {88, 125}},
        {"on the table, near its bottom", {150, 145}, {150, 162}},
        {"off the area", {30, -40}, {30, 0}},
        {"off the area's corner", {-9999, -9999}, {0, 0}},
        {"where the tables meet: not into the other one", {205, 140}, {205, 162}},
        {"under the shelf: the corner between the two", {172, 95}, {168, 88}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plan.nearestWalkable(c.p), c.nearest) << c.what;
}

TEST(FloorPlanTest, NothingWalkableLeavesThePointOnTheArea) {
    FloorPlan plan(Rect{0, 0, 100, 100});
    // Grown, the block covers -22 to 122 both ways, more than the whole area. With no floor to
    // offer, the plan only pulls the point onto the area: y 150 becomes 100 and x stays.
    plan.block({-10, -10, 120, 120});
    EXPECT_EQ(plan.nearestWalkable({50, 150}), (Point{50, 100}));
}

TEST(FloorPlanTest, KeepingClearMeasuresTrueDistancesRoundCorners) {
    const FloorPlan plan = roomWithTable();
    // The walk from (60, 120) to (120, 60) follows x + y = 180 and passes the table's corner (100,
    // 100) at 20 / sqrt(2), about 14.1, which is more than 12. The one along x + y = 190 passes it
    // at about 7.1.
    struct Case {
        const char* what;
        Point a, b;
        bool clear;
    } cases[] = {
        {"along the grown top edge", {50, 88}, {250, 88}, true},
        {"across the table", {50, 125}, {250, 125}, false},
        {"over the grown corner, 14 from the table's", {60, 120}, {120, 60}, true},
        {"over the grown corner, 7 from the table's", {60, 130}, {130, 60}, false},
        {"ending nearer than the clearance", {50, 125}, {95, 125}, false},
        {"a point far off", {300, 250}, {300, 250}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plan.keepsClear(c.a, c.b), c.clear) << c.what;
    EXPECT_FALSE(plan.isWalkable({90, 90})) << "where the walk over the grown corner passes";
}

} // namespace
} // namespace crumb
