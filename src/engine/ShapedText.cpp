/*
 * Keeps one text as a texture together with the canvas, words, style and scale it was made for.
 * `prepare` compares these and remakes the picture on a difference; `draw` only uses what the last
 * `prepare` left, so it has to come second.
 */
#include "engine/ShapedText.h"

namespace crumb {

bool ShapedText::prepare(Canvas& canvas, TextShaper& shaper, std::string_view text, const TextStyle& style) {
    const double scale = canvas.pixelScale();
    const bool current = shapings_ > 0 && canvas_ == &canvas && scale_ == scale && text_ == text && style_ == style;
    if (!current) {
        // The key is stored before shaping, so a text that gives no pixels is not tried again each
        // frame; the old texture goes too, and `draw` then does nothing.
        canvas_ = &canvas;
        text_ = std::string(text);
        style_ = style;
        scale_ = scale;
        texture_.reset();
        size_ = {};
        ++shapings_;
        if (!text.empty() && scale > 0) {
            const Pixels pixels = shaper.render(text, style, scale);
            if (!pixels.empty()) {
                texture_ = canvas.upload(pixels);
                // The picture is rounded up to whole pixels: drawn at its own size it is not stretched.
                size_ = {pixels.width / scale, pixels.height / scale};
            }
        }
    }
    return texture_ != nullptr;
}

void ShapedText::draw(Canvas& canvas, const Affine& transform, Point origin, Color tint, BlendMode blend) const {
    if (!texture_)
        return;
    const Rect whole{0, 0, static_cast<double>(texture_->width()), static_cast<double>(texture_->height())};
    canvas.drawTexture(*texture_, whole, transform * Affine::translation(origin.x, origin.y), size_.x, size_.y, tint,
                       blend);
}

} // namespace crumb
