#pragma once

#include <set>
#include <string>

#include "engine/TextShaper.h"

using PangoFontMap = struct _PangoFontMap;
using PangoContext = struct _PangoContext;
using PangoLayout = struct _PangoLayout;

namespace crumb {

/// Text through Pango and cairo. Every layout is made in layout units, unhinted and with unrounded glyph
/// positions, and only drawn at a scale, so measures are the same whatever the window. The outline grows the
/// measured box by its width on every side, and `render` gives that box at the scale, rounded up to whole
/// pixels.
class PangoTextShaper final : public TextShaper {
public:
    PangoTextShaper();
    PangoTextShaper(const PangoTextShaper&) = delete;
    PangoTextShaper& operator=(const PangoTextShaper&) = delete;
    ~PangoTextShaper() override;

    TextMetrics measure(std::string_view utf8, const TextStyle& style) override;
    /// Empty for an empty text, and for a scale at which the picture would be beyond 16384 pixels a side.
    Pixels render(std::string_view utf8, const TextStyle& style, double scale) override;
    /// False also when the family is not installed at all, whatever stands in for it.
    bool hasGlyphs(std::string_view utf8, const TextStyle& style) override;

private:
    /// A new layout of the text; the caller unrefs it. Without fall-back only the family's own font is used.
    PangoLayout* layout(std::string_view utf8, const TextStyle& style, bool fallBack) const;

    PangoFontMap* fontMap_;
    PangoContext* context_;
    std::set<std::string> families_; ///< installed, in lower case
};

} // namespace crumb
