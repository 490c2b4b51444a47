#include "framework/Path.h"

#include <cmath>

#include "framework/ScriptError.h"

namespace crumb {

double distance(Point a, Point b) {
    return std::sqrt(distanceSquared(a, b));
}

double distanceSquared(Point a, Point b) {
    const Point d = b - a;
    return d.x * d.x + d.y * d.y;
}

double pathLength(Path& path) {
    double sum = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        PathPoint& p = path[i];
        if (!p.distance)
            p.distance = distance(p.point(), path[i + 1].point());
        sum += *p.distance;
    }
    return sum;
}

Point positionAlong(const Path& path, double travelled) {
    check(!path.empty(), "A position along an empty path");
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Point from = path[i].point();
        const Point to = path[i + 1].point();
        const double length = path[i].distance.value_or(distance(from, to));
        if (travelled <= length)
            return length == 0 ? from : from + (to - from) * (travelled / length);
        travelled -= length;
    }
    return path.back().point();
}

Path smoothened(const Path& path, int factor) {
    check(factor >= 1, "The smoothing factor must be at least 1");
    Path out;
    const std::size_t n = path.size();
    if (n < 2)
        return out;
    out.reserve((n - 1) * static_cast<std::size_t>(factor) + 1);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Point a = path[i].point();
        const Point b = path[i + 1].point();
        // The ends of the path stand in for the missing neighbours, so the end tangents are 0.
        const Point t0 = a - (i > 0 ? path[i - 1].point() : a);
        const Point t1 = (i + 2 < n ? path[i + 2].point() : b) - b;
        const Point cubic = 2 * b - 2 * a + t0 + t1;
        const Point square = -3 * b + 3 * a - 2 * t0 - t1;
        for (int j = 0; j < factor; ++j) {
            const double t = static_cast<double>(factor - j) / factor;
            // At t = 1 the curve is at the segment's start; give it exactly rather than rounded.
            const Point p = j == 0 ? a : cubic * (t * t * t) + square * (t * t) + t0 * t + b;
            out.push_back({p.x, p.y, std::nullopt});
        }
    }
    out.push_back({path.back().x, path.back().y, std::nullopt});
    return out;
}

} // namespace crumb
