#pragma once

#include <optional>
#include <vector>

#include "framework/Point.h"

namespace crumb {

/// A point of a path, with the length of its segment to the next point once that has been measured.
struct PathPoint {
    double x = 0;
    double y = 0;
    std::optional<double> distance;

    Point point() const { return {x, y}; }
};

/// Points in order; the mover goes from the first to the last.
using Path = std::vector<PathPoint>;

double distance(Point a, Point b);
double distanceSquared(Point a, Point b);

/// The sum of the segment lengths. Measures the segments that carry no length yet and stores it in their
/// start points; a stored length is used as it is.
double pathLength(Path& path);

/// The point after travelling the distance from the first point, using stored segment lengths where set.
/// Past the end it is the last point; a segment of length 0 gives its start. An empty path is a ScriptError.
Point positionAlong(const Path& path, double travelled);

/// A denser path through the same points: `factor` points for each segment (the first of them its start),
/// then the last point; nothing for a path of fewer than two points. Each segment bends by the directions
/// of its neighbours; the first and the last segment, having none beyond their ends, take no bend from
/// there. A factor below 1 is a ScriptError.
Path smoothened(const Path& path, int factor);

} // namespace crumb
