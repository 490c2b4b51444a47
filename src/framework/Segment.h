#pragma once

#include "framework/Point.h"

namespace crumb {

/// A point of a segment and how far it lies from the point it was found for.
struct NearestPoint {
    Point at;
    double distance = 0;
};

/// The point of the segment from `a` to `b` nearest to `p`: an end when `p` lies beyond it, else the foot of the
/// perpendicular from `p`. A segment whose ends are one point answers that point.
NearestPoint findNearestPoint(Point p, Point a, Point b);

} // namespace crumb
