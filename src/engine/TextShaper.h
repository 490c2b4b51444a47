#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Canvas.h"

namespace crumb {

enum class TextAlign { Left, Center, Right };

/// How a text is set. Sizes are in layout units.
struct TextStyle {
    std::string family = "Quicksand";
    double size = 24;
    int weight = 400;
    Color color = Color::black();
    Color outlineColor = Color::white();
    double outline = 0;
    double lineHeight = 0;          ///< 0: the font's own
    std::optional<double> maxWidth; ///< wrap at words beyond this width
    TextAlign align = TextAlign::Left;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextMetrics {
    double width = 0;
    double height = 0;
    int lines = 0;
};

/// Lays out and draws text. Measures are in layout units and do not depend on the window, so that the game
/// plays the same with and without one.
class TextShaper {
public:
    virtual ~TextShaper() = default;
    virtual TextMetrics measure(std::string_view utf8, const TextStyle& style) = 0;
    /// The measured box (outline included) at `scale` pixels per layout unit, rounded up to whole pixels.
    virtual Pixels render(std::string_view utf8, const TextStyle& style, double scale) = 0;
    /// Whether the font has every glyph of the text (no fall-back needed).
    virtual bool hasGlyphs(std::string_view utf8, const TextStyle& style) = 0;
};

} // namespace crumb
