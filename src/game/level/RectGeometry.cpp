#include "game/level/RectGeometry.h"

#include <algorithm>
#include <cmath>

#include "framework/Path.h"

namespace crumb {

namespace {

// Small against room coordinates in the thousands, large against the last digits of a double.
constexpr double kHair = 1e-7;

/// Narrows [t0, t1] to the part of the segment's parameter range where p * t < q (an open half-plane),
/// as the clipping of a segment against one edge of a rectangle does.
bool clip(double p, double q, double& t0, double& t1) {
    if (p == 0)
        return q > 0;
    const double t = q / p;
    if (p < 0)
        t0 = std::max(t0, t);
    else
        t1 = std::min(t1, t);
    return t0 < t1;
}

double distanceToSegment(Point p, Point a, Point b) {
    const Point d = b - a;
    const double lengthSquared = d.x * d.x + d.y * d.y;
    if (lengthSquared == 0)
        return distance(p, a);
    const double t = std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / lengthSquared, 0.0, 1.0);
    return distance(p, a + d * t);
}

/// True when the segment meets the rectangle grown by the margin (a negative margin shrinks it), strictly inside.
bool meets(Point a, Point b, const Rect& r, double margin) {
    const Point d = b - a;
    double t0 = 0, t1 = 1;
    return clip(-d.x, a.x - (r.left() - margin), t0, t1) && clip(d.x, (r.right() + margin) - a.x, t0, t1) &&
           clip(-d.y, a.y - (r.top() - margin), t0, t1) && clip(d.y, (r.bottom() + margin) - a.y, t0, t1);
}

} // namespace

bool insideRect(Point p, const Rect& r) {
    return p.x > r.left() && p.x < r.right() && p.y > r.top() && p.y < r.bottom();
}

bool crossesRect(Point a, Point b, const Rect& r) {
    // A segment of length 0 stays at its point; the clipping would see an empty range there.
    if (a == b)
        return insideRect(a, grownRect(r, -kHair));
    return meets(a, b, r, -kHair);
}

double distanceToRect(Point p, const Rect& r) {
    const double dx = std::max({r.left() - p.x, 0.0, p.x - r.right()});
    const double dy = std::max({r.top() - p.y, 0.0, p.y - r.bottom()});
    return std::hypot(dx, dy);
}

double distanceSegmentToRect(Point a, Point b, const Rect& r) {
    if (insideRect(a, grownRect(r, kHair)) || (a != b && meets(a, b, r, kHair)))
        return 0;
    // Apart, the nearest pair of points has an end of the segment or a corner of the rectangle.
    return std::min({distanceToRect(a, r), distanceToRect(b, r), distanceToSegment({r.left(), r.top()}, a, b),
                     distanceToSegment({r.right(), r.top()}, a, b), distanceToSegment({r.left(), r.bottom()}, a, b),
                     distanceToSegment({r.right(), r.bottom()}, a, b)});
}

Rect grownRect(const Rect& r, double margin) {
    return {r.x - margin, r.y - margin, r.width + 2 * margin, r.height + 2 * margin};
}

} // namespace crumb
