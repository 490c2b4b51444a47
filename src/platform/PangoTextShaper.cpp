/*
 * Lays out text with Pango and draws it through Cairo. Measuring, rendering and the glyph check
 * all build their layout in one helper, so a measured size and a drawn picture agree. Layouts are
 * made in layout units, and the scale enters only when drawing. The font map and context live as
 * long as the shaper, while a layout lives for one call.
 */
#include "platform/PangoTextShaper.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "platform/CairoImage.h"

namespace crumb {

namespace {

struct GObjectUnref {
    void operator()(gpointer p) const { g_object_unref(p); }
};
using Layout = std::unique_ptr<PangoLayout, GObjectUnref>;

/// Sizes can only be set in whole Pango units (1/1024).
int pangoUnits(double layoutUnits) {
    // 12.5 becomes 12800. The upper limit of 1e6 gives 1,024,000,000, which still fits an int.
    return static_cast<int>(std::lround(std::clamp(layoutUnits, 0.0, 1e6) * PANGO_SCALE));
}

double fromPango(int units) {
    return static_cast<double>(units) / PANGO_SCALE;
}

std::string lowerCase(std::string_view s) {
    std::string out(s);
    // The unsigned parameter matters: tolower is undefined for negative values, which bytes above
    // 127 could be as plain char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

/// Invalid bytes become U+FFFD rather than cutting the text short.
std::string validUtf8(std::string_view utf8) {
    if (g_utf8_validate(utf8.data(), static_cast<gssize>(utf8.size()), nullptr))
        return std::string(utf8);
    gchar* valid = g_utf8_make_valid(utf8.data(), static_cast<gssize>(utf8.size()));
    std::string out(valid);
    g_free(valid);
    return out;
}

PangoAlignment pangoAlignment(TextAlign align) {
    switch (align) {
    case TextAlign::Left:
        return PANGO_ALIGN_LEFT;
    case TextAlign::Center:
        return PANGO_ALIGN_CENTER;
    case TextAlign::Right:
        return PANGO_ALIGN_RIGHT;
    }
    return PANGO_ALIGN_LEFT;
}

// A negative or non-finite outline counts as none, so the sums and the stroke below need no
// further check.
double outlineOf(const TextStyle& style) {
    return std::isfinite(style.outline) && style.outline > 0 ? style.outline : 0;
}

bool drawable(const TextStyle& style) {
    return std::isfinite(style.size) && style.size > 0;
}

void setSource(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

} // namespace

PangoTextShaper::PangoTextShaper() : fontMap_(pango_cairo_font_map_new()), context_(nullptr) {
    context_ = pango_font_map_create_context(fontMap_);
    // Unhinted outlines at unrounded positions scale exactly, so one layout serves every scale.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(context_, 96);
    pango_context_set_round_glyph_positions(context_, FALSE);

    // Names are stored in lower case so that hasGlyphs can ignore case. The list is read once,
    // here, so the set does not follow later changes to the fonts.
    PangoFontFamily** families = nullptr;
    int count = 0;
    pango_font_map_list_families(fontMap_, &families, &count);
    for (int i = 0; i < count; ++i)
        families_.insert(lowerCase(pango_font_family_get_name(families[i])));
    // Only the array is ours to free; the families in it belong to the font map.
    g_free(families);
}

PangoTextShaper::~PangoTextShaper() {
    g_object_unref(context_);
    g_object_unref(fontMap_);
}

// The caller owns the result and must unref it, which the Layout pointer does. With fallBack
// false, characters the font lacks stay unknown instead of being taken from another font.
PangoLayout* PangoTextShaper::layout(std::string_view utf8, const TextStyle& style, bool fallBack) const {
    PangoLayout* layout = pango_layout_new(context_);
    const std::string text = validUtf8(utf8);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, style.family.c_str());
    // An absolute size is not converted from points through the resolution, so style.size stays in
    // layout units.
    pango_font_description_set_absolute_size(font, pangoUnits(style.size));
    pango_font_description_set_weight(font, static_cast<PangoWeight>(std::clamp(style.weight, 100, 1000)));
    pango_layout_set_font_description(layout, font);
    // The layout has made its own copy of the description.
    pango_font_description_free(font);

    if (style.maxWidth) {
        pango_layout_set_width(layout, pangoUnits(*style.maxWidth));
        // Breaks only between words, so a single word wider than the limit sticks out of it.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    }
    pango_layout_set_alignment(layout, pangoAlignment(style.align));

    PangoAttrList* attributes = pango_attr_list_new();
    // The list takes over each inserted attribute, and the layout keeps its own reference to the
    // list, so the one unref below is enough.
    if (std::isfinite(style.lineHeight) && style.lineHeight > 0)
        pango_attr_list_insert(attributes, pango_attr_line_height_new_absolute(pangoUnits(style.lineHeight)));
    if (!fallBack)
        pango_attr_list_insert(attributes, pango_attr_fallback_new(FALSE));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    return layout;
}

TextMetrics PangoTextShaper::measure(std::string_view utf8, const TextStyle& style) {
    if (!drawable(style))
        return {};
    const Layout l(layout(utf8, style, true));
    PangoRectangle logical{};
    pango_layout_get_extents(l.get(), nullptr, &logical);
    const double outline = outlineOf(style);
    // The outline adds its width on all four sides: a text of 100x20 with an outline of 2 measures
    // 104x24.
    return {fromPango(logical.width) + 2 * outline, fromPango(logical.height) + 2 * outline,
            pango_layout_get_line_count(l.get())};
}

Pixels PangoTextShaper::render(std::string_view utf8, const TextStyle& style, double scale) {
    if (!drawable(style) || !std::isfinite(scale) || scale <= 0)
        return {};
    const Layout l(layout(utf8, style, true));
    PangoRectangle logical{};
    pango_layout_get_extents(l.get(), nullptr, &logical);
    const double outline = outlineOf(style);
    // The same box as in measure, scaled and rounded up to whole pixels. Empty text without an
    // outline has width 0, so no surface is made and the result is empty.
    const CairoSurface surface = newImageSurface(pixelsCovering(fromPango(logical.width) + 2 * outline, scale),
                                                 pixelsCovering(fromPango(logical.height) + 2 * outline, scale));
    if (!surface)
        return {};
    const CairoContext context(cairo_create(surface.get()));
    cairo_t* cr = context.get();
    cairo_scale(cr, scale, scale);
    // Aligned lines may start right of the layout's origin: the picture begins at the widest line.
    cairo_translate(cr, outline - fromPango(logical.x), outline - fromPango(logical.y));
    // The stroke is centred on the glyph's edge, so an outline of 3 needs a line of 6. Its inner
    // half is covered by the fill, which therefore has to be drawn afterwards.
    if (outline > 0) {
        cairo_move_to(cr, 0, 0);
        pango_cairo_layout_path(cr, l.get());
        setSource(cr, style.outlineColor);
        cairo_set_line_width(cr, 2 * outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    // Stroking clears the path and with it the current point, from which the layout is drawn.
    cairo_move_to(cr, 0, 0);
    setSource(cr, style.color);
    pango_cairo_show_layout(cr, l.get());
    return pixelsOf(surface.get());
}

bool PangoTextShaper::hasGlyphs(std::string_view utf8, const TextStyle& style) {
    // For an unknown family Pango picks some other font, whose glyphs would then be counted as if
    // they were the family's own.
    if (!families_.contains(lowerCase(style.family)))
        return false;
    const Layout l(layout(utf8, style, false));
    return pango_layout_get_unknown_glyphs_count(l.get()) == 0;
}

} // namespace crumb
