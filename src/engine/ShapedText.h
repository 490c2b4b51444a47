#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Canvas.h"
#include "engine/TextShaper.h"

namespace crumb {

/// A text set in a style and made into a texture at the canvas's scale. It is shaped again only when the
/// text, the style or the scale changes, so drawing the same words every frame costs a comparison.
class ShapedText {
public:
    /// Makes the picture when it is not made for these words yet; false when there is nothing to draw (an
    /// empty text, or a shaper that gives no pixels).
    bool prepare(Canvas& canvas, TextShaper& shaper, std::string_view text, const TextStyle& style);
    /// The prepared picture's size in layout units.
    Point size() const { return size_; }
    /// Draws the prepared picture with its top-left corner at `origin`, in the transform's units.
    void draw(Canvas& canvas, const Affine& transform, Point origin, Color tint, BlendMode blend) const;
    /// How many times a picture was made: for tests of the cache.
    int shapings() const { return shapings_; }

private:
    const Canvas* canvas_ = nullptr;
    std::string text_;
    TextStyle style_;
    double scale_ = 0;
    std::unique_ptr<Texture> texture_;
    Point size_;
    int shapings_ = 0;
};

} // namespace crumb
