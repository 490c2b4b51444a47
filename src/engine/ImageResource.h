#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/ResourceId.h"
#include "framework/Point.h"
#include "framework/Record.h"

namespace crumb {

class Rasterizer;

/// A drawing cut into frames (columns by rows, counted from 0 along the rows), with named frame sequences.
/// Its pixels are made on first use at the canvas's scale and kept until the scale changes.
class ImageResource {
public:
    ImageResource(ResourceId id, std::filesystem::path file, const Record& entry);

    const ResourceId& id() const { return id_; }
    const std::filesystem::path& file() const { return file_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int frameCount() const { return columns_ * rows_; }
    /// The frames of a named sequence; without `animations` "IDLE" is every frame.
    const std::vector<int>* animation(const std::string& name) const;
    const std::map<std::string, std::vector<int>>& animations() const { return animations_; }
    /// Whether the entry names its sequences, rather than having only the "IDLE" of every frame.
    bool namesAnimations() const { return namesAnimations_; }
    /// Corner size of a frame that stretches (nine-slice), if any.
    std::optional<double> slice() const { return slice_; }
    /// Words drawn on the picture, as a text id in a font.
    const std::string& textId() const { return textId_; }
    const std::string& font() const { return font_; }
    Point textOffset() const { return textOffset_; }

    /// The whole drawing's size in layout units; nothing when the file cannot be read.
    std::optional<Point> size(Rasterizer& rasterizer) const;
    std::optional<Point> frameSize(Rasterizer& rasterizer) const;
    /// The texture at the canvas's scale, made on first use; nullptr when the drawing cannot be made.
    const Texture* texture(Canvas& canvas, Rasterizer& rasterizer) const;
    /// The part of the texture that shows a frame, in texture pixels.
    Rect frameSource(int frame) const;
    /// How opaque (0 to 255) a frame is at a point of it in layout units; 0 outside it or when it cannot be drawn.
    /// Read from a copy drawn at one pixel a unit, made on first use.
    int opacityAt(Rasterizer& rasterizer, int frame, Point at) const;
    /// The halo of a frame for a highlight, at one pixel a unit and `kGlowRadius` larger on every side than the
    /// frame; made from the copy above on first use. nullptr when the drawing cannot be made.
    const Texture* glow(Canvas& canvas, Rasterizer& rasterizer, int frame) const;
    static constexpr int kGlowRadius = 7;

private:
    ResourceId id_;
    std::filesystem::path file_;
    int columns_ = 1;
    int rows_ = 1;
    std::map<std::string, std::vector<int>> animations_;
    bool namesAnimations_ = false;
    std::optional<double> slice_;
    std::string textId_;
    std::string font_;
    Point textOffset_;

    mutable std::optional<std::optional<Point>> size_;
    mutable std::unique_ptr<Texture> texture_;
    mutable double textureScale_ = 0;
    mutable bool failed_ = false;
    mutable std::optional<Pixels> mask_;
    mutable std::map<int, std::unique_ptr<Texture>> glows_;

    const Pixels& mask(Rasterizer& rasterizer) const;
    int wrapped(int frame) const;
};

} // namespace crumb
