/*
 * Cuts a square out of a screen picture, scaled down by averaging, and draws such pictures as
 * nodes. A Photo keeps the pixels it is given and uploads them as a texture when first drawn, then
 * reuses that texture until setPixels brings a new picture.
 */
#include "game/memories/Photo.h"

#include <algorithm>
#include <cmath>

#include "framework/Classes.h"

namespace crumb {

void Photo::bind(Classes& classes) {
    classes.derive<Photo>("Photo", "GameNode");
}

void Photo::setPixels(Pixels pixels) {
    pixels_ = std::move(pixels);
    // The texture still shows the old picture; dropping it makes the next draw upload the new one.
    texture_.reset();
}

void Photo::drawSelf(Canvas& canvas, const Affine& transform, float opacity) const {
    if (pixels_.empty())
        return;
    // Filled in from a const draw, hence mutable. A failed upload leaves it null and is tried
    // again at the next draw.
    if (!texture_)
        texture_ = canvas.upload(pixels_);
    if (!texture_)
        return;
    canvas.drawTexture(*texture_, Rect{0, 0, static_cast<double>(pixels_.width), static_cast<double>(pixels_.height)},
                       transform, width, height, tint(opacity), blend);
}

Pixels cutPhoto(const Pixels& screen, const Rect& viewport, double pixelScale, Point centre, double radius, int most) {
    const double side = 2 * radius * pixelScale; // in screen pixels
    if (screen.empty() || side < 1 || most < 1)
        return {};
    const int size = std::min(most, static_cast<int>(std::lround(side)));
    const double left = viewport.x + (centre.x - radius) * pixelScale;
    const double top = viewport.y + (centre.y - radius) * pixelScale;
    // Radius 200 at scale 1 gives a side of 400; with `most` 256 a step is 1.5625 screen pixels.
    const double step = side / size;
    constexpr std::uint32_t kPaper = 0xfffff8eau;
    Pixels out{size, size, std::vector<std::uint32_t>(static_cast<std::size_t>(size) * size, kPaper)};
    // Each pixel of the photo is the mean of the screen pixels under it.
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            const int x0 = static_cast<int>(std::floor(left + px * step));
            const int y0 = static_cast<int>(std::floor(top + py * step));
            // At least one pixel wide, even where both edges floor to the same number.
            const int x1 = std::max(x0 + 1, static_cast<int>(std::floor(left + (px + 1) * step)));
            const int y1 = std::max(y0 + 1, static_cast<int>(std::floor(top + (py + 1) * step)));
            std::uint64_t sum[4] = {0, 0, 0, 0};
            int count = 0;
            for (int y = std::max(0, y0); y < std::min(screen.height, y1); ++y)
                for (int x = std::max(0, x0); x < std::min(screen.width, x1); ++x) {
                    const std::uint32_t p = screen.at(x, y);
                    for (int c = 0; c < 4; ++c)
                        sum[c] += (p >> (8 * c)) & 0xffu;
                    ++count;
                }
            // Wholly off the screen, so the paper colour stays.
            if (count == 0)
                continue;
            std::uint32_t mean = 0;
            for (int c = 0; c < 4; ++c)
                mean |= static_cast<std::uint32_t>(sum[c] / count) << (8 * c);
            out.data[static_cast<std::size_t>(py) * size + px] = mean | 0xff000000u;
        }
    return out;
}

} // namespace crumb
