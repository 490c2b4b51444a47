#pragma once

#include "engine/Rasterizer.h"

namespace crumb {

/// Drawings through librsvg and cairo. A layout unit is one SVG pixel (at 96 dots an inch for physical units).
/// Files are read on every call; keeping the results is the caller's business.
class RsvgRasterizer final : public Rasterizer {
public:
    /// The root's width and height, or its viewBox where those are relative.
    std::optional<Point> svgSize(const std::filesystem::path& file) override;
    /// The picture at the drawing's size times `scale`, rounded up to whole pixels. An element is drawn where it
    /// stands in the drawing, alone. Nothing for an unreadable file, an unknown id, a style sheet that does not
    /// parse, or a picture beyond 16384 pixels a side.
    std::optional<Pixels> renderSvg(const std::filesystem::path& file, double scale, std::string_view elementId = {},
                                    std::string_view css = {}) override;
    bool writePng(const Pixels& pixels, const std::filesystem::path& file) override;
};

} // namespace crumb
