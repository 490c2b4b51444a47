/*
 * Unpacks a packed 32-bit pixel into four channels so that tests can compare it, exactly with ==
 * or loosely with near, and can print it when a check fails. Expected colours must have alpha
 * already multiplied in.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <ostream>

#include "engine/Canvas.h"

namespace crumb {

/// One pixel's channels, 0 to 255, as stored (premultiplied).
struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;

    // Alpha is the top byte, then red, green and blue: 0x80800000 gives {128, 0, 0, 128}.
    static Rgba of(std::uint32_t p) {
        return {int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff), int(p >> 24)};
    }
    friend bool operator==(const Rgba&, const Rgba&) = default;
    /// Within `tolerance` on every channel: renderers round differently.
    bool near(const Rgba& o, int tolerance = 3) const {
        // The bound is inclusive: with a tolerance of 3, 191 matches 194 but not 195.
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance &&
               std::abs(a - o.a) <= tolerance;
    }
    friend std::ostream& operator<<(std::ostream& os, const Rgba& c) {
        return os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
    }
};

inline Rgba probe(const Pixels& p, int x, int y) {
    return Rgba::of(p.at(x, y));
}

inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kBlack{0, 0, 0, 255};
inline constexpr Rgba kClear{0, 0, 0, 0};

} // namespace crumb
