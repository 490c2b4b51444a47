#pragma once

#include "engine/Rect.h"
#include "framework/Point.h"

namespace crumb {

// Measures between points, segments and rectangles of the floor. A rectangle's edge belongs to the ground
// round it: a walk may run along an edge but not through the inside.

/// True when p lies strictly inside the rectangle.
bool insideRect(Point p, const Rect& r);

/// True when the segment from a to b passes through the inside of the rectangle. Touching an edge or a corner,
/// or running along an edge, is no crossing; the inside is taken a hair smaller so that rounding in the last
/// digits cannot turn a walk along an edge into one.
bool crossesRect(Point a, Point b, const Rect& r);

/// The distance from p to the nearest point of the rectangle; 0 on or inside it.
double distanceToRect(Point p, const Rect& r);

/// The distance between the segment and the nearest point of the rectangle; 0 when they touch.
double distanceSegmentToRect(Point a, Point b, const Rect& r);

/// The rectangle grown by the margin on every side.
Rect grownRect(const Rect& r, double margin);

} // namespace crumb
