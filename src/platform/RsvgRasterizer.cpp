/*
 * Reads an SVG file with librsvg and either measures it or draws it into a cairo surface, and
 * writes finished pixels out as PNG. Measuring and drawing share one loader and one size rule, so
 * a picture's pixels are its measured size times the scale. No state is kept between calls: each
 * loads the file anew and lets go of the handle on return. Failures come back as an empty optional
 * or false, without a message.
 */
#include "platform/RsvgRasterizer.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/CairoImage.h"

namespace crumb {

namespace {

struct GObjectUnref {
    void operator()(gpointer p) const { g_object_unref(p); }
};
using Handle = std::unique_ptr<RsvgHandle, GObjectUnref>;

// A file that cannot be read or parsed gives an empty handle, which callers must test. The error
// is dropped, but has to be freed here because GLib hands it over to the caller.
Handle load(const std::filesystem::path& file) {
    GFile* gfile = g_file_new_for_path(file.c_str());
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_gfile_sync(gfile, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    g_object_unref(gfile);
    if (error)
        g_error_free(error);
    if (handle)
        rsvg_handle_set_dpi(handle, 96);
    return Handle(handle);
}

std::optional<Point> intrinsicSize(RsvgHandle* handle) {
    double w = 0, h = 0;
    // This succeeds when the root's width and height can be turned into pixels. A zero size is
    // then final: the viewBox is tried just for relative sizes such as 100%.
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h))
        return w > 0 && h > 0 ? std::optional<Point>(Point{w, h}) : std::nullopt;
    gboolean hasViewBox = FALSE;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0)
        return Point{viewBox.width, viewBox.height};
    return std::nullopt;
}

} // namespace

std::optional<Point> RsvgRasterizer::svgSize(const std::filesystem::path& file) {
    const Handle handle = load(file);
    if (!handle)
        return std::nullopt;
    return intrinsicSize(handle.get());
}

std::optional<Pixels> RsvgRasterizer::renderSvg(const std::filesystem::path& file, double scale,
                                                std::string_view elementId, std::string_view css) {
    if (!std::isfinite(scale) || scale <= 0)
        return std::nullopt;
    const Handle handle = load(file);
    if (!handle)
        return std::nullopt;
    const std::optional<Point> size = intrinsicSize(handle.get());
    if (!size)
        return std::nullopt;
    // The size was taken before the style sheet is applied, so the sheet cannot change how large
    // the picture is.
    const CairoSurface surface = newImageSurface(pixelsCovering(size->x, scale), pixelsCovering(size->y, scale));
    if (!surface)
        return std::nullopt;

    if (!css.empty()) {
        GError* error = nullptr;
        const bool ok =
            rsvg_handle_set_stylesheet(handle.get(), reinterpret_cast<const guint8*>(css.data()), css.size(), &error);
        if (error)
            g_error_free(error);
        if (!ok)
            return std::nullopt;
    }
    // librsvg names elements as fragments, so the id "door" is looked up as "#door".
    const std::string id = elementId.empty() ? std::string() : "#" + std::string(elementId);
    if (!id.empty() && !rsvg_handle_has_sub(handle.get(), id.c_str()))
        return std::nullopt;

    const CairoContext cr(cairo_create(surface.get()));
    // The viewport keeps the exact size while the surface is rounded up: 10.5 units at scale 1.5
    // are drawn 15.75 wide on 16 pixels, so the drawing is not stretched.
    const RsvgRectangle viewport{0, 0, size->x * scale, size->y * scale};
    GError* error = nullptr;
    const bool ok = id.empty() ? rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)
                               : rsvg_handle_render_layer(handle.get(), cr.get(), id.c_str(), &viewport, &error);
    if (error)
        g_error_free(error);
    if (!ok)
        return std::nullopt;
    return pixelsOf(surface.get());
}

bool RsvgRasterizer::writePng(const Pixels& pixels, const std::filesystem::path& file) {
    if (pixels.empty() || pixels.data.size() != static_cast<std::size_t>(pixels.width) * pixels.height)
        return false;
    // cairo only reads the words to write them out.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data.data()));
    // The surface borrows the words instead of copying them, so `pixels` must outlive it. A row is
    // width times 4 bytes, with no padding, as the length check above requires.
    const CairoSurface surface(
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, pixels.width, pixels.height, pixels.width * 4));
    // cairo reports failure through a surface in an error state, not a null pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return false;
    return cairo_surface_write_to_png(surface.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace crumb
