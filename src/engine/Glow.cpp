/*
 * Makes a halo from a picture's alpha in three passes over one distance grid. Solid pixels are
 * marked 0, two sweeps spread the distance outwards from them, and each distance below the radius
 * becomes a premultiplied colour. The grid and the result share one size and index, the frame plus
 * a margin on each side.
 */
#include "engine/Glow.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace crumb {

namespace {

/// Chamfer distances in tenths of a pixel: 10 along a row or column, 14 across a corner.
constexpr int kStraight = 10, kDiagonal = 14;

// Packs alpha in the top byte, then red, green and blue, each already scaled by alpha: red 1 at
// alpha 0.5 is stored as 128. Components and alpha must lie in 0 to 1, or a part would spill into
// its neighbour's byte.
std::uint32_t premultiplied(Color c, double alpha) {
    const auto part = [&](float v) { return static_cast<std::uint32_t>(std::lround(v * alpha * 255)); };
    return part(1) << 24 | part(c.r) << 16 | part(c.g) << 8 | part(c.b);
}

} // namespace

Pixels glowAround(const Pixels& picture, int frameX, int frameY, int frameWidth, int frameHeight,
                  const GlowShape& shape) {
    // At least 1, since the distances are divided by the reach further down.
    const int r = std::max(1, shape.radius);
    Pixels out;
    out.width = std::max(0, frameWidth) + 2 * r;
    out.height = std::max(0, frameHeight) + 2 * r;
    const std::size_t count = static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height);
    out.data.assign(count, 0);
    // Half the largest int, so that adding a step to an unreached pixel cannot overflow.
    constexpr int far = std::numeric_limits<int>::max() / 2;
    std::vector<int> dist(count, far);
    auto at = [&](int x, int y) -> int& { return dist[static_cast<std::size_t>(y) * out.width + x]; };
    for (int y = 0; y < frameHeight; ++y)
        for (int x = 0; x < frameWidth; ++x) {
            const int px = frameX + x, py = frameY + y;
            // The part of a frame box that lies outside the picture counts as transparent.
            if (px < 0 || py < 0 || px >= picture.width || py >= picture.height)
                continue;
            if (static_cast<int>(picture.at(px, py) >> 24) >= shape.solid)
                at(x + r, y + r) = 0;
        }
    // Two sweeps give every pixel its distance to the nearest solid one.
    auto relax = [&](int x, int y, int dx, int dy, int step) {
        const int nx = x + dx, ny = y + dy;
        if (nx >= 0 && ny >= 0 && nx < out.width && ny < out.height)
            at(x, y) = std::min(at(x, y), at(nx, ny) + step);
    };
    // The first sweep draws on the left and upper neighbours, which it has already visited; the
    // second runs backwards for the other four. A pixel 3 across and 2 down from a solid one ends
    // at 14 + 14 + 10 = 38.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            relax(x, y, -1, 0, kStraight);
            relax(x, y, 0, -1, kStraight);
            relax(x, y, -1, -1, kDiagonal);
            relax(x, y, 1, -1, kDiagonal);
        }
    for (int y = out.height - 1; y >= 0; --y)
        for (int x = out.width - 1; x >= 0; --x) {
            relax(x, y, 1, 0, kStraight);
            relax(x, y, 0, 1, kStraight);
            relax(x, y, 1, 1, kDiagonal);
            relax(x, y, -1, 1, kDiagonal);
        }
    const double reach = r * kStraight;
    for (std::size_t i = 0; i < count; ++i) {
        if (dist[i] >= reach)
            continue;
        // Full at the edge, bright for a while, then fading to nothing at the radius.
        const double f = 1 - dist[i] / reach;
        // With radius 7 the reach is 70: distance 0 gives full alpha, 35 gives 0.5 * 1.5 = 0.75,
        // and from 70 on the pixel stays 0.
        out.data[i] = premultiplied(shape.color, shape.color.a * f * (2 - f));
    }
    return out;
}

} // namespace crumb
