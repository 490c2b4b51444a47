/*
 * Projects a point onto a segment and clamps the result to its ends.
 */
#include "framework/Segment.h"

#include "framework/Path.h"

namespace crumb {

namespace {
double dot(Point u, Point v) {
    return u.x * v.x + u.y * v.y;
}
} // namespace

NearestPoint findNearestPoint(Point p, Point a, Point b) {
    // For a (0,0), b (10,0) and p (3,4), da is 30 and db 70, giving (3,0) at distance 4.
    const double da = dot(p - a, b - a);
    const double db = dot(p - b, a - b);
    Point at;
    if (da < 0)
        at = a;
    else if (db < 0)
        at = b;
    else if (da + db <= 0)
        at = a; // both ends are one point
    else
        at = a + (b - a) * (da / (da + db));
    return {at, distance(at, p)};
}

} // namespace crumb
