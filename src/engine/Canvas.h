#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Affine.h"
#include "engine/Color.h"
#include "engine/Rect.h"

namespace crumb {

enum class BlendMode { Normal, Add, Multiply, Screen };

/// A picture in memory: premultiplied alpha, 0xAARRGGBB words in native order (cairo's ARGB32), row by row.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> data;

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint32_t at(int x, int y) const { return data[static_cast<std::size_t>(y) * width + x]; }
};

/// A picture that the canvas can draw.
class Texture {
public:
    virtual ~Texture() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

/// Where the game draws. Everything it is given is in layout units (1024 by 768); the canvas maps the layout
/// onto its pixels, held at 4:3 with bars where the window has another shape.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Pixels per layout unit: pictures are drawn at this scale so that they stay sharp.
    virtual double pixelScale() const = 0;
    /// Where the layout lies in the drawable, in pixels.
    virtual Rect viewport() const = 0;
    virtual std::unique_ptr<Texture> upload(const Pixels& pixels) = 0;

    virtual void clear(Color color) = 0;
    /// Draws `source` (in texture pixels) of a texture onto the box (0, 0)-(width, height), transformed.
    virtual void drawTexture(const Texture& texture, const Rect& source, const Affine& transform, double width,
                             double height, Color tint, BlendMode blend) = 0;
    virtual void fillRect(const Affine& transform, double width, double height, Color color, BlendMode blend) = 0;
    /// Only the part of the layout inside this rectangle (and inside any clip pushed before) is drawn, until
    /// the matching `popClip`.
    virtual void pushClip(const Rect& layoutRect) = 0;
    virtual void popClip() = 0;
    virtual void present() = 0;
    /// What the canvas shows, for screenshots.
    virtual Pixels readPixels() = 0;
};

} // namespace crumb
