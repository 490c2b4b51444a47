/*
 * Fits the 1024x768 layout into a drawable; an empty drawable gives scale 0, for which toLayout
 * returns the origin without dividing.
 */
#include "platform/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace crumb {

Letterbox Letterbox::fit(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0)
        return {};
    // For 1920x1080 the smaller of 1.875 and 1.40625 wins: the picture is 1440x1080 with 240
    // pixels of bar at the left and right.
    const double scale = std::min(pixelWidth / kLayoutWidth, pixelHeight / kLayoutHeight);
    const double width = kLayoutWidth * scale;
    const double height = kLayoutHeight * scale;
    const double x = std::floor((pixelWidth - width) / 2);
    const double y = std::floor((pixelHeight - height) / 2);
    return {{x, y, width, height}, scale};
}

} // namespace crumb
