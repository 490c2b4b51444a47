#pragma once

#include <algorithm>
#include <optional>

#include "framework/Point.h"
#include "framework/Value.h"

namespace crumb {

/// An axis-aligned rectangle: its top-left corner and its size.
struct Rect {
    double x = 0, y = 0, width = 0, height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool contains(Point p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    Rect intersect(const Rect& o) const {
        const double l = std::max(x, o.x), t = std::max(y, o.y);
        const double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        return {l, t, std::max(0.0, r - l), std::max(0.0, b - t)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;

    /// A rectangle as descriptions write it, `{ x, y, width, height }`; nothing for a value that is no record.
    static std::optional<Rect> from(const Value& v);
};

} // namespace crumb
