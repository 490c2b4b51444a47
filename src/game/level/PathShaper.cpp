/*
 * Shapes a walk in two passes over a plain list of points: slanting moves inner points in place,
 * then rounding builds a new list with arcs for bends. Points on legs that lack clearance are
 * pinned beforehand, and both passes leave them alone. Slanting comes first so that the arcs touch
 * the legs where they finally lie. A change is kept only once the floor plan has passed it; one
 * that does not fit is made smaller or dropped.
 */
#include "game/level/PathShaper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/level/RectGeometry.h"

namespace crumb {

namespace {

constexpr double kMinTurn = 1e-3; // radians; a bend slighter than this is walked straight
constexpr double kMinRadius = 1;  // units
constexpr int kMaxArcSteps = 64;  // also guards against a step angle of 0
constexpr int kRadiusSearchSteps = 8;
constexpr int kSlantAttempts = 3;

void append(std::vector<Point>& points, Point p) {
    if (points.empty() || points.back() != p)
        points.push_back(p);
}

double sign(double v) {
    return v < 0 ? -1 : 1;
}

} // namespace

Path PathShaper::shaped(const Path& walk) const {
    std::vector<Point> points;
    for (const PathPoint& p : walk)
        append(points, p.point());
    const std::size_t n = points.size();
    if (n >= 3) {
        std::vector<char> pinned(n, 0);
        pinned.front() = pinned.back() = 1;
        // Judged on the walk as found, before a point moves. One leg without clearance pins both
        // its ends, which also keeps the neighbouring legs' shared points in place.
        for (std::size_t i = 0; i + 1 < n; ++i)
            if (!plan_.keepsClear(points[i], points[i + 1]))
                pinned[i] = pinned[i + 1] = 1;
        if (settings_.doSlanting)
            slant(points, pinned);
        if (settings_.doRounding)
            points = rounded(points, pinned);
    }
    Path out;
    out.reserve(points.size());
    for (Point p : points)
        out.push_back({p.x, p.y, std::nullopt});
    return out;
}

void PathShaper::slant(std::vector<Point>& points, const std::vector<char>& pinned) const {
    std::vector<char> moved(points.size(), 0);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Point d = points[i + 1] - points[i];
        const bool horizontal = std::fabs(d.x) >= std::fabs(d.y);
        const double along = std::fabs(horizontal ? d.x : d.y);
        const double across = horizontal ? d.y : d.x;
        const double wanted = settings_.maxSlope * along;
        if (along == 0 || std::fabs(across) > settings_.maxAxisDelta || std::fabs(across) >= wanted)
            continue;
        std::size_t k = i + 1;
        // The leg's end is tried first, then its start. The first and last points are pinned, so k
        // is an inner point and k - 1 and k + 1 exist for the calls below.
        if (pinned[k] || moved[k])
            k = i;
        if (pinned[k] || moved[k])
            continue;
        const double side = slantSide(points, k, horizontal);
        // Moving the leg's end across by +1 adds 1 to `across`; moving its start takes 1 away.
        const double change = k == i + 1 ? side : -side;
        // A leg 60 long and 2 across wants 5 at a slope of 1/12: 3 more on the side it already
        // strays to, or 7 to cross to the other.
        double amount = across * change >= 0 ? wanted - std::fabs(across) : wanted + std::fabs(across);
        amount = std::min(amount, settings_.maxPointDelta);
        // An amount of 12 is tried as 12, 6 and 3; if none fits, the leg stays as it was.
        for (int attempt = 0; attempt < kSlantAttempts && amount > 0; ++attempt, amount /= 2) {
            Point p = points[k];
            (horizontal ? p.y : p.x) += side * amount;
            if (fitsAt(points, k, p)) {
                points[k] = p;
                moved[k] = 1;
                break;
            }
        }
    }
}

double PathShaper::slantSide(const std::vector<Point>& points, std::size_t k, bool horizontal) const {
    const Point v = points[k];
    const Rect* nearest = nullptr;
    // Furniture farther off than the clearance plus the largest move has no say in the side.
    double nearestDistance = FloorPlan::kClearance + settings_.maxPointDelta;
    for (const Rect& r : plan_.furniture())
        if (const double d = distanceToRect(v, r); d < nearestDistance) {
            nearest = &r;
            nearestDistance = d;
        }
    if (nearest) {
        const Point centre{nearest->x + nearest->width / 2, nearest->y + nearest->height / 2};
        const double away = horizontal ? v.y - centre.y : v.x - centre.x;
        if (away != 0)
            return sign(away);
    }
    // The sum of the ways to both neighbours points into the bend: for (0, 0), (100, 0), (100, 50)
    // it is (-100, 50), so a horizontal leg's point moves towards +y. A sum of 0 counts as +1.
    const Point inward = (points[k - 1] - v) + (points[k + 1] - v);
    return sign(horizontal ? inward.y : inward.x);
}

bool PathShaper::fitsAt(const std::vector<Point>& points, std::size_t k, Point p) const {
    return plan_.isWalkable(p) && plan_.keepsClear(points[k - 1], p) && plan_.keepsClear(p, points[k + 1]);
}

std::vector<Point> PathShaper::rounded(const std::vector<Point>& points, const std::vector<char>& pinned) const {
    std::vector<Point> out{points.front()};
    for (std::size_t k = 1; k + 1 < points.size(); ++k) {
        const std::vector<Point> arc = pinned[k] ? std::vector<Point>{} : arcAt(points, pinned, k);
        if (arc.empty())
            append(out, points[k]);
        for (Point p : arc)
            append(out, p);
    }
    append(out, points.back());
    return out;
}

std::vector<Point> PathShaper::arcAt(const std::vector<Point>& points, const std::vector<char>& pinned,
                                     std::size_t k) const {
    const Point a = points[k - 1], v = points[k], b = points[k + 1];
    const double inLength = distance(a, v), outLength = distance(v, b);
    if (inLength == 0 || outLength == 0)
        return {};
    const Point in = (v - a) * (1 / inLength), out = (b - v) * (1 / outLength);
    const double cross = in.x * out.y - in.y * out.x;
    // The angle between the directions: 0 for straight on, pi / 2 for a right angle, pi for
    // turning back.
    const double turn = std::atan2(std::fabs(cross), in.x * out.x + in.y * out.y);
    if (turn < kMinTurn)
        return {};
    const double halfTan = std::tan(turn / 2);
    // An arc uses radius * `halfTan` of each leg. At a right angle that factor is 1, so a shared
    // leg of 40 offers 20 and holds the radius to 20.
    const double inRoom = pinned[k - 1] ? inLength : inLength / 2;
    const double outRoom = pinned[k + 1] ? outLength : outLength / 2;
    const double maxRadius = std::min(settings_.roundingRadius, std::min(inRoom, outRoom) / halfTan);
    if (!(maxRadius >= kMinRadius))
        return {};

    const double step = settings_.anglePerArcPoint;
    // A right angle with steps of pi / 8 gives 4; the 1e-9 keeps a rounding error from making it
    // 5.
    const int steps = step > 0 ? static_cast<int>(std::clamp(std::ceil(turn / step - 1e-9), 1.0, double(kMaxArcSteps)))
                               : kMaxArcSteps;
    // Points to the side the walk bends to, where the centre lies. Bending at (100, 0) from +x to
    // +y with radius 30, the arc runs from (70, 0) to (100, 30) round (70, 30).
    const Point normal = cross > 0 ? Point{-in.y, in.x} : Point{in.y, -in.x};
    const double sweep = cross > 0 ? turn : -turn;
    auto arc = [&](double radius) {
        const double tangent = radius * halfTan;
        const Point first = v - in * tangent, last = v + out * tangent;
        const Point centre = first + normal * radius;
        const double startAngle = std::atan2(first.y - centre.y, first.x - centre.x);
        std::vector<Point> line{first};
        for (int j = 1; j < steps; ++j) {
            const double angle = startAngle + sweep * j / steps;
            line.push_back(centre + Point{std::cos(angle), std::sin(angle)} * radius);
        }
        line.push_back(last);
        return line;
    };

    // Testing the arc alone is enough: an unpinned bend's legs already keep clear, and what is
    // left of them is part of those legs.
    if (std::vector<Point> line = arc(maxRadius); keepsClear(line))
        return line;
    // The largest radius that keeps clear, found by halving the range between a sharp bend and the widest one.
    double low = 0, high = maxRadius;
    // `low` only takes radii that passed the test, so its arc keeps clear. Eight halvings narrow a
    // range of 30 to about 0.12.
    for (int i = 0; i < kRadiusSearchSteps; ++i) {
        const double middle = (low + high) / 2;
        (keepsClear(arc(middle)) ? low : high) = middle;
    }
    return low >= kMinRadius ? arc(low) : std::vector<Point>{};
}

bool PathShaper::keepsClear(const std::vector<Point>& line) const {
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        if (!plan_.keepsClear(line[i], line[i + 1]))
            return false;
    return true;
}

} // namespace crumb
