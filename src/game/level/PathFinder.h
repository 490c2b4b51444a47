#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/Path.h"
#include "game/level/FloorPlan.h"

namespace crumb {

/// Shortest walks over a floor plan. A shortest walk round rectangles bends only at their corners, so the
/// finder searches the graph of the grown rectangles' corners that see each other, built again when the floor
/// plan changes, with the start and the goal joined to it for each walk.
///
/// Every walk ends where it was asked to:
/// - a start that is not walkable (a guest getting up from a chair, a walker not yet placed) first steps
///   straight to the nearest walkable point;
/// - a goal that is not walkable (a chair at a table, a door above the top of the screen) is reached straight
///   from the walkable point nearest to it;
/// - a goal that cannot be reached round the furniture is walked to straight from the reachable corner nearest
///   to it.
/// The same floor plan and points give the same walk.
class PathFinder {
public:
    /// The floor plan must outlive the finder.
    explicit PathFinder(const FloorPlan& plan) : plan_(plan) {}

    /// The walk's points, from `from` to `to`; the one point `from` when the two are equal.
    Path find(Point from, Point to);

private:
    struct Corner {
        Point at;
        double outX, outY; ///< the way out of its rectangle, -1 or 1 along each axis
    };

    void refresh();
    void build();
    bool sees(Point a, Point b) const;
    /// True when the line through the corner towards p does not enter the corner's rectangle; a shortest walk
    /// bends only where both its legs run so.
    static bool tangent(const Corner& corner, Point p);
    /// The shortest walk between two walkable points, start and goal included.
    std::vector<Point> route(Point start, Point goal);

    const FloorPlan& plan_;
    std::uint64_t builtRevision_ = 0;
    bool built_ = false;
    std::vector<Corner> corners_;
    // Each corner's neighbours and the distances to them, corner i's from edgeBegin_[i] to edgeBegin_[i + 1].
    std::vector<std::uint32_t> edgeBegin_;
    std::vector<std::uint32_t> edgeTo_;
    std::vector<double> edgeLength_;
    // The search's working space, kept to spare allocations on every walk.
    std::vector<double> cost_;
    std::vector<std::uint32_t> previous_;
    std::vector<char> done_;
    std::vector<std::pair<double, std::uint32_t>> open_;
};

} // namespace crumb
