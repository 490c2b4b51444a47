/*
 * Checks the walks PathFinder finds across a FloorPlan: straight where possible, otherwise bending
 * at corners of the grown obstacles. A finder is made for a plan and asked for a walk between two
 * points; the returned Path is compared point by point, measured, or sampled leg by leg against
 * the obstacles. Where an end cannot be walked to or from, a straight leg joins it to the walkable
 * part, and the sampling leaves that leg out. GridWalk is a separate search over squares whose
 * length is an upper bound for the walks in seeded rooms.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <queue>

#include "RoomFixtures.h"
#include "game/level/PathFinder.h"

namespace crumb {
namespace {

using testing::expectLegOutsideObstacles;
using testing::lengthOf;
using testing::pointsOf;

// A table of 100 by 100 in the middle of a room; grown by the clearance it covers 238 to 362 by 138 to 262.
FloorPlan roomWithTable() {
    FloorPlan plan(Rect{0, 0, 600, 400});
    plan.setFootprint("table", {250, 150, 100, 100});
    return plan;
}

/// Checks the legs of the walk from `first` to `last` (counted from 0) by sampling.
void expectLegsOutsideObstacles(const FloorPlan& plan, const Path& path, std::size_t first, std::size_t last) {
    // Leg i runs from point i to point i + 1, so `last` is the point where checking stops. Passing
    // path.size() - 2 leaves out just the final leg, the one into furniture, and path.size() is
    // cut down to the legs there are.
    for (std::size_t i = first; i < last && i + 1 < path.size(); ++i)
        expectLegOutsideObstacles(plan, path[i].point(), path[i + 1].point());
}

TEST(PathFinderTest, StraightWhereNothingIsInTheWay) {
    const FloorPlan plan = roomWithTable();
    PathFinder finder(plan);
    EXPECT_EQ(pointsOf(finder.find({50, 50}, {550, 60})), (std::vector<Point>{{50, 50}, {550, 60}}));
    EXPECT_EQ(pointsOf(finder.find({50, 138}, {550, 138})), (std::vector<Point>{{50, 138}, {550, 138}}))
        << "along the edge of the grown table";
    EXPECT_EQ(pointsOf(finder.find({70, 80}, {70, 80})), (std::vector<Point>{{70, 80}}));
}

TEST(PathFinderTest, RoundATableByItsCorners) {
    const FloorPlan plan = roomWithTable();
    PathFinder finder(plan);
    const Path path = finder.find({200, 200}, {400, 200});
    const std::vector<Point> points = pointsOf(path);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[1].x, 238);
    EXPECT_EQ(points[2].x, 362);
    // Start and goal lie level with the table's middle, so the ways over its top and under its
    // bottom are equally long and either is right. The next check holds the walk to one side.
    EXPECT_TRUE(points[1].y == 138 || points[1].y == 262);
    EXPECT_EQ(points[1].y, points[2].y);
    // The middle leg is 362 - 238 = 124. Each end leg goes 38 across, such as 200 to 238, and 62
    // up or down, from 200 to 138 or 262.
    EXPECT_DOUBLE_EQ(lengthOf(path), 124 + 2 * std::hypot(38, 62));
}

TEST(PathFinderTest, BetweenTwoTablesThroughTheGap) {
    FloorPlan plan(Rect{0, 0, 600, 400});
    plan.setFootprint("left", {100, 150, 100, 100});
    plan.setFootprint("right", {300, 150, 100, 100});
    PathFinder finder(plan);
    const Path path = finder.find({150, 100}, {350, 300});
    // Grown, the tables leave 212 to 288 open. The walk bends at the left one's top right corner,
    // crosses the gap aslant and bends again at the right one's bottom left corner.
    EXPECT_EQ(pointsOf(path), (std::vector<Point>{{150, 100}, {212, 138}, {288, 262}, {350, 300}}));
    expectLegsOutsideObstacles(plan, path, 0, path.size());
}

TEST(PathFinderTest, ThroughAGapOnlyWhenAWalkerFits) {
    // Each table takes 12 of the gap from its side. At 24 the grown rectangles touch at x 212, and
    // the walk runs along that shared edge, which is still floor; at 20 they overlap by 4 and
    // close the way.
    struct Case {
        double gap;
        bool through;
    } cases[] = {{30, true}, {24, true}, {20, false}, {0, false}};
    for (const Case& c : cases) {
        FloorPlan plan(Rect{0, 0, 600, 400});
        plan.setFootprint("left", {100, 150, 100, 100});
        plan.setFootprint("right", {200 + c.gap, 150, 100, 100});
        PathFinder finder(plan);
        const double x = 200 + c.gap / 2;
        const Path path = finder.find({x, 100}, {x, 300});
        // Two points mean the straight walk of 200. Going round is far longer: with a gap of 20 it
        // is 124 + 2 * hypot(122, 38), about 380.
        EXPECT_EQ(path.size() == 2, c.through) << "gap " << c.gap;
        if (!c.through) {
            EXPECT_GT(lengthOf(path), 300) << "gap " << c.gap;
        }
        expectLegsOutsideObstacles(plan, path, 0, path.size());
    }
}

TEST(PathFinderTest, AGoalInFurnitureIsReachedStraightFromTheNearestWalkablePoint) {
    const FloorPlan plan = roomWithTable();
    PathFinder finder(plan);
    // The goal is the table's centre, 62 from all four grown edges, so this also pins down which
    // side is taken when the distances are equal: the left one, which faces the start.
    EXPECT_EQ(pointsOf(finder.find({100, 200}, {300, 200})), (std::vector<Point>{{100, 200}, {238, 200}, {300, 200}}));
    // A chair's ground just beside the table, reached from the far side.
    const Path path = finder.find({300, 50}, {300, 255});
    // The size is asserted before path.size() - 2 is used as an index or a limit: the subtraction
    // is unsigned and would wrap round for a shorter path.
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ(path.back().point(), (Point{300, 255}));
    EXPECT_EQ(path[path.size() - 2].point(), (Point{300, 262}));
    expectLegsOutsideObstacles(plan, path, 0, path.size() - 2);
}

TEST(PathFinderTest, AGoalOffTheFloorPlanIsReachedStraightAfterWhatCanBeWalked) {
    FloorPlan plan;
    // Grown, the wall reaches down to y 182 and the counter covers 688 to 912 by 238 to 322. The
    // plan's own area ends at y 704, which gives the last walkable point for the goal below the
    // bar.
    plan.block({0, 0, 1024, 170});
    plan.setFootprint("counter", {700, 250, 200, 60});
    PathFinder finder(plan);
    struct Case {
        const char* what;
        Point from, to, lastWalkable;
    } cases[] = {
        {"a door above the screen, behind the wall", {500, 400}, {450, -10}, {450, 182}},
        {"the same door, round the counter first", {800, 400}, {800, -10}, {800, 182}},
        {"below the head-up bar", {500, 400}, {500, 740}, {500, 704}},
    };
    for (const Case& c : cases) {
        const Path path = finder.find(c.from, c.to);
        ASSERT_GE(path.size(), 3u) << c.what;
        EXPECT_EQ(path.back().point(), c.to) << c.what;
        EXPECT_EQ(path[path.size() - 2].point(), c.lastWalkable) << c.what;
        expectLegsOutsideObstacles(plan, path, 0, path.size() - 2);
    }
    // The five points are the start, the two corners of the grown counter on one side, (800, 182)
    // under the wall, and the goal.
    EXPECT_EQ(finder.find({800, 400}, {800, -10}).size(), 5u) << "round a corner of the counter";
    EXPECT_EQ(pointsOf(finder.find({500, 400}, {-60, 420})), (std::vector<Point>{{500, 400}, {-60, 420}}))
        << "the doors beside the screen are on the floor";
}

TEST(PathFinderTest, AStartInFurnitureFirstStepsStraightOut) {
    const FloorPlan plan = roomWithTable();
    PathFinder finder(plan);
    EXPECT_EQ(pointsOf(finder.find({300, 240}, {300, 350})), (std::vector<Point>{{300, 240}, {300, 262}, {300, 350}}));
    // The way out is chosen by the start alone: the bottom edge is 22 away, so the walk leaves
    // downwards although the goal is above. Leg 0 crosses the grown table, which is why the
    // sampling begins at leg 1.
    const Path round = finder.find({300, 240}, {300, 50});
    ASSERT_GE(round.size(), 4u);
    EXPECT_EQ(round[1].point(), (Point{300, 262}));
    EXPECT_EQ(round.back().point(), (Point{300, 50}));
    expectLegsOutsideObstacles(plan, round, 1, round.size());

    const Path unplaced = finder.find({-9999, -9999}, {100, 100});
    EXPECT_EQ(pointsOf(unplaced), (std::vector<Point>{{-9999, -9999}, {0, 0}, {100, 100}}));
}

TEST(PathFinderTest, AWalledOffGoalIsReachedStraightFromAsNearAsCanBeWalked) {
    const FloorPlan plan = testing::drawnRoom({
        "..............",
        "..######......",
        "..#....#......",
        "..#....#......",
        "..######......",
        "..............",
    });
    // The goal is walkable itself, unlike one in furniture, so nothing about the point tells that
    // it is out of reach. Only the search round the walls can find that out.
    ASSERT_TRUE(plan.isWalkable({100, 60})) << "the inside of the box is floor";
    PathFinder finder(plan);
    const Path path = finder.find({250, 60}, {100, 60});
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ(path.back().point(), (Point{100, 60}));
    expectLegsOutsideObstacles(plan, path, 0, path.size() - 2);
    // The nearest corners that can be reached are those of the box's outside at the ends of its walls.
    EXPECT_DOUBLE_EQ(distance(path[path.size() - 2].point(), {100, 60}), std::hypot(72, 8));
}

TEST(PathFinderTest, AFootprintThatComesOrGoesChangesTheWalk) {
    FloorPlan plan = roomWithTable();
    // One finder is kept through all three walks, so it has to notice that the plan has changed
    // since it was last asked. The bike's grown rectangle, 268 to 332 by 288 to 352, lies across
    // the walk at y 320.
    PathFinder finder(plan);
    EXPECT_EQ(finder.find({100, 320}, {500, 320}).size(), 2u);
    plan.setFootprint("bike", {280, 300, 40, 40});
    const Path round = finder.find({100, 320}, {500, 320});
    EXPECT_GT(round.size(), 2u);
    expectLegsOutsideObstacles(plan, round, 0, round.size());
    plan.removeFootprint("bike");
    EXPECT_EQ(finder.find({100, 320}, {500, 320}).size(), 2u);
}

TEST(PathFinderTest, TheSameRoomAndPointsGiveTheSameWalk) {
    // The rooms are built separately from one seed, so the walks may not depend on anything but
    // the rooms' contents, such as addresses or earlier questions.
    const FloorPlan first = testing::strewnRoom(3), second = testing::strewnRoom(3);
    PathFinder one(first), other(second);
    Random random(11);
    std::vector<std::pair<Point, Point>> asked;
    for (int i = 0; i < 40; ++i)
        asked.push_back(
            {{random.fraction() * 800, random.fraction() * 600}, {random.fraction() * 800, random.fraction() * 600}});
    std::vector<std::vector<Point>> walks;
    for (const auto& [from, to] : asked) {
        walks.push_back(pointsOf(one.find(from, to)));
        EXPECT_EQ(walks.back(), pointsOf(other.find(from, to)));
    }
    // Going backwards gives each question other predecessors than the first time. The index is
    // tested before it is lowered, so the unsigned count ends cleanly after 0.
    for (std::size_t i = asked.size(); i-- > 0;)
        EXPECT_EQ(pointsOf(one.find(asked[i].first, asked[i].second)), walks[i]) << "asked again, in another order";
}

/// The shortest walk between the centres of a grid's squares, from square to neighbouring square (also
/// diagonally) where the step keeps outside the obstacles. It is a walk, so no shortest walk is longer.
class GridWalk {
public:
    // Keeps a reference, so the plan must outlive the grid. The counts are cut to whole squares: a
    // strip narrower than `cell` at the right or bottom is not part of the grid.
    GridWalk(const FloorPlan& plan, double cell)
        : plan_(plan), cell_(cell), columns_(int(plan.area().width / cell)), rows_(int(plan.area().height / cell)) {}

    Point centre(int c, int r) const {
        return {plan_.area().x + (c + 0.5) * cell_, plan_.area().y + (r + 0.5) * cell_};
    }

    /// The length, or nothing when the goal cannot be reached.
    std::optional<double> length(int fromColumn, int fromRow, int toColumn, int toRow) const {
        // Infinity marks a square not reached yet, so the first way found to it is always shorter.
        // Squares are numbered row by row, as row * columns + column.
        std::vector<double> best(std::size_t(columns_ * rows_), std::numeric_limits<double>::infinity());
        using Entry = std::pair<double, int>;
        // With std::greater the cheapest entry is on top, which makes this Dijkstra's search;
        // steps cost `cell`, or sqrt(2) times that diagonally.
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        const int start = fromRow * columns_ + fromColumn, goal = toRow * columns_ + toColumn;
        best[std::size_t(start)] = 0;
        open.push({0, start});
        while (!open.empty()) {
            const auto [cost, at] = open.top();
            open.pop();
            // A square is pushed again whenever a shorter way to it turns up, and the older entry
            // stays in the queue. It is recognised by its higher cost and dropped here.
            if (cost > best[std::size_t(at)])
                continue;
            // The cost is final only when the goal is taken off the queue. When it is first
            // pushed, a cheaper way may still be open.
            if (at == goal)
                return cost;
            const int c = at % columns_, r = at / columns_;
            for (int dc = -1; dc <= 1; ++dc)
                for (int dr = -1; dr <= 1; ++dr) {
                    const int nc = c + dc, nr = r + dr;
                    if ((dc == 0 && dr == 0) || nc < 0 || nr < 0 || nc >= columns_ || nr >= rows_)
                        continue;
                    if (!steps(centre(c, r), centre(nc, nr)))
                        continue;
                    const double next = cost + distance(centre(c, r), centre(nc, nr));
                    if (next < best[std::size_t(nr * columns_ + nc)]) {
                        best[std::size_t(nr * columns_ + nc)] = next;
                        open.push({next, nr * columns_ + nc});
                    }
                }
        }
        // The queue ran empty, so every square that can be reached from the start was visited
        // without meeting the goal.
        return std::nullopt;
    }

    int columns() const { return columns_; }
    int rows() const { return rows_; }

private:
    bool steps(Point a, Point b) const {
        // Only the end of the step is looked at. The start of a step was itself the end of an
        // earlier one, except for the first square, which the caller must have found walkable.
        if (!plan_.isWalkable(b))
            return false;
        // Two walkable centres are not enough: a diagonal step between them can still cut through
        // the corner of an obstacle.
        for (const Rect& r : plan_.obstacles())
            if (crossesRect(a, b, r))
                return false;
        return true;
    }

    const FloorPlan& plan_;
    double cell_;
    int columns_, rows_;
};

TEST(PathFinderTest, WalksAreShortestAndKeepOutOfFurnitureInStrewnRooms) {
    int compared = 0;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const FloorPlan plan = testing::strewnRoom(seed);
        PathFinder finder(plan);
        const GridWalk grid(plan, 8);
        Random random(seed * 100);
        for (int i = 0; i < 30; ++i) {
            const int fc = int(random.between(0, grid.columns() - 1)), fr = int(random.between(0, grid.rows() - 1));
            const int tc = int(random.between(0, grid.columns() - 1)), tr = int(random.between(0, grid.rows() - 1));
            // Both walks run between the same centres of squares, so their lengths can be compared
            // directly. Pairs that are off the floor or not joined on the grid are skipped.
            const Point from = grid.centre(fc, fr), to = grid.centre(tc, tr);
            if (!plan.isWalkable(from) || !plan.isWalkable(to))
                continue;
            const std::optional<double> gridLength = grid.length(fc, fr, tc, tr);
            if (!gridLength)
                continue;
            const Path path = finder.find(from, to);
            ASSERT_EQ(path.front().point(), from);
            ASSERT_EQ(path.back().point(), to);
            expectLegsOutsideObstacles(plan, path, 0, path.size());
            // The grid only knows eight directions and is often longer: two columns and one row
            // cost 8 + 8 * sqrt(2), about 19.3, against 17.9 straight. The small allowance is for
            // rounding in the sums.
            EXPECT_LE(lengthOf(path), *gridLength + 1e-6) << "seed " << seed << ", walk " << i;
            ++compared;
        }
    }
    // At most 6 * 30 = 180 walks are tried. Without this bound the test would also pass if nearly
    // all of them were skipped.
    EXPECT_GT(compared, 40) << "enough walks were compared";
}

} // namespace
} // namespace crumb
