#pragma once

#include <memory>

#include "engine/Canvas.h"
#include "engine/Node.h"

namespace crumb {

/// A node that shows a picture taken in play, stretched over its box. Its texture is made on first draw.
class Photo : public Node {
public:
    static void bind(Classes& classes);
    void setPixels(Pixels pixels);
    const Pixels& pixels() const { return pixels_; }

protected:
    void drawSelf(Canvas& canvas, const Affine& transform, float opacity) const override;

private:
    Pixels pixels_;
    mutable std::unique_ptr<Texture> texture_;
};

/// The square of the screen around a circle, from what the canvas shows, at most `most` pixels a side. What lies
/// off the screen is filled with paper white.
Pixels cutPhoto(const Pixels& screen, const Rect& viewport, double pixelScale, Point centre, double radius, int most);

} // namespace crumb
