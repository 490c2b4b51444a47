/*
 * Draws on offscreen canvases and reads the pixels back to check transforms, clipping,
 * letterboxing, textures, blending and tints. The shared fixture starts each test on a white
 * canvas of 1024 by 768, where layout units and pixels coincide; the letterbox and upload tests
 * make canvases of other sizes. Probes mostly sit a few pixels to either side of an edge, so
 * rounding on the edge itself does not matter.
 */
#include <gtest/gtest.h>

#include "PixelProbe.h"
#include "platform/SdlCanvas.h"

namespace crumb {
namespace {

constexpr Color kRedColor{1, 0, 0, 1};

// The colour must already be multiplied by its alpha, since it is stored unchanged. Widening
// before the multiplication keeps the pixel count from overflowing int.
Pixels solid(int width, int height, std::uint32_t premultipliedArgb) {
    return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, premultipliedArgb)};
}

struct SdlCanvasTest : ::testing::Test {
    std::unique_ptr<SdlCanvas> canvas = SdlCanvas::offscreen(1024, 768);
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // canvas without checking it again.
        ASSERT_TRUE(canvas);
        canvas->clear(Color::white());
    }
    // Reads the whole canvas back on each call; tests with many probes take one snapshot instead.
    Rgba at(int x, int y) { return probe(canvas->readPixels(), x, y); }
};

TEST_F(SdlCanvasTest, FillsARectangleWhereTheTransformPutsIt) {
    canvas->fillRect(Affine::translation(100, 200), 300, 100, kRedColor, BlendMode::Normal);
    const Pixels p = canvas->readPixels();
    ASSERT_EQ(p.width, 1024);
    ASSERT_EQ(p.height, 768);
    // The rectangle covers x 100 to 400 and y 200 to 300. The red probes lie just inside those
    // limits and the white ones just outside.
    EXPECT_EQ(probe(p, 101, 201), kRed);
    EXPECT_EQ(probe(p, 398, 298), kRed);
    EXPECT_EQ(probe(p, 250, 250), kRed);
    EXPECT_EQ(probe(p, 98, 250), kWhite);
    EXPECT_EQ(probe(p, 402, 250), kWhite);
    EXPECT_EQ(probe(p, 250, 198), kWhite);
    EXPECT_EQ(probe(p, 250, 302), kWhite);
}

TEST_F(SdlCanvasTest, RotatesAndSkewsAQuad) {
    // A 100-unit square turned 45 degrees about its corner at (500, 300): a diamond pointing down.
    canvas->fillRect(Affine::translation(500, 300) * Affine::rotationDegrees(45), 100, 100, kRedColor,
                     BlendMode::Normal);
    // Slanted by 1: the bottom edge of a 100 by 50 box moves 50 to the right.
    canvas->fillRect(Affine::translation(100, 500) * Affine::skew(1, 0), 100, 50, kRedColor, BlendMode::Normal);
    const Pixels p = canvas->readPixels();
    // The diamond's far corner is 100 * sqrt(2), about 141, below y 300.
    EXPECT_EQ(probe(p, 500, 370), kRed);   // on the diamond's axis
    EXPECT_EQ(probe(p, 500, 435), kRed);   // near its far corner at 441
    EXPECT_EQ(probe(p, 560, 310), kWhite); // where the unturned square would be
    EXPECT_EQ(probe(p, 430, 305), kWhite);
    EXPECT_EQ(probe(p, 105, 502), kRed);   // top left
    // At y 545 the box is 45 units below its top, so the slant has moved it to x 145 to 245: 105
    // is outside and 190 inside.
    EXPECT_EQ(probe(p, 105, 545), kWhite); // left of the slanted bottom edge
    EXPECT_EQ(probe(p, 190, 545), kRed);   // beyond the square, under the slant
}

TEST_F(SdlCanvasTest, ClipsNestAndRestore) {
    canvas->pushClip({100, 100, 200, 200});
    canvas->pushClip({200, 0, 500, 250}); // only (200, 100)-(300, 250) is left
    canvas->fillRect({}, 1024, 768, kRedColor, BlendMode::Normal);
    // This clip does not overlap the ones below it. The empty intersection has to block all
    // drawing, not count as having no clip.
    canvas->pushClip({600, 600, 10, 10}); // outside: nothing at all
    canvas->fillRect({}, 1024, 768, Color::black(), BlendMode::Normal);
    canvas->popClip();
    canvas->popClip();
    // This spot is outside the second clip, so it turns black only if the two pops have brought
    // back the first one exactly.
    canvas->fillRect(Affine::translation(150, 280), 10, 10, Color::black(), BlendMode::Normal); // in the first clip
    canvas->popClip();
    canvas->pushClip({500, 100, 100, 100}); // a turned shape is clipped as well
    // The diamond's top is at (550, 0) and it widens by one pixel on each side per row. At y 100
    // it already spans 450 to 650, so it covers the whole clip, and the white probes around the
    // clip show the cut.
    canvas->fillRect(Affine::translation(550, 0) * Affine::rotationDegrees(45), 400, 400, Color::black(),
                     BlendMode::Normal);
    canvas->popClip();
    canvas->fillRect(Affine::translation(900, 700), 10, 10, Color::black(), BlendMode::Normal); // no clip left
    const Pixels p = canvas->readPixels();
    EXPECT_EQ(probe(p, 201, 101), kRed);
    EXPECT_EQ(probe(p, 298, 248), kRed);
    EXPECT_EQ(probe(p, 198, 150), kWhite);
    EXPECT_EQ(probe(p, 250, 252), kWhite);
    EXPECT_EQ(probe(p, 250, 98), kWhite);
    EXPECT_EQ(probe(p, 605, 605), kWhite);
    EXPECT_EQ(probe(p, 155, 285), kBlack);
    EXPECT_EQ(probe(p, 905, 705), kBlack);
    EXPECT_EQ(probe(p, 550, 195), kBlack);
    EXPECT_EQ(probe(p, 550, 205), kWhite);
    EXPECT_EQ(probe(p, 495, 150), kWhite);
}

TEST(SdlCanvasLetterboxTest, DrawsTheLayoutBetweenBlackBarsAndNeverOnThem) {
    auto canvas = SdlCanvas::offscreen(960, 640);
    ASSERT_TRUE(canvas);
    // The height is the tighter fit: 640 / 768 is 0.833 against 960 / 1024, which is 0.9375. The
    // layout is then about 853 pixels wide, which leaves 53 for each bar.
    EXPECT_NEAR(canvas->pixelScale(), 640.0 / 768, 1e-9);
    EXPECT_EQ(canvas->viewport().x, 53);
    canvas->clear(Color::white());
    // Overhangs the layout on the left; the bar must stay black.
    canvas->fillRect(Affine::translation(-100, 0), 200, 120, kRedColor, BlendMode::Normal);
    const Pixels p = canvas->readPixels();
    ASSERT_EQ(p.width, 960);
    EXPECT_EQ(probe(p, 10, 50), kBlack);
    EXPECT_EQ(probe(p, 54, 50), kRed);        // layout x 0
    EXPECT_EQ(probe(p, 53 + 85, 50), kWhite); // layout x 102
    // The rectangle ends at layout x 100, which is pixel 53 + 83.3, or about 136. The probes at
    // 135 and 138 fall on either side of it.
    EXPECT_EQ(probe(p, 53 + 82, 50), kRed);   // layout x 98
    EXPECT_EQ(probe(p, 500, 300), kWhite);
    EXPECT_EQ(probe(p, 950, 300), kBlack);
}

TEST_F(SdlCanvasTest, DrawsATextureStretchedAndPartly) {
    // Left half red, right half blue.
    Pixels picture = solid(4, 2, 0xffff0000);
    // Rows are stored one after another, four pixels each, so columns 2 and 3 of both rows become
    // blue.
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x)
            picture.data[y * 4 + x] = 0xff0000ff;
    auto texture = canvas->upload(picture);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 4);
    canvas->drawTexture(*texture, {0, 0, 4, 2}, Affine::translation(100, 100), 400, 200, Color::white(),
                        BlendMode::Normal);
    // The source rectangle is in texture pixels: columns 2 and 3. The probe at 605 is close to the
    // cut, where smoothing that reached beyond the source rectangle would mix in red.
    canvas->drawTexture(*texture, {2, 0, 2, 2}, Affine::translation(600, 100), 100, 100, Color::white(),
                        BlendMode::Normal); // the blue half only
    const Pixels p = canvas->readPixels();
    EXPECT_EQ(probe(p, 150, 200), kRed);
    EXPECT_EQ(probe(p, 450, 200), kBlue);
    EXPECT_EQ(probe(p, 605, 150), kBlue);
    EXPECT_EQ(probe(p, 695, 150), kBlue);
    EXPECT_EQ(probe(p, 705, 150), kWhite);
}

TEST_F(SdlCanvasTest, BlendsPremultipliedPicturesRightInEveryMode) {
    // Half-transparent red over mid grey, premultiplied: 0x80 of red, alpha 0x80.
    const double grey = 128 / 255.0;
    struct Case {
        BlendMode mode;
        Rgba expected;
    };
    // Without premultiplied blending, Screen is expected to give the same result as Add, with red
    // at 255. With it, red is s + d - s d: 128 + 128 - 64, about 191.
    const bool exactScreen = canvas->blendsPremultiplied();
    // Worked for Normal with s red 128, alpha 128 and d 128: red is 128 + 128 * 127 / 255, about
    // 191, while green keeps only the 64 from the background. Add reaches 256 in red and is cut to
    // 255.
    const Case cases[] = {
        {BlendMode::Normal, {191, 64, 64, 255}},   // s + d (1 - a)
        {BlendMode::Add, {255, 128, 128, 255}},    // s + d
        {BlendMode::Multiply, {128, 64, 64, 255}}, // s d + d (1 - a)
        {BlendMode::Screen, exactScreen ? Rgba{191, 128, 128, 255} : Rgba{255, 128, 128, 255}},
    };
    auto texture = canvas->upload(solid(8, 8, 0x80800000));
    ASSERT_TRUE(texture);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Each mode starts from fresh grey, because the result depends on what is already there.
        canvas->clear({float(grey), float(grey), float(grey), 1});
        canvas->drawTexture(*texture, {0, 0, 8, 8}, Affine::translation(10, 10), 50, 50, Color::white(), c.mode);
        // The same colour as a straight fill, and as an opaque picture faded by the tint.
        canvas->fillRect(Affine::translation(100, 10), 50, 50, {1, 0, 0, 0.5f}, c.mode);
        auto opaque = canvas->upload(solid(8, 8, 0xffff0000));
        // The tint's alpha of 0.5 has to scale the colour as well as the alpha, so that opaque red
        // becomes the same half-transparent red as the first picture.
        canvas->drawTexture(*opaque, {0, 0, 8, 8}, Affine::translation(200, 10), 50, 50, {1, 1, 1, 0.5f}, c.mode);
        // Turned shapes take another path through the renderer.
        const Affine turned =
            Affine::translation(335, 35) * Affine::rotationDegrees(30) * Affine::translation(-25, -25);
        // The transform first moves the centre of the 50 by 50 square to the origin, then turns it
        // and sets it down at (335, 35). The probe at that point is therefore inside at any angle.
        canvas->drawTexture(*texture, {0, 0, 8, 8}, turned, 50, 50, Color::white(), c.mode);
        // Moved a further 100 both ways, which puts the centre at (435, 135).
        canvas->fillRect(Affine::translation(100, 100) * turned, 50, 50, {1, 0, 0, 0.5f}, c.mode);
        const Pixels p = canvas->readPixels();
        EXPECT_TRUE(probe(p, 30, 30).near(c.expected)) << probe(p, 30, 30) << " for " << c.expected;
        EXPECT_TRUE(probe(p, 120, 30).near(c.expected)) << probe(p, 120, 30) << " for " << c.expected;
        EXPECT_TRUE(probe(p, 220, 30).near(c.expected)) << probe(p, 220, 30) << " for " << c.expected;
        EXPECT_TRUE(probe(p, 335, 35).near(c.expected)) << probe(p, 335, 35) << " for " << c.expected;
        EXPECT_TRUE(probe(p, 435, 135).near(c.expected)) << probe(p, 435, 135) << " for " << c.expected;
    }
}

TEST_F(SdlCanvasTest, HalfRedOverWhiteIsPink) {
    auto texture = canvas->upload(solid(2, 2, 0x80800000));
    ASSERT_TRUE(texture);
    canvas->drawTexture(*texture, {0, 0, 2, 2}, {}, 100, 100, Color::white(), BlendMode::Normal);
    // White shows through at 127 / 255, so green and blue are 127, and red is 128 + 127 = 255.
    // Multiplying the colour by alpha a second time would leave red near 191.
    EXPECT_TRUE(at(50, 50).near({255, 127, 127, 255})) << at(50, 50);
}

TEST_F(SdlCanvasTest, TintColoursAPicture) {
    auto texture = canvas->upload(solid(2, 2, 0xffffffff));
    ASSERT_TRUE(texture);
    canvas->drawTexture(*texture, {0, 0, 2, 2}, {}, 100, 100, {0, 0, 1, 1}, BlendMode::Normal);
    // The tint multiplies each channel, so a white picture takes on exactly the tint's colour.
    EXPECT_EQ(at(50, 50), kBlue);
}

TEST(SdlCanvasUploadTest, RefusesPixelsThatDoNotAddUp) {
    auto canvas = SdlCanvas::offscreen(64, 48);
    ASSERT_TRUE(canvas);
    EXPECT_FALSE(canvas->upload({}));
    // Sixteen pixels are needed here, so a buffer one short is refused rather than read past its
    // end.
    EXPECT_FALSE(canvas->upload({4, 4, std::vector<std::uint32_t>(15)}));
    EXPECT_FALSE(SdlCanvas::offscreen(0, 768));
}

// SDL frees a renderer's textures together with the renderer, so a handle released later must not
// free its texture again. The two resets below fix that order: canvas first, picture second.
TEST(SdlCanvasUploadTest, APictureMayOutliveItsCanvas) {
    auto canvas = SdlCanvas::offscreen(64, 48);
    ASSERT_TRUE(canvas);
    auto texture = canvas->upload(solid(2, 2, 0xffffffff));
    ASSERT_TRUE(texture);
    canvas.reset();
    texture.reset(); // must not touch the destroyed renderer
}

} // namespace
} // namespace crumb
