#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/Canvas.h"

namespace crumb {

/// Turns drawings into pixels. SVG files are in layout units; `scale` is pixels per layout unit.
class Rasterizer {
public:
    virtual ~Rasterizer() = default;

    /// The drawing's size in layout units, or nothing when the file cannot be read.
    virtual std::optional<Point> svgSize(const std::filesystem::path& file) = 0;
    /// The whole drawing, or one element of it by id; a style sheet may recolour it.
    virtual std::optional<Pixels> renderSvg(const std::filesystem::path& file, double scale,
                                            std::string_view elementId = {}, std::string_view css = {}) = 0;
    virtual bool writePng(const Pixels& pixels, const std::filesystem::path& file) = 0;
};

} // namespace crumb
