#include "engine/Dialog.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ImageResource.h"
#include "engine/Rasterizer.h"
#include "framework/Classes.h"
#include "framework/Curves.h"

namespace crumb {

namespace {

constexpr Millis kPopTime = 180;
constexpr Millis kFadeTime = 160;
constexpr float kDarkening = 0.45f;

const Hook<void()> onHide{"onHide"};

} // namespace

void Dialog::bind(Classes& classes) {
    classes.host<Dialog>("Dialog", "Sprite")
        .field("autoCenter", &Dialog::autoCenter)
        .field("doDarkenBackground", &Dialog::doDarkenBackground)
        .field("modal", &Dialog::modal)
        .method("close", &Dialog::close)
        .method("open", &Dialog::open)
        .method("onShow", &Dialog::onShow)
        .value("onHide", Function::make("onHide", [](Object*, Args) { return Value(); }));
    // The dialog class that the game's dialogs name and derive from.
    classes.deriveScriptClass("CruDialog", "Dialog");
    FramePainter::bind(classes);
}

void Dialog::init(const Record& desc) {
    Sprite::init(desc);
    if (desc.get(Key("background")).isString())
        setImage(desc.get(Key("background")).asString());
    if (const Record* painter = desc.get(Key("painter")).record()) {
        Record framed = *painter;
        framed.set(Key("width"), std::max(width, desc.get(Key("minWidth")).asNumber()));
        framed.set(Key("height"), std::max(height, desc.get(Key("minHeight")).asNumber()));
        auto node = newChild(framed);
        width = std::max(width, node->width);
        height = std::max(height, node->height);
    }
    if (const Record* components = desc.get(Key("components")).record())
        for (std::size_t i = 1, n = components->length(); i <= n; ++i)
            if (const Record* c = components->at(i).record())
                newChild(*c);
    if (autoCenter) {
        anchor = Anchor::fraction(0.5, 0.5);
        x = 512;
        y = 384;
    }
}

void Dialog::open() {
    open_ = true;
    closing_ = false;
    shown_ = 0;
    if (modal)
        clickable = true;
}

void Dialog::close() {
    if (!open_ || closing_)
        return;
    closing_ = true;
    closingFor_ = 0;
    onClose();
}

bool Dialog::hitTest(Point local) const {
    // Nothing behind a modal dialog is reached, also while it fades: the level it covers stays untouched.
    return (modal && open_) || Sprite::hitTest(local);
}

void Dialog::update(Millis dt) {
    if (!open_)
        return;
    if (!closing_) {
        shown_ += dt;
        const double f = rcurve(std::min(1.0, static_cast<double>(shown_) / kPopTime));
        scaleX = scaleY = lerp(f, 0.92, 1.0);
        alpha = f;
        return;
    }
    closingFor_ += dt;
    alpha = 1.0 - std::min(1.0, static_cast<double>(closingFor_) / kFadeTime);
    if (closingFor_ >= kFadeTime) {
        open_ = false;
        call(onHide);
        removeFromParent();
    }
}

void Dialog::drawSelf(Canvas& canvas, const Affine& transform, float opacity) const {
    if (doDarkenBackground)
        canvas.fillRect(Affine{}, 1024, 768, Color{0, 0, 0, kDarkening * opacity}, BlendMode::Normal);
    if (!image().empty() || fill == Fill::Color)
        Sprite::drawSelf(canvas, transform, opacity);
}

namespace {

constexpr double kSeamOverlap = 1; // layout units

/// The pixels of a piece's picture that the picture covers whole, half a pixel in from their edge. At a scale that
/// does not make its size whole pixels, its last row and column are only partly drawn, and stretched along a side
/// of the frame such a row would show as a pale band; a smoothed stretch also reads half a pixel past the edge.
Rect coveredSource(const ImageResource& picture, Point size, double pixelScale) {
    Rect source = picture.frameSource(0);
    const double w = std::min(source.width, std::floor(size.x * pixelScale));
    const double h = std::min(source.height, std::floor(size.y * pixelScale));
    if (w > 2 && h > 2)
        source = {source.x + 0.5, source.y + 0.5, w - 1, h - 1};
    return source;
}

} // namespace

void FramePainter::bind(Classes& classes) {
    classes.host<FramePainter>("CruPainter", "GameNode")
        .field("section", &FramePainter::section)
        .field("sides_offset_x", &FramePainter::sideOffsetX)
        .field("sides_offset_y", &FramePainter::sideOffsetY);
}

void FramePainter::init(const Record& desc) {
    Node::init(desc);
    if (auto c = Color::from(desc.get(Key("centerColor"))))
        centerColor = *c;
    centerColor.a = static_cast<float>(desc.get(Key("centeralpha")).asNumber(1));
    if (const Record* images = desc.get(Key("images")).record())
        for (std::size_t i = 0; i < 9; ++i)
            images_[i] = images->at(i + 1).asString();
}

void FramePainter::drawSelf(Canvas& canvas, const Affine& transform, float opacity) const {
    Rasterizer* rasterizer = hasEngine() ? engine().devices().rasterizer : nullptr;
    if (!rasterizer)
        return;
    auto& resources = engine().resources();
    const ImageResource* parts[9];
    for (int i = 0; i < 9; ++i)
        parts[i] = images_[i].empty() ? nullptr : resources.image(images_[i], {section});
    // The corners keep their size; the frame is as wide as the box plus the sides' offsets.
    auto sizeOf = [&](int i) {
        auto s = parts[i] ? parts[i]->size(*rasterizer) : std::nullopt;
        return s.value_or(Point{});
    };
    const Point tl = sizeOf(0), br = sizeOf(8);
    const double left = -sideOffsetX + tl.x, top = -sideOffsetY + tl.y;
    const double right = width + sideOffsetX - br.x, bottom = height + sideOffsetY - br.y;
    const double cols[4] = {-sideOffsetX, left, right, width + sideOffsetX};
    const double rows[4] = {-sideOffsetY, top, bottom, height + sideOffsetY};
    Color tintColor = tint(opacity);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const int i = r * 3 + c;
            if (cols[c + 1] <= cols[c] || rows[r + 1] <= rows[r])
                continue;
            // Each piece reaches a little over its inner seams: at a scale that puts a seam inside a pixel, the two
            // pieces would each cover that pixel in part, and the screen behind would show through as a line.
            const double x0 = cols[c] - (c > 0 ? kSeamOverlap : 0), x1 = cols[c + 1] + (c < 2 ? kSeamOverlap : 0);
            const double y0 = rows[r] - (r > 0 ? kSeamOverlap : 0), y1 = rows[r + 1] + (r < 2 ? kSeamOverlap : 0);
            const double w = x1 - x0, h = y1 - y0;
            const Affine at = transform * Affine::translation(x0, y0);
            const Texture* texture = parts[i] ? parts[i]->texture(canvas, *rasterizer) : nullptr;
            if (texture)
                canvas.drawTexture(*texture, coveredSource(*parts[i], sizeOf(i), canvas.pixelScale()), at, w, h,
                                   i == 4 ? tintColor * centerColor : tintColor, blend);
            else if (i == 4)
                canvas.fillRect(at, w, h, tintColor * centerColor, blend);
        }
}

} // namespace crumb
