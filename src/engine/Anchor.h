#pragma once

#include <optional>
#include <string_view>

#include "framework/Point.h"
#include "framework/Value.h"

namespace crumb {

/// A point of a node's box: either fractions of its size ("center" is 0.5, 0.5), which follow the size when it
/// changes, or a fixed point in layout units from the top-left corner.
struct Anchor {
    Point at;
    bool fractional = true;

    static constexpr Anchor fraction(double fx, double fy) { return {{fx, fy}, true}; }
    static constexpr Anchor units(double x, double y) { return {{x, y}, false}; }
    /// "topLeft", "top", "topRight", "left", "center", "right", "bottomLeft", "bottom", "bottomRight".
    static std::optional<Anchor> named(std::string_view name);
    /// A name, or a point record in layout units.
    static std::optional<Anchor> from(const Value& v);

    Point in(double width, double height) const { return fractional ? Point{at.x * width, at.y * height} : at; }
};

} // namespace crumb
