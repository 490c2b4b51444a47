#pragma once

#include <optional>
#include <string_view>

#include "framework/Value.h"

namespace crumb {

/// A colour with straight (not premultiplied) alpha, each part from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color rgb(unsigned hex) {
        return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, 1};
    }

    /// A colour as descriptions write it: a name ("red", "white"), a number 0xRRGGBB, or a record of `r`, `g`,
    /// `b` and optionally `a`, as fractions (or 0 to 255 when any part is above 1).
    static std::optional<Color> from(const Value& v);
    static std::optional<Color> named(std::string_view name);

    friend bool operator==(const Color&, const Color&) = default;
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

Color lerp(const Color& from, const Color& to, double f);

} // namespace crumb
