#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/ShapedText.h"

namespace crumb {

class ImageResource;

/// A node that shows a picture (one frame of an image resource) or, with `draw` "color", a filled box.
class Sprite : public Node {
public:
    enum class Fill { Image, Color };

    static void bind(Classes& classes);
    void init(const Record& desc) override;

    /// Shows another picture; a sprite that had no size of its own takes the frame's size.
    void setImage(const std::string& id);
    const std::string& image() const { return image_; }
    /// The image resource shown, or nullptr.
    const ImageResource* imageResource() const;
    int frameCount() const;
    /// With a threshold, a tap counts only where the picture is more opaque than it (0 to 255).
    bool hitTest(Point local) const override;

    std::string section; ///< where a picture named without a section is looked for first
    int frame = 0;
    Fill fill = Fill::Image;
    std::optional<int> hitMaskThreshold;

protected:
    void drawSelf(Canvas& canvas, const Affine& transform, float opacity) const override;
    /// The glow of the frame shown, from the picture's own shape.
    void drawGlow(Canvas& canvas, const Affine& transform, float opacity) const override;
    /// Draws one frame of the picture over the node's box.
    void drawFrame(Canvas& canvas, const Affine& transform, Color tint, BlendMode blendMode, int frameIndex) const;
    /// Draws the words that the picture's resource entry names (`textId` in `font`), centred on the node's box
    /// and moved by `textOffset`. Words are never part of a drawing, so that every language can have its own.
    void drawWords(Canvas& canvas, const Affine& transform, Color tint) const;

private:
    void drawSliced(Canvas& canvas, const Texture& texture, const Rect& source, double corner, const Affine& transform,
                    Color tint, BlendMode blendMode) const;

    std::string image_;
    mutable const ImageResource* resource_ = nullptr;
    mutable bool resolved_ = false;
    mutable ShapedText words_;
};

} // namespace crumb
