/*
 * Drives the scene's pointer handling with mouse and touch events and watches which node is lit,
 * then tests the halo picture on its own. The fixture shows a room with a lamp that takes the
 * highlight and a sign that does not, both clickable. Pointer moves set the light; a frame, a
 * touch or a change of scene can put it out, and rendering draws the glow of the lit node.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "TextFakes.h"
#include "engine/Glow.h"
#include "engine/Scene.h"

namespace crumb {
namespace {

/// A thing that lights up under the pointer and notes what it is told and what of it is drawn.
struct Lamp : Node {
    bool takesHighlight() const override { return true; }
    bool drawsOutline() const override { return outline; }
    void onHighlight(bool on) override { calls.push_back(on); }
    void drawGlow(Canvas&, const Affine&, float) const override { ++glows; }

    bool outline = true;
    std::vector<bool> calls;
    // Mutable because drawGlow is const and still has to count its calls.
    mutable int glows = 0;
};

struct HoverTest : ::testing::Test, EngineFixture {
    HoverTest() {
        // The class has to be registered before the scene that names it is built, or the cast
        // below would find no Lamp.
        engine.classes().derive<Lamp>("Lamp", "GameNode");
        write("script/Scenes.desc", R"(scenes = {
            room = { class = "Scene", sceneComponents = {
                { class = "Lamp", name = "LAMP", x = 100, y = 100, width = 100, height = 100, clickable = true },
                { class = "GameNode", name = "SIGN", x = 500, y = 100, width = 100, height = 100, clickable = true },
            } },
            other = { class = "Scene" } })");
        engine.env().dofile("script/Scenes");
        engine.scenes().show("room", "");
        // A plain pointer into the current scene; the tests stop using it once another scene is
        // shown.
        lamp = dynamic_cast<Lamp*>(engine.scenes().current()->getChild("LAMP"));
    }
    void move(Point at, bool touch = false) {
        engine.scenes().pointer(PointerEvent{PointerEvent::Phase::Move, at, true, touch});
    }
    Node* lit() { return engine.scenes().highlighted(); }

    Lamp* lamp = nullptr;
};

TEST_F(HoverTest, TheMouseLightsWhatItIsOverOnceAndPutsItOutAsItLeaves) {
    move({150, 150});
    EXPECT_EQ(lit(), lamp);
    EXPECT_TRUE(lamp->highlighted);
    // Still inside the lamp, which covers 100 to 200 both ways, so no second call may be noted.
    move({160, 170});
    EXPECT_EQ(lamp->calls, std::vector<bool>{true}) << "told once as the pointer arrives";
    move({700, 500});
    EXPECT_EQ(lit(), nullptr);
    EXPECT_FALSE(lamp->highlighted);
    EXPECT_EQ(lamp->calls, (std::vector<bool>{true, false}));

    // This point is inside the sign, which covers 500 to 600 across and 100 to 200 down.
    move({550, 150});
    EXPECT_EQ(lit(), nullptr) << "a clickable node that takes no highlight stays dark";
    move({150, 150}, true);
    EXPECT_EQ(lit(), nullptr) << "a finger has no hover";
    // The mouse lights the lamp again first, so that the touch has a light to put out.
    move({150, 150});
    engine.scenes().pointer(PointerEvent{PointerEvent::Phase::Down, {150, 150}, true, true});
    EXPECT_EQ(lit(), nullptr) << "a touch puts the light out";
}

TEST_F(HoverTest, TheLightGoesOutWhenItsNodeCanNoLongerBeTappedOrTheSceneChanges) {
    move({150, 150});
    lamp->clickable = false;
    // No pointer event comes in between: the frame itself notices that the lit node is no longer
    // clickable.
    engine.frame(16);
    EXPECT_EQ(lit(), nullptr);
    EXPECT_FALSE(lamp->highlighted);

    lamp->clickable = true;
    // A fresh move relights the lamp, which gives the scene change below something to clear.
    move({151, 150});
    ASSERT_EQ(lit(), lamp);
    engine.scenes().show("other", "");
    EXPECT_EQ(lit(), nullptr);
}

TEST_F(HoverTest, ALitNodeGlowsUnlessItDrawsNothingOrWearsNoOutline) {
    testing::FakeCanvas canvas;
    move({150, 150});
    struct Case {
        const char* what;
        bool doRender, outline;
        int glows;
    };
    // One move lights the lamp for all three cases. Each case changes only what the lamp draws, so
    // the light must outlast them.
    for (const Case& c :
         {Case{"lit", true, true, 1}, Case{"not drawn", false, true, 0}, Case{"no outline", true, false, 0}}) {
        SCOPED_TRACE(c.what);
        lamp->glows = 0;
        lamp->doRender = c.doRender;
        lamp->outline = c.outline;
        engine.scenes().render(canvas);
        EXPECT_EQ(lamp->glows, c.glows);
        EXPECT_EQ(lit(), lamp) << "a node that is not drawn still lights up";
    }
}

TEST(GlowTest, TheHaloFollowsTheSolidShapeOfItsFrameAndFadesOutAtItsRadius) {
    // Two frames of 10 by 10: a solid 4 by 4 square in the middle of the first, a faint shadow filling the second.
    Pixels picture{20, 10, std::vector<std::uint32_t>(200, 0)};
    for (int y = 3; y < 7; ++y)
        for (int x = 3; x < 7; ++x)
            picture.data[static_cast<std::size_t>(y) * 20 + x] = 0xff808080;
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x)
            picture.data[static_cast<std::size_t>(y) * 20 + x] = 0x30000000;
    // The shadow's alpha of 0x30 is 48, below the solid limit of 96, while the square's is 255;
    // only the square may cast a halo.
    const GlowShape shape{.radius = 4, .solid = 96, .color = Color::rgb(0xffd66e)};
    const Pixels glow = glowAround(picture, 0, 0, 10, 10, shape);
    // The frame's 10 pixels gain the radius of 4 on each side. A frame pixel is therefore found 4
    // further right and down in the glow, and glow (9, 9) is frame (5, 5).
    ASSERT_EQ(glow.width, 18);
    ASSERT_EQ(glow.height, 18);
    auto alpha = [&](int x, int y) { return static_cast<int>(glow.at(x, y) >> 24); };
    EXPECT_EQ(alpha(9, 9), 255) << "full over the solid square (frame 5, 5)";
    // The square's last column is 6 in the frame and 10 in the glow, so 12 and 13 lie two and
    // three pixels outside it.
    EXPECT_GT(alpha(12, 9), alpha(13, 9)) << "it fades as it goes out";
    EXPECT_GT(alpha(12, 9), 0);
    EXPECT_EQ(alpha(15, 9), 0) << "nothing at the radius";
    // Column 17 is frame column 13, which in the sheet belongs to the shadow beside this frame.
    EXPECT_EQ(alpha(17, 9), 0) << "nothing of the next frame comes in";
    EXPECT_EQ(alpha(1, 1), 0);
    EXPECT_EQ(glow.at(9, 9) & 0xffffff, 0xffd66eu) << "in the warm colour";

    // The second frame starts at column 10 of the same sheet and holds nothing but the shadow.
    const Pixels faint = glowAround(picture, 10, 0, 10, 10, shape);
    EXPECT_TRUE(std::all_of(faint.data.begin(), faint.data.end(), [](std::uint32_t p) { return p == 0; }))
        << "a shadow alone wears no halo";
}

} // namespace
} // namespace crumb
