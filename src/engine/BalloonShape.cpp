#include "engine/BalloonShape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Color.h"
#include "framework/Curves.h"

namespace crumb {

namespace {

constexpr double kCorner = 18;
constexpr double kWedgeHalf = 11; // half the width of a pointed tail where it leaves the box
constexpr double kJoin = 5;       // how round the joint between box and wedge is
constexpr double kOutline = 2;    // the brown line, inside the edge
constexpr Point kShadowOffset{3, 4};
constexpr double kShadowSoftness = 1.5;
constexpr float kShadowAlpha = 0.16f;
constexpr Point kHighlightShift{2, 2.5};
constexpr Point kShadeShift{3, 4};

// The trail of a thought tail: where each circle stands, as a share of the way from the box to the tip, and its
// radius.
struct Bubble {
    double along;
    double radius;
};
constexpr Bubble kBubbles[] = {{9.5 / 38, 6.5}, {24.0 / 38, 5}, {34.5 / 38, 3.5}};

const Color kLine = Color::rgb(0x4a2c1d);
const Color kFill = Color::rgb(0xfffdf6);
const Color kShade = Color::rgb(0xf2e4c8);
const Color kHighlight = Color::white();

double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

double length(Point p) {
    return std::sqrt(dot(p, p));
}

double roundBox(Point p, double w, double h, double r) {
    const Point q{std::abs(p.x - w / 2) - w / 2 + r, std::abs(p.y - h / 2) - h / 2 + r};
    const Point outside{std::max(q.x, 0.0), std::max(q.y, 0.0)};
    return length(outside) + std::min(std::max(q.x, q.y), 0.0) - r;
}

double circle(Point p, Point centre, double r) {
    return length(p - centre) - r;
}

double triangle(Point p, Point a, Point b, Point c) {
    const Point e0 = b - a, e1 = c - b, e2 = a - c;
    const Point v0 = p - a, v1 = p - b, v2 = p - c;
    auto nearest = [](Point v, Point e) { return v - e * std::clamp(dot(v, e) / std::max(dot(e, e), 1e-9), 0.0, 1.0); };
    const Point q0 = nearest(v0, e0), q1 = nearest(v1, e1), q2 = nearest(v2, e2);
    const double s = e0.x * e2.y - e0.y * e2.x < 0 ? -1.0 : 1.0;
    const double dist = std::min({dot(q0, q0), dot(q1, q1), dot(q2, q2)});
    const double side =
        std::min({s * (v0.x * e0.y - v0.y * e0.x), s * (v1.x * e1.y - v1.y * e1.x), s * (v2.x * e2.y - v2.y * e2.x)});
    return side > 0 ? -std::sqrt(dist) : std::sqrt(dist);
}

/// The union of two shapes with a rounded joint.
double smoothUnion(double a, double b, double k) {
    const double h = std::clamp(0.5 + 0.5 * (b - a) / k, 0.0, 1.0);
    return lerp(h, b, a) - k * h * (1 - h);
}

/// How much of a pixel lies inside an edge at this distance.
double coverage(double distance, double scale) {
    return std::clamp(0.5 - distance * scale, 0.0, 1.0);
}

std::uint32_t pack(Color c, double cover, double shadow) {
    // Premultiplied: the shadow below is black, so it adds opacity and no colour.
    const double a = cover + shadow * (1 - cover);
    auto byte = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return byte(a) << 24 | byte(c.r * cover) << 16 | byte(c.g * cover) << 8 | byte(c.b * cover);
}

} // namespace

double balloonCorner(const BalloonShape& shape) {
    return std::max(0.0, std::min({kCorner, shape.width / 2, shape.height / 2}));
}

double balloonDistance(const BalloonShape& shape, Point p) {
    const double box = roundBox(p, shape.width, shape.height, balloonCorner(shape));
    const Point root{shape.tailBase, shape.height};
    if (shape.tail == BalloonShape::Tail::Point) {
        // The wedge starts a little inside the box, so that the two always join.
        const double wedge =
            triangle(p, {root.x - kWedgeHalf, root.y - kOutline}, shape.tip, {root.x + kWedgeHalf, root.y - kOutline});
        return smoothUnion(box, wedge, kJoin);
    }
    double d = box;
    for (const Bubble& b : kBubbles)
        d = std::min(d, circle(p, root + (shape.tip - root) * b.along, b.radius));
    return d;
}

BalloonPicture paintBalloon(const BalloonShape& shape, double scale) {
    // Room round the box and the tail for the shadow and the softened edges.
    constexpr double margin = 2;
    const double left = std::min(0.0, shape.tip.x - kWedgeHalf) - margin;
    const double top = std::min(0.0, shape.tip.y) - margin;
    const double right = std::max(shape.width, shape.tip.x + kWedgeHalf) + kShadowOffset.x + kShadowSoftness + margin;
    const double bottom = std::max(shape.height, shape.tip.y) + kShadowOffset.y + kShadowSoftness + margin;
    BalloonPicture picture;
    picture.origin = {left, top};
    Pixels& px = picture.pixels;
    px.width = static_cast<int>(std::ceil((right - left) * scale));
    px.height = static_cast<int>(std::ceil((bottom - top) * scale));
    px.data.assign(static_cast<std::size_t>(px.width) * px.height, 0);
    if (scale <= 0)
        return picture;
    const double reach = std::max(kShadowOffset.x, kShadowOffset.y) + kShadowSoftness + 1;
    for (int row = 0; row < px.height; ++row)
        for (int col = 0; col < px.width; ++col) {
            const Point p{left + (col + 0.5) / scale, top + (row + 0.5) / scale};
            const double d = balloonDistance(shape, p);
            if (d > reach)
                continue; // far outside: neither balloon nor shadow
            const double fall = balloonDistance(shape, p - kShadowOffset);
            const double shadow = kShadowAlpha * scurve(std::clamp(0.5 - fall / (2 * kShadowSoftness), 0.0, 1.0));
            const double cover = coverage(d, scale);
            Color c = kLine;
            if (cover > 0) {
                const double shade = 1 - coverage(balloonDistance(shape, p + kShadeShift), scale);
                const double light = 1 - coverage(balloonDistance(shape, p - kHighlightShift), scale);
                Color inside = lerp(kFill, kShade, 0.85 * shade);
                inside = lerp(inside, kHighlight, 0.9 * light * (1 - shade));
                c = lerp(kLine, inside, coverage(d + kOutline, scale));
            }
            px.data[static_cast<std::size_t>(row) * px.width + col] = pack(c, cover, shadow);
        }
    return picture;
}

} // namespace crumb
