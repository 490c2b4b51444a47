/*
 * Draws one frame of an image, or a plain box, over the node's rectangle, and tests taps against
 * the same picture. Drawing and hit testing get their picture through imageResource(), which looks
 * the id up on first need and keeps the result until setImage() resets it. The node's size and the
 * picture's frame size are separate, so the glow, the hit test and the sliced drawing each convert
 * between the two.
 */
#include "engine/Sprite.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/FontResource.h"
#include "engine/ImageResource.h"
#include "engine/Rasterizer.h"
#include "engine/TextShaper.h"
#include "framework/Classes.h"

namespace crumb {

void Sprite::bind(Classes& classes) {
    auto b = classes.host<Sprite>("Sprite", "GameNode");
    b.field("section", &Sprite::section)
        .field("frame", &Sprite::frame)
        .field("hitMaskThreshold", &Sprite::hitMaskThreshold);
    // Goes through setImage() rather than straight to the member, so that an assignment from a
    // script also drops the cached resource and can size the node.
    b.info().setAccessors(
        "image", [](const Object& o) { return Value(dynamic_cast<const Sprite&>(o).image_); },
        [](Object& o, const Value& v) { dynamic_cast<Sprite&>(o).setImage(v.asString()); });
    // A second name for the same member as "frame".
    b.info().setAccessors(
        "currentFrame", [](const Object& o) { return Value(dynamic_cast<const Sprite&>(o).frame); },
        [](Object& o, const Value& v) { dynamic_cast<Sprite&>(o).frame = static_cast<int>(v.asNumber()); });
    b.info().setAccessors(
        "draw",
        [](const Object& o) { return Value(dynamic_cast<const Sprite&>(o).fill == Fill::Color ? "color" : "image"); },
        [](Object& o, const Value& v) {
            // Any word but "color" selects the image.
            dynamic_cast<Sprite&>(o).fill = v.asString() == "color" ? Fill::Color : Fill::Image;
        });
    b.getter("frameCount", [](const Sprite& s) { return s.frameCount(); });
}

void Sprite::init(const Record& desc) {
    // The section must be known before the picture is looked up.
    if (desc.get(Key("section")).isString())
        section = desc.get(Key("section")).asString();
    Node::init(desc);
    // A description with a colour but neither a picture nor a "draw" key becomes a filled box.
    // This waits for Node::init because it depends on image_.
    if (!desc.has(Key("draw")) && desc.has(Key("color")) && image_.empty())
        fill = Fill::Color;
}

// Without an engine only the id is stored, and the lookup waits for imageResource(). The frame's
// size is taken only while width and height are both 0: a 50 by 0 node stays as it is, and a node
// that took 64 by 32 from its first picture keeps that for the next.
void Sprite::setImage(const std::string& id) {
    image_ = id;
    resource_ = nullptr;
    resolved_ = false;
    if (id.empty() || !hasEngine())
        return;
    const ImageResource* res = imageResource();
    Rasterizer* rasterizer = engine().devices().rasterizer;
    if (!res || !rasterizer || width != 0 || height != 0)
        return;
    if (auto size = res->frameSize(*rasterizer)) {
        width = size->x;
        height = size->y;
    } else {
        engine().resources().reportMissing("image file", res->file().string());
    }
}

const ImageResource* Sprite::imageResource() const {
    // resolved_ is kept apart from resource_ so that a lookup that found nothing is remembered as
    // well. Changing `section` alone does not bring a new lookup; setImage() does.
    if (!resolved_ && !image_.empty() && hasEngine()) {
        resource_ = engine().resources().image(image_, {section});
        resolved_ = true;
    }
    return resource_;
}

int Sprite::frameCount() const {
    const ImageResource* res = imageResource();
    return res ? res->frameCount() : 0;
}

bool Sprite::hitTest(Point local) const {
    const ImageResource* res = imageResource();
    Rasterizer* rasterizer = hasEngine() ? engine().devices().rasterizer : nullptr;
    // Without a threshold, a picture or a rasterizer, or for a filled box, the base class decides.
    if (!hitMaskThreshold || !res || !rasterizer || fill == Fill::Color)
        return Node::hitTest(local);
    auto frameSize = res->frameSize(*rasterizer);
    // Guards the divisions below; a picture whose frame size is unknown takes no taps.
    if (!frameSize || width <= 0 || height <= 0)
        return false;
    // The node may be drawn larger or smaller than its picture: look the point up in the picture's own units.
    const Point at{local.x * frameSize->x / width, local.y * frameSize->y / height};
    // Strictly greater, so a threshold of 0 still lets fully transparent spots through. For a
    // 100-unit frame on a node 200 wide, a tap at x 50 reads the picture at x 25.
    return res->opacityAt(*rasterizer, frame, at) > *hitMaskThreshold;
}

void Sprite::drawSelf(Canvas& canvas, const Affine& transform, float opacity) const {
    if (fill == Fill::Color)
        canvas.fillRect(transform, width, height, tint(opacity), blend);
    else {
        // The words come second so that they lie on top of the picture.
        drawFrame(canvas, transform, tint(opacity), blend, frame);
        drawWords(canvas, transform, tint(opacity));
    }
}

void Sprite::drawGlow(Canvas& canvas, const Affine& transform, float opacity) const {
    const ImageResource* res = imageResource();
    Rasterizer* rasterizer = hasEngine() ? engine().devices().rasterizer : nullptr;
    // Filled boxes and sliced pictures get no glow.
    if (fill != Fill::Image || !res || res->slice() || !rasterizer)
        return;
    const Texture* glow = res->glow(canvas, *rasterizer, frame);
    const auto frameSize = res->frameSize(*rasterizer);
    if (!glow || !frameSize || frameSize->x <= 0 || frameSize->y <= 0)
        return;
    // The glow is made at one pixel a unit of the frame; a node drawn larger or smaller stretches it along.
    const double r = ImageResource::kGlowRadius, sx = width / frameSize->x, sy = height / frameSize->y;
    // The glow reaches kGlowRadius beyond the frame on each side, hence the shift back and the
    // doubled margin. With a frame 100 wide on a node 200 wide, sx is 2: the glow starts 2r to the
    // left and is 200 + 4r wide. Its colour is white with the opacity alone, so the node's tint
    // does not touch it.
    canvas.drawTexture(*glow, Rect{0, 0, static_cast<double>(glow->width()), static_cast<double>(glow->height())},
                       transform * Affine::translation(-r * sx, -r * sy), width + 2 * r * sx, height + 2 * r * sy,
                       Color{1, 1, 1, opacity}, BlendMode::Normal);
}

void Sprite::drawFrame(Canvas& canvas, const Affine& transform, Color c, BlendMode blendMode, int frameIndex) const {
    const ImageResource* res = imageResource();
    Rasterizer* rasterizer = hasEngine() ? engine().devices().rasterizer : nullptr;
    if (!res || !rasterizer)
        return;
    const Texture* texture = res->texture(canvas, *rasterizer);
    if (!texture)
        return;
    // The source rectangle is in the texture's pixels, while width and height are in the node's
    // units.
    const Rect source = res->frameSource(frameIndex);
    if (res->slice())
        drawSliced(canvas, *texture, source, *res->slice(), transform, c, blendMode);
    else
        canvas.drawTexture(*texture, source, transform, width, height, c, blendMode);
}

void Sprite::drawWords(Canvas& canvas, const Affine& transform, Color c) const {
    const ImageResource* res = imageResource();
    TextShaper* shaper = hasEngine() ? engine().devices().text : nullptr;
    if (!res || res->textId().empty() || !shaper)
        return;
    const auto words = engine().texts().getString(res->textId());
    if (!words) {
        engine().resources().reportMissing("text", res->textId());
        return;
    }
    TextStyle style;
    // The sprite's own section is given ahead of the picture's; if no font is found, the default
    // style stays.
    if (!res->font().empty())
        if (const FontResource* font = engine().resources().font(res->font(), {section, res->id().section}))
            style = font->style();
    // Set after the font's style is copied in, which would otherwise overwrite it.
    style.align = TextAlign::Center;
    if (!words_.prepare(canvas, *shaper, *words, style))
        return;
    const Point size = words_.size();
    // Words 60 wide on a node 100 wide with an x offset of 5 start at 25.
    const Point at{(width - size.x) / 2 + res->textOffset().x, (height - size.y) / 2 + res->textOffset().y};
    words_.draw(canvas, transform, at, c, blend);
}

// Relies on drawFrame() having checked the resource and the rasterizer, since both are
// dereferenced here unchecked.
void Sprite::drawSliced(Canvas& canvas, const Texture& texture, const Rect& source, double corner,
                        const Affine& transform, Color c, BlendMode blendMode) const {
    // Corners keep their size; edges stretch one way; the middle stretches both ways.
    auto frameSize = imageResource()->frameSize(*engine().devices().rasterizer);
    if (!frameSize)
        return;
    // Texture pixels per frame unit: a frame 100 wide held in 200 pixels gives 2, so a corner of
    // 10 units is cut from 20 pixels.
    const double sx = source.width / frameSize->x, sy = source.height / frameSize->y;
    // Corners are held to half the box so that opposite ones cannot overlap. At width 12 a corner
    // of 10 is squeezed to 6, and the middle column, left with no width, is skipped below.
    const double cw = std::min(corner, width / 2), ch = std::min(corner, height / 2);
    const double srcCol[4] = {0, corner * sx, source.width - corner * sx, source.width};
    const double srcRow[4] = {0, corner * sy, source.height - corner * sy, source.height};
    const double dstCol[4] = {0, cw, width - cw, width};
    const double dstRow[4] = {0, ch, height - ch, height};
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col) {
            const Rect part{source.x + srcCol[col], source.y + srcRow[r], srcCol[col + 1] - srcCol[col],
                            srcRow[r + 1] - srcRow[r]};
            const double w = dstCol[col + 1] - dstCol[col], h = dstRow[r + 1] - dstRow[r];
            if (part.empty() || w <= 0 || h <= 0)
                continue;
            canvas.drawTexture(texture, part, transform * Affine::translation(dstCol[col], dstRow[r]), w, h, c,
                               blendMode);
        }
}

} // namespace crumb
