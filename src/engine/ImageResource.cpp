/*
 * Reads a drawing's entry once and makes everything costly on demand: its size, a texture at the
 * canvas's scale, a mask at scale 1 and one halo per frame. These sit in mutable members, so const
 * calls fill them, and a drawing that could not be rendered is remembered rather than tried again.
 * Frame numbers wrap round the sheet, and the same column and row arithmetic finds a frame in the
 * texture and in the mask.
 */
#include "engine/ImageResource.h"

#include <algorithm>

#include "engine/Glow.h"
#include "engine/Rasterizer.h"

namespace crumb {

ImageResource::ImageResource(ResourceId id, std::filesystem::path file, const Record& entry)
    : id_(std::move(id)), file_(std::move(file)) {
    // Columns and rows are at least 1, whatever the entry says, because both serve as divisors and
    // their product as a modulus.
    columns_ = std::max(1, static_cast<int>(entry.get(Key("columns")).asNumber(1)));
    rows_ = std::max(1, static_cast<int>(entry.get(Key("rows")).asNumber(1)));
    if (const Record* anims = entry.get(Key("animations")).record())
        for (const auto& [key, value] : *anims) {
            if (!key.isString())
                continue;
            std::vector<int> frames;
            // The record's list is read from index 1, while the frame numbers in it count from 0.
            // A value that is no list still adds its name, with an empty sequence.
            if (const Record* list = value.record())
                for (std::size_t i = 1, n = list->length(); i <= n; ++i)
                    frames.push_back(static_cast<int>(list->at(i).asNumber()));
            animations_[key.string()] = std::move(frames);
        }
    if (entry.get(Key("slice")).isNumber())
        slice_ = entry.get(Key("slice")).asNumber();
    textId_ = entry.get(Key("textId")).asString();
    font_ = entry.get(Key("font")).asString();
    if (const Record* offset = entry.get(Key("textOffset")).record())
        textOffset_ = toPoint(*offset);
    // Noted before "IDLE" is filled in below, after which the map is never empty.
    namesAnimations_ = !animations_.empty();
    if (animations_.empty()) {
        std::vector<int> all(static_cast<std::size_t>(frameCount()));
        for (int i = 0; i < frameCount(); ++i)
            all[static_cast<std::size_t>(i)] = i;
        animations_["IDLE"] = std::move(all);
    }
}

const std::vector<int>* ImageResource::animation(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : &it->second;
}

// The outer optional says whether the file was asked, the inner one whether it gave a size; a
// failed read is thus kept too.
std::optional<Point> ImageResource::size(Rasterizer& rasterizer) const {
    if (!size_)
        size_ = rasterizer.svgSize(file_);
    return *size_;
}

std::optional<Point> ImageResource::frameSize(Rasterizer& rasterizer) const {
    auto whole = size(rasterizer);
    if (!whole)
        return std::nullopt;
    return Point{whole->x / columns_, whole->y / rows_};
}

// A change of scale replaces the texture, so a pointer from an earlier call must not be kept
// across frames. One failed render sets failed_ for good, at other scales as well.
const Texture* ImageResource::texture(Canvas& canvas, Rasterizer& rasterizer) const {
    const double scale = canvas.pixelScale();
    if (texture_ && textureScale_ == scale)
        return texture_.get();
    if (failed_)
        return nullptr;
    auto pixels = rasterizer.renderSvg(file_, scale);
    if (!pixels || pixels->empty()) {
        failed_ = true;
        return nullptr;
    }
    texture_ = canvas.upload(*pixels);
    textureScale_ = scale;
    return texture_.get();
}

// Gives an empty rectangle until texture() has made one. In a 300 by 200 texture of 3 columns and
// 2 rows, frame 4 is column 1, row 1: {100, 100, 100, 100}.
Rect ImageResource::frameSource(int frame) const {
    if (!texture_)
        return {};
    const int count = frameCount();
    frame = ((frame % count) + count) % count;
    const double w = static_cast<double>(texture_->width()) / columns_;
    const double h = static_cast<double>(texture_->height()) / rows_;
    return {(frame % columns_) * w, (frame / columns_) * h, w, h};
}

} // namespace crumb

namespace crumb {

// A failed render is stored as empty pixels, which callers test with empty().
const Pixels& ImageResource::mask(Rasterizer& rasterizer) const {
    if (!mask_)
        mask_ = rasterizer.renderSvg(file_, 1).value_or(Pixels{});
    return *mask_;
}

// The second modulo brings negative numbers into range: of 6 frames, -1 becomes 5 and 7 becomes 1.
int ImageResource::wrapped(int frame) const {
    const int count = frameCount();
    return ((frame % count) + count) % count;
}

int ImageResource::opacityAt(Rasterizer& rasterizer, int frame, Point at) const {
    // This call also fills mask_, which the lines below read directly.
    if (mask(rasterizer).empty())
        return 0;
    frame = wrapped(frame);
    const double w = static_cast<double>(mask_->width) / columns_, h = static_cast<double>(mask_->height) / rows_;
    if (at.x < 0 || at.y < 0 || at.x >= w || at.y >= h)
        return 0;
    const int px = static_cast<int>((frame % columns_) * w + at.x),
              py = static_cast<int>((frame / columns_) * h + at.y);
    // A frame's width may be fractional, so the sum is held to the last column and row in case it
    // rounds up to the edge.
    return static_cast<int>(mask_->at(std::min(px, mask_->width - 1), std::min(py, mask_->height - 1)) >> 24);
}

const Texture* ImageResource::glow(Canvas& canvas, Rasterizer& rasterizer, int frame) const {
    frame = wrapped(frame);
    // Keyed by the wrapped number, so frames -1 and 5 of 6 share a halo. A nullptr entry counts as
    // found, and a canvas scale change makes no new halo.
    if (auto it = glows_.find(frame); it != glows_.end())
        return it->second.get();
    const Pixels& picture = mask(rasterizer);
    std::unique_ptr<Texture> made;
    if (!picture.empty()) {
        const int w = picture.width / columns_, h = picture.height / rows_;
        made = canvas.upload(glowAround(picture, (frame % columns_) * w, (frame / columns_) * h, w, h,
                                        GlowShape{.radius = kGlowRadius}));
    }
    return glows_.emplace(frame, std::move(made)).first->second.get();
}

} // namespace crumb
