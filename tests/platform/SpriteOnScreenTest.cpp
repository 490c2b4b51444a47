/*
 * Draws a sprite from a real SVG through the engine, rasterizer and canvas, and checks frame size,
 * frame choice and hit testing. The fixture writes a picture of two frames and a resource list
 * that names it, runs the list, then gives the engine its devices. The frames differ at the
 * corner, clear in one and filled in the other, and the tests rely on that.
 */
#include <gtest/gtest.h>

#include "../engine/EngineFixture.h"
#include "engine/Sprite.h"
#include "platform/RsvgRasterizer.h"
#include "platform/SdlCanvas.h"

namespace crumb {
namespace {

// A sprite with a real picture: a filled circle in a 100-unit box, two frames side by side.
struct SpriteOnScreenTest : ::testing::Test, EngineFixture {
    SpriteOnScreenTest() {
        write("art/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">
            <circle cx="50" cy="50" r="40" fill="#c03020"/><rect x="100" y="0" width="100" height="100" fill="#2040c0"/>
            </svg>)");
        write("script/list.desc",
              R"(resourceList = { test = { DOT = { class = "Image", file = "art/dot.svg", columns = 2 } } })");
        engine.env().dofile("script/list");
        engine.setDevices(Devices{canvas.get(), &rasterizer, nullptr, nullptr, {}});
    }
    // The fixed fields are set last and so override the caller's; tests pass only what varies,
    // such as position, scale or mask.
    std::shared_ptr<Sprite> dot(Record desc = {}) {
        desc.set("class", "Sprite");
        desc.set("image", "DOT:test");
        desc.set("clickable", true);
        return build<Sprite>(desc);
    }
    RsvgRasterizer rasterizer;
    std::unique_ptr<SdlCanvas> canvas = SdlCanvas::offscreen(1024, 768);
};

TEST_F(SpriteOnScreenTest, TakesTheSizeOfOneFrameAndDrawsIt) {
    auto s = dot(Record{{"x", 10}, {"y", 20}});
    // The picture is 200 wide with two columns, so one frame is 100.
    EXPECT_EQ(s->width, 100);
    EXPECT_EQ(s->height, 100);
    canvas->clear(Color::white());
    s->render(*canvas, Affine{}, 1);
    const Pixels shot = canvas->readPixels();
    // The circle's centre (50, 50) lands on (60, 70) with the sprite at (10, 20). The mask drops
    // alpha and compares colour only.
    EXPECT_EQ(shot.at(60, 70) & 0xffffff, 0xc03020u) << "the middle of the circle";
    EXPECT_EQ(shot.at(12, 22) & 0xffffff, 0xffffffu) << "outside the circle";
    s->frame = 1;
    // No clear is needed before this, as the second frame fills the whole box and covers the
    // first.
    s->render(*canvas, Affine{}, 1);
    EXPECT_EQ(canvas->readPixels().at(12, 22) & 0xffffff, 0x2040c0u) << "the second frame is the square";
}

TEST_F(SpriteOnScreenTest, AHitMaskTakesTapsOnlyWhereThePictureIsOpaque) {
    auto box = dot();
    EXPECT_TRUE(box->hitTest({5, 5})) << "without a mask the whole box counts";
    auto masked = dot(Record{{"hitMaskThreshold", 128}, {"scale", 2}});
    EXPECT_TRUE(masked->hitTest({50, 50}));
    EXPECT_FALSE(masked->hitTest({5, 5})) << "the corner of the box is clear";
    masked->frame = 1;
    // The same point was a miss on the first frame, so the mask has to follow the frame being
    // shown.
    EXPECT_TRUE(masked->hitTest({5, 5})) << "the second frame is opaque there";
}

} // namespace
} // namespace crumb
