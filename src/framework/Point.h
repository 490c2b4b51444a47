#pragma once

#include "framework/Convert.h"
#include "framework/Record.h"

namespace crumb {

/// A position or an offset in layout units.
struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(const Point&, const Point&) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double f) { return {a.x * f, a.y * f}; }
    friend Point operator*(double f, Point a) { return a * f; }
};

/// The point a description writes as `{x = 1, y = 2}` or `{1, 2}`: x is the record's `x`, else its first
/// entry, else 0; y likewise with `y` and the second entry. Entries that are no numbers count as absent.
Point toPoint(const Record& r);

/// Points cross the seam as records with `x` and `y`; a value that is no record reads as (0, 0).
template <>
struct Convert<Point> {
    static Value to(Point p) { return Record::make({{"x", p.x}, {"y", p.y}}); }
    static Point from(const Value& v) {
        const Record* r = v.record();
        return r ? toPoint(*r) : Point{};
    }
};

} // namespace crumb
