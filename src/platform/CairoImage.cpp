/*
 * Creates Cairo image surfaces within fixed bounds and copies their pixels out. A size goes
 * through pixelsCovering first, whose 0 for an unusable size makes newImageSurface return nothing,
 * so callers need only test the surface.
 */
#include "platform/CairoImage.h"

#include <cmath>
#include <cstring>

namespace crumb {

int pixelsCovering(double units, double scale) {
    // In doubles 100 * 1.1 is a hair above 110, and a bare ceil would give 111; the small
    // subtraction keeps it at 110.
    const double pixels = std::ceil(units * scale - 1e-6);
    return std::isfinite(pixels) && pixels > 0 && pixels <= kMaxPictureSide ? static_cast<int>(pixels) : 0;
}

CairoSurface newImageSurface(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide)
        return nullptr;
    CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // Cairo reports failure through a surface in an error state, not through null.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    return surface;
}

Pixels pixelsOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Pixels out;
    out.width = cairo_image_surface_get_width(surface);
    out.height = cairo_image_surface_get_height(surface);
    out.data.resize(static_cast<std::size_t>(out.width) * out.height);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* rows = cairo_image_surface_get_data(surface);
    // Cairo may pad its rows, so the stride can exceed width * 4 and one single copy would shear
    // the picture.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(&out.data[static_cast<std::size_t>(y) * out.width], rows + static_cast<std::ptrdiff_t>(y) * stride,
                    static_cast<std::size_t>(out.width) * 4);
    return out;
}

} // namespace crumb
