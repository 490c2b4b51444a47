#pragma once

#include "engine/Canvas.h"
#include "framework/Point.h"

namespace crumb {

/// The outline of a speech balloon: a box (0, 0)-(width, height) with rounded corners, and a tail that leaves its
/// bottom edge at `tailBase` and ends at `tip`. A pointed tail is one wedge; a thought tail is a trail of circles
/// that grow smaller towards the tip. All in the box's units.
struct BalloonShape {
    enum class Tail { Point, Bubbles };

    double width = 0;
    double height = 0;
    Tail tail = Tail::Point;
    double tailBase = 0;
    Point tip;

    friend bool operator==(const BalloonShape&, const BalloonShape&) = default;
};

/// The corner radius of a balloon of that size.
double balloonCorner(const BalloonShape& shape);

/// How far a point lies from the balloon's edge, in units: negative inside.
double balloonDistance(const BalloonShape& shape, Point p);

/// A balloon drawn into pixels: `origin` is where the top-left pixel lies, in the box's units.
struct BalloonPicture {
    Pixels pixels;
    Point origin;
};

/// Paints the balloon at `scale` pixels a unit: cream inside a warm brown outline, a highlight along the upper
/// left and a shade along the lower right, over a soft shadow.
BalloonPicture paintBalloon(const BalloonShape& shape, double scale);

} // namespace crumb
