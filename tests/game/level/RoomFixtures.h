#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "framework/Path.h"
#include "framework/Random.h"
#include "game/level/FloorPlan.h"
#include "game/level/RectGeometry.h"

namespace crumb::testing {

inline Path walk(std::initializer_list<Point> points) {
    Path p;
    for (Point q : points)
        p.push_back({q.x, q.y, std::nullopt});
    return p;
}

inline std::vector<Point> pointsOf(const Path& path) {
    std::vector<Point> out;
    for (const PathPoint& p : path)
        out.push_back(p.point());
    return out;
}

inline double lengthOf(Path path) {
    return pathLength(path);
}

/// A floor drawn in text, one character for each square of `cell` units: '#' is furniture, anything else floor.
/// Each row's runs of '#' become one footprint, and runs straight below one another of the same width merge.
inline FloorPlan drawnRoom(std::initializer_list<const char*> rows, double cell = 20) {
    struct Run {
        std::size_t from, to, top, bottom;
    };
    std::vector<Run> runs;
    std::size_t width = 0, y = 0;
    for (const std::string row : rows) {
        width = std::max(width, row.size());
        for (std::size_t x = 0; x < row.size();) {
            if (row[x] != '#') {
                ++x;
                continue;
            }
            std::size_t end = x;
            while (end < row.size() && row[end] == '#')
                ++end;
            bool merged = false;
            for (Run& r : runs)
                if (r.from == x && r.to == end && r.bottom == y) {
                    r.bottom = y + 1;
                    merged = true;
                }
            if (!merged)
                runs.push_back({x, end, y, y + 1});
            x = end;
        }
        ++y;
    }
    FloorPlan plan(Rect{0, 0, double(width) * cell, double(y) * cell});
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run& r = runs[i];
        plan.setFootprint("piece" + std::to_string(i), {double(r.from) * cell, double(r.top) * cell,
                                                        double(r.to - r.from) * cell, double(r.bottom - r.top) * cell});
    }
    return plan;
}

/// A room of 800 by 600 with tables, stands and chairs of many sizes strewn over it, some of them overlapping.
inline FloorPlan strewnRoom(std::uint64_t seed, int pieces = 30) {
    FloorPlan plan(Rect{0, 0, 800, 600});
    Random random(seed);
    plan.block({0, 0, 800, 60});
    for (int i = 0; i < pieces; ++i)
        plan.setFootprint("piece" + std::to_string(i), {random.fraction() * 760, 60 + random.fraction() * 500,
                                                        10 + random.fraction() * 110, 10 + random.fraction() * 70});
    return plan;
}

/// A walkable point drawn at random, or nothing after a few tries.
inline std::optional<Point> someWalkablePoint(const FloorPlan& plan, Random& random) {
    const Rect& a = plan.area();
    for (int attempt = 0; attempt < 50; ++attempt) {
        const Point p{a.x + random.fraction() * a.width, a.y + random.fraction() * a.height};
        if (plan.isWalkable(p))
            return p;
    }
    return std::nullopt;
}

/// Fails for every point of the leg, sampled every half unit, that is inside a grown rectangle.
inline void expectLegOutsideObstacles(const FloorPlan& plan, Point a, Point b) {
    const double length = distance(a, b);
    const int samples = static_cast<int>(length * 2) + 1;
    for (int i = 0; i <= samples; ++i) {
        const Point p = a + (b - a) * (double(i) / samples);
        for (const Rect& r : plan.obstacles())
            ASSERT_FALSE(insideRect(p, grownRect(r, -1e-6)))
                << "(" << p.x << ", " << p.y << ") of the leg (" << a.x << ", " << a.y << ") to (" << b.x << ", " << b.y
                << ") is inside the obstacle at (" << r.x << ", " << r.y << ")";
    }
}

/// Fails for every point of the leg, sampled every half unit, that is nearer to furniture than the clearance.
inline void expectLegKeepsClearance(const FloorPlan& plan, Point a, Point b) {
    const double length = distance(a, b);
    const int samples = static_cast<int>(length * 2) + 1;
    for (int i = 0; i <= samples; ++i) {
        const Point p = a + (b - a) * (double(i) / samples);
        for (const Rect& r : plan.furniture())
            ASSERT_GE(distanceToRect(p, r), FloorPlan::kClearance - 1e-6)
                << "(" << p.x << ", " << p.y << ") of the leg (" << a.x << ", " << a.y << ") to (" << b.x << ", " << b.y
                << ") is too near the furniture at (" << r.x << ", " << r.y << ")";
    }
}

} // namespace crumb::testing
