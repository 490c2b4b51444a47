/*
 * Finds a part's drawing by id, renders it, trims it to its painted pixels and uploads it as a
 * texture. part() does this on the first request for an id and stores the outcome, failures
 * included, so later requests render nothing. A change of scale drops every entry, and with them
 * the Part pointers handed out before.
 */
#include "engine/PuppetArt.h"

#include <algorithm>
#include <cmath>

#include "engine/Rasterizer.h"

namespace crumb {

namespace {

/// The smallest box of pixels that holds everything with any cover, or nothing for a clear picture.
std::optional<Rect> paintedBox(const Pixels& p) {
    // The bounds start inside out and close on the first covered pixel; right still at -1 means
    // there was none.
    int left = p.width, top = p.height, right = -1, bottom = -1;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.at(x, y) >> 24) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return std::nullopt;
    // Both edges are inclusive, hence the + 1: columns 3 to 7 are 5 wide.
    return Rect{static_cast<double>(left), static_cast<double>(top), static_cast<double>(right - left + 1),
                static_cast<double>(bottom - top + 1)};
}

// Needs a whole-number box inside the picture, as paintedBox() gives.
Pixels crop(const Pixels& p, const Rect& r) {
    Pixels out;
    out.width = static_cast<int>(r.width);
    out.height = static_cast<int>(r.height);
    out.data.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y)
        std::copy_n(p.data.begin() +
                        (static_cast<std::size_t>(y + static_cast<int>(r.y)) * p.width + static_cast<int>(r.x)),
                    out.width, out.data.begin() + static_cast<std::size_t>(y) * out.width);
    return out;
}

} // namespace

const PuppetArt::Part* PuppetArt::part(std::string_view id, Canvas& canvas, Rasterizer& rasterizer) const {
    const double scale = canvas.pixelScale();
    if (scale != scale_) {
        cache_.clear();
        scale_ = scale;
    }
    auto it = cache_.find(id);
    if (it == cache_.end()) {
        Entry entry;
        for (const auto& file : files_) {
            // The element comes where it stands in its drawing, which is centred on the joint.
            auto pixels = rasterizer.renderSvg(file, scale, id, css_);
            if (!pixels)
                continue;
            const auto size = rasterizer.svgSize(file);
            const auto painted = paintedBox(*pixels);
            if (size && painted) {
                entry.texture = canvas.upload(crop(*pixels, *painted));
                // At scale 2, a part painted from pixel 30 in a drawing 40 wide starts at 30 / 2 -
                // 40 / 2 = -5 from its joint.
                entry.part = {entry.texture.get(),
                              Rect{painted->x / scale - size->x / 2, painted->y / scale - size->y / 2,
                                   painted->width / scale, painted->height / scale}};
                entry.found = entry.texture != nullptr;
            }
            // The first file that renders the id settles it, even when it paints nothing; later
            // files are not tried.
            break;
        }
        // Moving the entry leaves part.texture valid, since the texture itself stays in place on
        // the heap.
        it = cache_.emplace(std::string(id), std::move(entry)).first;
    }
    return it->second.found ? &it->second.part : nullptr;
}

} // namespace crumb
