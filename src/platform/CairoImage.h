#pragma once

#include <cairo.h>

#include <memory>

#include "engine/Canvas.h"

namespace crumb {

struct CairoSurfaceDestroy {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDestroy {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceDestroy>;
using CairoContext = std::unique_ptr<cairo_t, CairoDestroy>;

/// The largest picture drawn, a side, in pixels.
inline constexpr int kMaxPictureSide = 16384;

/// Whole pixels covering `units` at `scale`, forgiving the rounding error of the product.
int pixelsCovering(double units, double scale);

/// A transparent image surface of that size, or nothing when the size is out of bounds or memory runs out.
CairoSurface newImageSurface(int width, int height);

/// The surface's pixels, row by row without padding.
Pixels pixelsOf(cairo_surface_t* surface);

} // namespace crumb
