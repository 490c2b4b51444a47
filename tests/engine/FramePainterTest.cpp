/*
 * Draws a frame of nine pieces at three scales on a canvas that records its draws, then compares
 * neighbouring draws. The fixture writes the pictures, lists them as resources and hands the
 * engine its canvas and rasterizer before it builds the painter. The checks need the draws in rows
 * of three, left to right and top to bottom, so draw i + 1 is the right neighbour and i + 3 the
 * one below.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "TextFakes.h"
#include "engine/Rasterizer.h"

namespace crumb {
namespace {

/// Pictures of 64 by 64 units, rendered as the real rasterizer does: onto every pixel they touch.
struct SquareRasterizer : Rasterizer {
    std::optional<Point> svgSize(const std::filesystem::path&) override { return Point{64, 64}; }
    std::optional<Pixels> renderSvg(const std::filesystem::path&, double scale, std::string_view,
                                    std::string_view) override {
        Pixels p;
        // Rounding up leaves a last row and column that the picture covers only in part: 64 * 960
        // / 1152 is 53.33, which gives 54 pixels.
        p.width = p.height = static_cast<int>(std::ceil(64 * scale));
        p.data.assign(static_cast<std::size_t>(p.width) * p.height, 0xffffffff);
        return p;
    }
    bool writePng(const Pixels&, const std::filesystem::path&) override { return true; }
};

struct FramePainterTest : ::testing::Test, EngineFixture {
    SquareRasterizer rasterizer;
    testing::FakeCanvas canvas;

    FramePainterTest() {
        std::string list = "resourceList = { default = {";
        RecordPtr images = Record::make();
        for (int i = 1; i <= 9; ++i) {
            const std::string name = "PIECE_" + std::to_string(i);
            write("art/" + name + ".svg", "<svg/>");
            list += name + " = { class = \"Image\", file = \"art/" + name + ".svg\" }, ";
            // The keys run from 1 to 9, while the recorded draws below count from 0.
            images->set(Key(i), Value(name));
        }
        engine.env().runText(list + "} }", "script/Resources");
        Devices devices;
        devices.canvas = &canvas;
        devices.rasterizer = &rasterizer;
        engine.setDevices(devices);
        painter = build(Record{{"class", "CruPainter"},
                               {"section", "default"},
                               {"sides_offset_x", 50},
                               {"sides_offset_y", 50},
                               {"images", images},
                               {"width", 400},
                               {"height", 300}});
    }
    std::shared_ptr<Node> painter;
};

TEST_F(FramePainterTest, AtAScaleOfPartPixelsThePiecesLeaveNoSeamAndReadNoPartlyDrawnPixel) {
    for (double scale : {1.0, 960.0 / 1152, 1.5}) {
        canvas.scale = scale;
        canvas.draws.clear();
        painter->render(canvas, Affine::scaling(scale, scale), 1);
        ASSERT_EQ(canvas.draws.size(), 9u) << scale;
        // Pixels below this bound are covered completely. At 53.33 it is 53, so a source reaching
        // 54 would read the partly drawn edge; at 1 and 1.5 the size is whole and nothing is lost.
        const double whole = std::floor(64 * scale);
        for (std::size_t i = 0; i < 9; ++i) {
            const auto& d = canvas.draws[i];
            EXPECT_LE(d.source.right(), whole) << scale << " piece " << i;
            EXPECT_LE(d.source.bottom(), whole) << scale << " piece " << i;
            if (i % 3 < 2) { // the next piece in the row starts before this one ends
                const auto& next = canvas.draws[i + 1];
                EXPECT_LT(next.transform.apply({0, 0}).x, d.transform.apply({d.width, 0}).x) << scale << " " << i;
            }
            // The last row has no piece below it. The comparison is strict, so pieces that merely
            // touch fail as well as pieces with a gap.
            if (i < 6) {
                const auto& below = canvas.draws[i + 3];
                EXPECT_LT(below.transform.apply({0, 0}).y, d.transform.apply({0, d.height}).y) << scale << " " << i;
            }
        }
        // The frame's outer edge stays where the sides' offsets put it.
        EXPECT_NEAR(canvas.draws[0].transform.apply({0, 0}).x, -50 * scale, 1e-9);
        // The right edge is the width of 400 plus the offset of 50, times the scale.
        EXPECT_NEAR(canvas.draws[8].transform.apply({canvas.draws[8].width, 0}).x, 450 * scale, 1e-9);
    }
}

} // namespace
} // namespace crumb
