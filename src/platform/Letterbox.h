#pragma once

#include "engine/Rect.h"

namespace crumb {

/// The layout's size in layout units.
inline constexpr double kLayoutWidth = 1024;
inline constexpr double kLayoutHeight = 768;

/// Where the layout lies in a drawable: as large as fits at 4:3, centred, with bars on the other sides. The
/// layout's corner stands on a whole pixel so that the bars have clean edges.
struct Letterbox {
    Rect viewport;    ///< in pixels
    double scale = 0; ///< pixels per layout unit

    static Letterbox fit(int pixelWidth, int pixelHeight);

    Point toPixels(Point layout) const { return {viewport.x + layout.x * scale, viewport.y + layout.y * scale}; }
    /// The layout point under a pixel; only meaningful when the drawable is not empty.
    Point toLayout(Point pixel) const {
        return scale > 0 ? Point{(pixel.x - viewport.x) / scale, (pixel.y - viewport.y) / scale} : Point{};
    }
};

/// Whether a layout point lies on the layout rather than on a bar.
inline bool insideLayout(Point p) {
    return p.x >= 0 && p.y >= 0 && p.x < kLayoutWidth && p.y < kLayoutHeight;
}

} // namespace crumb
