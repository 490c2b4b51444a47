#pragma once

#include "engine/Canvas.h"
#include "engine/Color.h"

namespace crumb {

/// The soft halo that a picture wears while the pointer is over it: it follows the picture's solid shape (its
/// alpha, not its box) and fades out `radius` pixels beyond it.
struct GlowShape {
    int radius = 6;
    /// How opaque a pixel must be (0 to 255) to count as the picture's body; faint shadows do not.
    int solid = 96;
    Color color = Color::rgb(0xffcc4d);
};

/// The halo of one frame of a picture: `frame` is that frame's box in `picture` (whole pixels). The result is
/// the frame's size plus `radius` on every side, premultiplied, and opaque where the picture is solid.
Pixels glowAround(const Pixels& picture, int frameX, int frameY, int frameWidth, int frameHeight,
                  const GlowShape& shape = {});

} // namespace crumb
