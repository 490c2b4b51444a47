#pragma once

#include <cstdint>

#include "engine/Canvas.h"

namespace crumb {

/// One plane of a picture as a video decoder gives it: rows top down, `stride` bytes apart.
struct YCbCrPlane {
    const std::uint8_t* data = nullptr;
    int stride = 0;
};

/// How much smaller the two chroma planes are than the luma plane.
enum class ChromaLayout {
    Full,      ///< 4:4:4
    HalfWidth, ///< 4:2:2
    HalfBoth,  ///< 4:2:0
};

/// Converts the picture region (x, y, width, height) of a frame from Y'CbCr in studio range with the ITU-R BT.601
/// matrix (luma 16..235, chroma 16..240 about 128) to opaque pixels. The chroma planes cover the whole frame, so a
/// region at an odd offset takes its chroma from the right sample.
Pixels ycbcrToPixels(const YCbCrPlane& y, const YCbCrPlane& cb, const YCbCrPlane& cr, ChromaLayout layout, int x0,
                     int y0, int width, int height);

} // namespace crumb
