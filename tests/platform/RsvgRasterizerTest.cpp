/*
 * Renders small SVG files through the rasterizer and checks size, colours, single elements, style
 * sheets and PNG output. Most tests use one picture whose halves have different plain colours, so
 * a single probe in each half shows what was drawn there. Input that cannot be drawn or written
 * must come back as an empty result or false.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "PixelProbe.h"
#include "platform/RsvgRasterizer.h"

namespace crumb {
namespace {

const std::filesystem::path kData = CRUMBELLA_TEST_DATA;
const std::filesystem::path kSquares = kData / "two-squares.svg"; // 100 by 50: red left, blue right

TEST(RsvgRasterizerTest, SizeComesFromWidthAndHeightOrTheViewBox) {
    struct Case {
        const char* file;
        std::optional<Point> expected;
    };
    const Case cases[] = {
        {"two-squares.svg", Point{100, 50}},
        {"viewbox-only.svg", Point{40, 30}},
        {"truncated.svg", std::nullopt},
        {"no-such-file.svg", std::nullopt},
    };
    RsvgRasterizer r;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(r.svgSize(kData / c.file), c.expected);
    }
}

TEST(RsvgRasterizerTest, RendersAtTheScaleItIsGiven) {
    RsvgRasterizer r;
    for (double scale : {1.0, 2.5}) {
        SCOPED_TRACE(scale);
        const auto p = r.renderSvg(kSquares, scale);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->width, static_cast<int>(100 * scale));
        EXPECT_EQ(p->height, static_cast<int>(50 * scale));
        // Probes the centre of the left half, away from blended edges: at scale 2.5 that is pixel
        // (62, 62), and (187, 62) for the right half.
        EXPECT_EQ(probe(*p, int(25 * scale), int(25 * scale)), kRed);
        EXPECT_EQ(probe(*p, int(75 * scale), int(25 * scale)), kBlue);
    }
    // A fractional size is rounded up, so that the edge is not lost.
    EXPECT_EQ(r.renderSvg(kSquares, 0.333)->width, 34);
}

TEST(RsvgRasterizerTest, DrawsOneElementInItsPlace) {
    RsvgRasterizer r;
    const auto p = r.renderSvg(kSquares, 2, "right");
    ASSERT_TRUE(p);
    // Drawing one element keeps the size of the whole picture, and the rest stays transparent.
    // Callers can therefore lay separately drawn elements over each other without offsets.
    EXPECT_EQ(p->width, 200);
    EXPECT_EQ(probe(*p, 50, 50), kClear);
    EXPECT_EQ(probe(*p, 150, 50), kBlue);
    EXPECT_FALSE(r.renderSvg(kSquares, 2, "nowhere"));
}

TEST(RsvgRasterizerTest, AStyleSheetRecolours) {
    RsvgRasterizer r;
    const auto p = r.renderSvg(kSquares, 1, {}, ".skin { fill: #00ff00; }");
    ASSERT_TRUE(p);
    EXPECT_EQ(probe(*p, 25, 25), (Rgba{0, 255, 0, 255}));
    // Only the left square answers to the class, so the right one must keep its own colour.
    EXPECT_EQ(probe(*p, 75, 25), kBlue);
    // Together with an element.
    EXPECT_EQ(probe(*r.renderSvg(kSquares, 1, "left", ".skin { fill: #ffffff; }"), 25, 25), kWhite);
}

TEST(RsvgRasterizerTest, GivesNothingForWhatCannotBeDrawn) {
    RsvgRasterizer r;
    EXPECT_FALSE(r.renderSvg(kData / "truncated.svg", 1));
    EXPECT_FALSE(r.renderSvg(kData / "no-such-file.svg", 1));
    EXPECT_FALSE(r.renderSvg(kSquares, 0));
    EXPECT_FALSE(r.renderSvg(kSquares, -1));
    // NaN compares false with every number, so a test such as scale <= 0 does not catch it.
    EXPECT_FALSE(r.renderSvg(kSquares, std::nan("")));
    EXPECT_FALSE(r.renderSvg(kSquares, 1e6)); // far beyond any texture
}

TEST(RsvgRasterizerTest, WritesAPngThatReadsBack) {
    RsvgRasterizer r;
    const auto p = r.renderSvg(kSquares, 1);
    ASSERT_TRUE(p);
    const auto file = std::filesystem::path(testing::TempDir()) / "squares.png";
    ASSERT_TRUE(r.writePng(*p, file));
    cairo_surface_t* back = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(back), 100);
    // The stride counts bytes, so row 25 is found on the byte pointer before the cast to whole
    // pixels. Cairo keeps colour pixels as native 32-bit words with alpha on top, which is the
    // layout Rgba::of expects.
    const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(back) +
                                                             25 * cairo_image_surface_get_stride(back));
    EXPECT_EQ(Rgba::of(row[75]), kBlue);
    cairo_surface_destroy(back);

    EXPECT_FALSE(r.writePng(*p, kData / "no-such-folder" / "x.png"));
    EXPECT_FALSE(r.writePng({}, file));
    // Sixteen pixels are needed for 4 by 4, and only three are given.
    EXPECT_FALSE(r.writePng({4, 4, std::vector<std::uint32_t>(3)}, file));
}

} // namespace
} // namespace crumb
