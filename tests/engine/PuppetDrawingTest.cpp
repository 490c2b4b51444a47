/*
 * Checks what a Puppet hands to the canvas: which parts are drawn, where they land and how they
 * are tinted and clipped. BoxRasterizer takes the place of the SVG renderer and paints a known box
 * per element, and RecordingCanvas keeps the draw calls instead of showing them. draw() empties
 * the record, renders once and returns the calls in slot order, so in the front view with no prop
 * held draws[3] is the eyes.
 */
#include <gtest/gtest.h>

#include <map>

#include "PuppetFixture.h"
#include "engine/Rasterizer.h"

namespace crumb {
namespace {

/// Drawings of 100 by 100 units centred on the origin, in which each known element paints one box.
struct BoxRasterizer : Rasterizer {
    // "head-side" is not among these, so asking for it fails the way a missing drawing does.
    std::map<std::string, Rect, std::less<>> boxes{{"torso", {-8, -30, 16, 32}},       {"arm", {-2, -1, 4, 13}},
                                                   {"head-front", {-10, -20, 20, 20}}, {"eyes-open", {-6, -12, 12, 3}},
                                                   {"eyes-happy", {-6, -12, 12, 2}},   {"cup", {-3, -3, 6, 6}}};
    std::vector<std::string> styles;

    std::optional<Point> svgSize(const std::filesystem::path&) override { return Point{100, 100}; }
    std::optional<Pixels> renderSvg(const std::filesystem::path&, double scale, std::string_view id,
                                    std::string_view css) override {
        auto it = boxes.find(id);
        if (it == boxes.end())
            return std::nullopt;
        styles.emplace_back(css);
        Pixels p;
        p.width = p.height = static_cast<int>(100 * scale);
        p.data.assign(static_cast<std::size_t>(p.width) * p.height, 0);
        const Rect& b = it->second;
        // Adding 50 moves the centred origin to the drawing's corner. At scale 2 the torso box
        // paints columns 84 to 115 and rows 40 to 103; the rest stays zero, which is what lets the
        // part be cut to its box.
        for (int y = static_cast<int>((b.y + 50) * scale); y < (b.bottom() + 50) * scale; ++y)
            for (int x = static_cast<int>((b.x + 50) * scale); x < (b.right() + 50) * scale; ++x)
                p.data[static_cast<std::size_t>(y) * p.width + x] = 0xff4a2c1d;
        return p;
    }
    bool writePng(const Pixels&, const std::filesystem::path&) override { return true; }
};

struct SizedTexture : Texture {
    int w, h;
    SizedTexture(int width, int height) : w(width), h(height) {}
    int width() const override { return w; }
    int height() const override { return h; }
};

/// Keeps what is drawn: where each texture's box lands and how large it is.
struct RecordingCanvas : Canvas {
    struct Draw {
        Point topLeft;
        double width, height;
        int pixelsWide;
        Color tint;
    };
    std::vector<Draw> draws;
    std::vector<Rect> clips;

    double pixelScale() const override { return 2; }
    Rect viewport() const override { return {0, 0, 2048, 1536}; }
    std::unique_ptr<Texture> upload(const Pixels& p) override {
        return std::make_unique<SizedTexture>(p.width, p.height);
    }
    void clear(Color) override {}
    void drawTexture(const Texture& t, const Rect&, const Affine& transform, double width, double height, Color tint,
                     BlendMode) override {
        // The transform takes the texture's own corner (0, 0) to the canvas; width and height are
        // in units, apart from the texture's pixels.
        draws.push_back({transform.apply({0, 0}), width, height, t.width(), tint});
    }
    void fillRect(const Affine&, double, double, Color, BlendMode) override {}
    void pushClip(const Rect& r) override { clips.push_back(r); }
    void popClip() override {}
    void present() override {}
    Pixels readPixels() override { return {}; }
};

struct PuppetDrawingTest : ::testing::Test, PuppetFixture {
    BoxRasterizer rasterizer;
    RecordingCanvas canvas;
    PuppetDrawingTest() {
        // The base fixture has already written this description. It is written again with a style,
        // put in ahead of the first "views", before a puppet is built and the set is read.
        write("script/puppets/test.desc",
              std::string(kSet).replace(std::string(kSet).find("views"), 5, "style = \".skin{fill:#fff}\", views"));
        Devices devices;
        devices.canvas = &canvas;
        devices.rasterizer = &rasterizer;
        engine.setDevices(devices);
    }
    std::vector<RecordingCanvas::Draw> draw(Puppet& p) {
        // The clips are emptied too, so a test sees those of the last render alone.
        canvas.draws.clear();
        canvas.clips.clear();
        p.render(canvas, Affine{}, 1);
        return canvas.draws;
    }
};

void expectNear(Point got, Point want) {
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
}

TEST_F(PuppetDrawingTest, EachPartIsCutToWhatItPaintsAndPlacedOnItsJoint) {
    auto p = puppet(Record{{"x", 200}, {"y", 300}});
    const auto draws = draw(*p);
    ASSERT_EQ(draws.size(), 4u) << "torso, arm, head and eyes: no prop is held";
    // The torso hangs from the hips, 25 above the feet at (200, 300).
    expectNear(draws[0].topLeft, {200 - 8, 300 - 25 - 30});
    EXPECT_DOUBLE_EQ(draws[0].width, 16);
    EXPECT_DOUBLE_EQ(draws[0].height, 32);
    EXPECT_EQ(draws[0].pixelsWide, 32) << "the texture holds the part alone, at the canvas's scale";
    // The shoulder is at (200 - 10, 300 - 55) = (190, 245) and the arm's box starts at (-2, -1)
    // from it, giving (188, 244).
    expectNear(draws[1].topLeft, {200 - 10 - 2, 300 - 55 - 1});
    EXPECT_EQ(rasterizer.styles.front(), ".skin{fill:#fff}");
    EXPECT_FALSE(reported("puppet part TEST:characters:head-front"));
}

TEST_F(PuppetDrawingTest, ATurnedArmTurnsItsPartAndTheHeldPropFollowsTheHand) {
    auto p = puppet(Record{{"x", 200}, {"y", 300}});
    p->playAnimation("RAISE", -1, 0, Puppet::WhenFinished::Stay, false);
    p->setFrame(4);
    const auto draws = draw(*p);
    // RAISE holds CUP in handR, which fills the {prop} slot: it comes right after the arm, as
    // draws[2].
    ASSERT_EQ(draws.size(), 5u);
    // The forearm's 10 degrees add to the arm's 40, so what hangs from the hand is turned by 50.
    const double a = 40 * M_PI / 180, b = 50 * M_PI / 180;
    // The arm's box corner (-2, -1) turned 40 degrees about the shoulder.
    expectNear(draws[1].topLeft, {190 - 2 * std::cos(a) + std::sin(a), 245 - 2 * std::sin(a) - std::cos(a)});
    // The cup stands at (1, 2) from the hand, turned with it, its box corner at (-3, -3) from there.
    const Point hand{190 - 12 * std::sin(a) - 10 * std::sin(b), 245 + 12 * std::cos(a) + 10 * std::cos(b)};
    const Point corner{-2, -1}; // (1, 2) + (-3, -3)
    expectNear(draws[2].topLeft, {hand.x + corner.x * std::cos(b) - corner.y * std::sin(b),
                                  hand.y + corner.x * std::sin(b) + corner.y * std::cos(b)});
}

TEST_F(PuppetDrawingTest, TheFaceFollowsTheEmotionAndMissingPartsAreReported) {
    auto p = puppet();
    // The slot's {eyes} becomes eyes-open, 3 high, or eyes-happy, 2 high, so the height tells
    // which face was drawn.
    const double neutral = draw(*p)[3].height;
    p->emotion = "HAPPY";
    EXPECT_EQ(draw(*p)[3].height, 2);
    EXPECT_EQ(neutral, 3);
    p->direction = "right";
    const auto side = draw(*p);
    // The side view has three slots, far arm, torso and head; the missing head drops out and the
    // other two are still drawn.
    ASSERT_EQ(side.size(), 2u) << "the side head is not drawn";
    EXPECT_TRUE(reported("puppet part TEST:characters:head-side"));
    EXPECT_LT(side[0].tint.r, 1) << "the far arm is darker";
    EXPECT_EQ(side[1].tint, Color::white());
}

TEST_F(PuppetDrawingTest, ASeatedFigureIsCutAtTheTableTop) {
    auto p = puppet(Record{{"x", 200}, {"y", 300}, {"tableClipHeight", 40}});
    p->setSitting(true);
    draw(*p);
    ASSERT_EQ(canvas.clips.size(), 1u);
    EXPECT_DOUBLE_EQ(canvas.clips[0].bottom(), 300 - 40);
    // The clip must be at least as wide as the puppet's box, so that it cuts at the table top and
    // not at the sides.
    EXPECT_LE(canvas.clips[0].left(), 200 - p->width / 2);
    EXPECT_GE(canvas.clips[0].right(), 200 + p->width / 2);
    p->setSitting(false);
    draw(*p);
    EXPECT_TRUE(canvas.clips.empty());
}

} // namespace
} // namespace crumb
