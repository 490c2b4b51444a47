/*
 * Finds a walk by snapping both ends to walkable points, searching the obstacle corners between
 * them with A*, and putting the asked-for ends back on. The graph of corners is kept between walks
 * and rebuilt when the plan's revision changes; the start and goal are joined to it for one search
 * at a time. The search arrays are members that each search overwrites, so a finder works on one
 * walk at a time.
 */
#include "game/level/PathFinder.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "game/level/RectGeometry.h"

namespace crumb {

namespace {

constexpr double kUnreached = std::numeric_limits<double>::infinity();
// Marks a node without a predecessor; the walk back from the end stops on it at the start.
constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

void append(std::vector<Point>& points, Point p) {
    if (points.empty() || points.back() != p)
        points.push_back(p);
}

} // namespace

Path PathFinder::find(Point from, Point to) {
    if (from == to)
        return {{from.x, from.y, std::nullopt}};
    // Must come before `route`, which reads the corners and edges built here.
    refresh();
    const Point start = plan_.nearestWalkable(from);
    const Point goal = plan_.nearestWalkable(to);
    std::vector<Point> points{from};
    for (Point p : route(start, goal))
        append(points, p);
    append(points, to);
    Path path;
    path.reserve(points.size());
    for (Point p : points)
        path.push_back({p.x, p.y, std::nullopt});
    return path;
}

void PathFinder::refresh() {
    // `built_` covers the first walk, when the plan's revision may already equal the initial 0.
    if (built_ && builtRevision_ == plan_.revision())
        return;
    build();
    built_ = true;
    builtRevision_ = plan_.revision();
}

void PathFinder::build() {
    corners_.clear();
    for (const Rect& r : plan_.obstacles()) {
        for (const Corner& c : {Corner{{r.left(), r.top()}, -1, -1}, Corner{{r.right(), r.top()}, 1, -1},
                                Corner{{r.left(), r.bottom()}, -1, 1}, Corner{{r.right(), r.bottom()}, 1, 1}})
            if (plan_.isWalkable(c.at))
                corners_.push_back(c);
    }
    const std::size_t n = corners_.size();
    std::vector<std::vector<std::uint32_t>> neighbours(n);
    for (std::uint32_t i = 0; i < n; ++i)
        for (std::uint32_t j = i + 1; j < n; ++j) {
            const Corner& a = corners_[i];
            const Corner& b = corners_[j];
            // The two cheap tests run first, since `sees` goes through the obstacles. Each pair is
            // tested once and stored both ways.
            if (tangent(a, b.at) && tangent(b, a.at) && sees(a.at, b.at)) {
                neighbours[i].push_back(j);
                neighbours[j].push_back(i);
            }
        }
    // Neighbour counts of 2, 0 and 3 give the bounds 0, 2, 2, 5: one entry more than there are
    // corners, so the last corner has an end too.
    edgeBegin_.assign(1, 0);
    edgeTo_.clear();
    edgeLength_.clear();
    for (std::uint32_t i = 0; i < n; ++i) {
        for (std::uint32_t j : neighbours[i]) {
            edgeTo_.push_back(j);
            edgeLength_.push_back(distance(corners_[i].at, corners_[j].at));
        }
        edgeBegin_.push_back(static_cast<std::uint32_t>(edgeTo_.size()));
    }
}

bool PathFinder::sees(Point a, Point b) const {
    const std::vector<Rect>& obstacles = plan_.obstacles();
    return std::none_of(obstacles.begin(), obstacles.end(), [&](const Rect& r) { return crossesRect(a, b, r); });
}

bool PathFinder::tangent(const Corner& corner, Point p) {
    const Point d = p - corner.at;
    // For a top left corner (-1, -1), d = (5, -3) gives -15 and passes outside; (5, 3) gives 15
    // and enters the rectangle, and so does (-5, -3) once the line is drawn on through the corner.
    return corner.outX * corner.outY * d.x * d.y <= 0;
}

std::vector<Point> PathFinder::route(Point start, Point goal) {
    if (start == goal)
        return {start};
    if (sees(start, goal))
        return {start, goal};
    // A* over the corners; the start is node n and the goal node n + 1. The goal's legs are looked at only
    // from the corners that the search takes, which are few.
    const auto n = static_cast<std::uint32_t>(corners_.size());
    const std::uint32_t startNode = n, goalNode = n + 1;
    auto at = [&](std::uint32_t node) {
        return node == startNode ? start : node == goalNode ? goal : corners_[node].at;
    };
    cost_.assign(n + 2, kUnreached);
    previous_.assign(n + 2, kNone);
    done_.assign(n + 2, 0);
    open_.clear();
    auto reach = [&](std::uint32_t node, std::uint32_t from, double cost) {
        if (cost >= cost_[node])
            return;
        cost_[node] = cost;
        previous_[node] = from;
        // The straight distance to the goal never overestimates what is left, so the goal's cost
        // is final when it is taken from the heap. A cheaper way to a node adds a second entry;
        // `done_` skips the stale one later.
        open_.push_back({cost + distance(at(node), goal), node});
        std::push_heap(open_.begin(), open_.end(), std::greater<>());
    };
    reach(startNode, kNone, 0);
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), std::greater<>());
        const std::uint32_t node = open_.back().second;
        open_.pop_back();
        if (done_[node])
            continue;
        done_[node] = 1;
        if (node == goalNode)
            break;
        const double cost = cost_[node];
        if (node == startNode) {
            for (std::uint32_t c = 0; c < n; ++c)
                if (tangent(corners_[c], start) && sees(start, corners_[c].at))
                    reach(c, node, distance(start, corners_[c].at));
            // The start has no entry in the edge arrays, so it must not go on to the loop over
            // `edgeBegin_`.
            continue;
        }
        const Point here = corners_[node].at;
        if (tangent(corners_[node], goal) && sees(here, goal))
            reach(goalNode, node, cost + distance(here, goal));
        for (std::uint32_t e = edgeBegin_[node]; e < edgeBegin_[node + 1]; ++e)
            reach(edgeTo_[e], node, cost + edgeLength_[e]);
    }
    std::uint32_t end = goalNode;
    // The heap ran empty, so the corners marked done are exactly those that can be reached. The
    // start itself stays the end when no corner is nearer to the goal.
    if (!done_[goalNode]) {
        // Walled off: as near as the furniture lets, then straight on.
        end = startNode;
        for (std::uint32_t c = 0; c < n; ++c)
            if (done_[c] && distanceSquared(corners_[c].at, goal) < distanceSquared(at(end), goal))
                end = c;
    }
    std::vector<Point> points;
    for (std::uint32_t node = end; node != kNone; node = previous_[node])
        points.push_back(at(node));
    std::reverse(points.begin(), points.end());
    if (end != goalNode)
        points.push_back(goal);
    return points;
}

} // namespace crumb
