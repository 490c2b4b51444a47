#pragma once

#include <cmath>

#include "framework/Point.h"

namespace crumb {

/// A 2D affine transform: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine rotationDegrees(double degrees) {
        const double r = degrees * M_PI / 180.0;
        return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
    }
    /// A slant: x moves by skewX times y, y by skewY times x.
    static Affine skew(double skewX, double skewY) { return {1, skewY, skewX, 1, 0, 0}; }

    /// This transform after `inner`: (this * inner)(p) = this(inner(p)).
    Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    double determinant() const { return a * d - b * c; }
    /// The inverse, or nothing for a transform that flattens everything (a scale of 0).
    bool invert(Affine& out) const {
        const double det = determinant();
        if (std::abs(det) < 1e-12)
            return false;
        out = {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
        return true;
    }
};

} // namespace crumb
