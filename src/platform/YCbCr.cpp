/*
 * Turns a region of a decoded video frame into opaque pixels, row by row: a pixel takes its own
 * luma sample and the chroma sample that covers it, and `channel` rounds and limits the three
 * scaled sums.
 */
#include "platform/YCbCr.h"

#include <algorithm>

namespace crumb {

namespace {

// Rounds an 8.8 sum to the nearest whole and limits it to a byte: luma 235 with red chroma 240
// gives 111070, which is 434 after the shift and becomes 255.
std::uint32_t channel(int scaled) {
    return static_cast<std::uint32_t>(std::clamp((scaled + 128) >> 8, 0, 255));
}

} // namespace

Pixels ycbcrToPixels(const YCbCrPlane& y, const YCbCrPlane& cb, const YCbCrPlane& cr, ChromaLayout layout, int x0,
                     int y0, int width, int height) {
    Pixels out;
    // A size of zero or less gives empty Pixels; the caller must keep the region inside the
    // planes.
    if (width <= 0 || height <= 0)
        return out;
    out.width = width;
    out.height = height;
    out.data.resize(static_cast<std::size_t>(width) * height);
    const int xShift = layout == ChromaLayout::Full ? 0 : 1;
    const int yShift = layout == ChromaLayout::HalfBoth ? 1 : 0;
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* luma = y.data + static_cast<std::ptrdiff_t>(y0 + row) * y.stride;
        const int chromaRow = (y0 + row) >> yShift;
        const std::uint8_t* blue = cb.data + static_cast<std::ptrdiff_t>(chromaRow) * cb.stride;
        const std::uint8_t* red = cr.data + static_cast<std::ptrdiff_t>(chromaRow) * cr.stride;
        std::uint32_t* line = out.data.data() + static_cast<std::size_t>(row) * width;
        for (int col = 0; col < width; ++col) {
            // The offset is added before the shift: x0 = 3 at half width takes samples 1, 2, 2 for
            // the first three columns.
            const int cx = (x0 + col) >> xShift;
            // BT.601 in 8.8 fixed point: 255/219 for luma, 255/224 times the matrix for chroma.
            const int c = 298 * (luma[x0 + col] - 16);
            const int d = blue[cx] - 128;
            const int e = red[cx] - 128;
            line[col] =
                0xff000000u | channel(c + 409 * e) << 16 | channel(c - 100 * d - 208 * e) << 8 | channel(c + 516 * d);
        }
    }
    return out;
}

} // namespace crumb
