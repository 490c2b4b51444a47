/*
 * Builds cast members from the game's scripts, renders them on an offscreen canvas and checks the
 * result in two ways. One test reads pixels back and looks for the outline and skin colours. The
 * other draws each combination of animation, direction and emotion, then asks the engine which
 * resources it could not find. The fixture wires the engine to a real rasterizer and canvas, and
 * leaves the other devices null.
 */
#include <gtest/gtest.h>

#include "PixelProbe.h"
#include "engine/Engine.h"
#include "engine/Puppet.h"
#include "platform/RsvgRasterizer.h"
#include "platform/SdlCanvas.h"

namespace crumb {
namespace {

// The game's own people, drawn from the game's data as the game draws them.
struct PuppetOnScreenTest : ::testing::Test {
    PuppetOnScreenTest() {
        engine.env().dofile("script/Resources", true);
        engine.setDevices(Devices{canvas.get(), &rasterizer, nullptr, nullptr, {}});
    }
    // Returns null if the engine builds something other than a Puppet. The position puts the feet
    // at y 600 on the middle column, and one puppet unit is two pixels.
    std::shared_ptr<Puppet> person(const std::string& set) {
        return std::dynamic_pointer_cast<Puppet>(
            engine.build(Record{{"class", "Puppet"}, {"baseAnimation", set}, {"x", 512}, {"y", 600}, {"scale", 2}}));
    }
    Pixels shot(const Puppet& p) {
        canvas->clear(Color::white());
        p.render(*canvas, Affine{}, 1);
        return canvas->readPixels();
    }

    RecordingLog log;
    Engine engine{log, Environment::Options{CRUMBELLA_GAME_DATA, "English", true}};
    RsvgRasterizer rasterizer;
    std::unique_ptr<SdlCanvas> canvas = SdlCanvas::offscreen(1024, 768);
};

TEST_F(PuppetOnScreenTest, TheHeadIsOutlinedInBrownAndFilledWithSkin) {
    auto nolla = person("NOLLA");
    const Pixels pixels = shot(*nolla);
    // Down the middle from the top: the first line met is the outline of her hair.
    int y = 0;
    // The bound ends the scan on a blank picture, so y reaches 600 and the next check reports it.
    while (y < 600 && probe(pixels, 512, y).near(kWhite, 8))
        ++y;
    ASSERT_LT(y, 600) << "nothing drawn in the middle";
    // A height of 145 units is 290 pixels, so the top should be met near y 310; the check allows
    // up to 300 pixels.
    EXPECT_GT(y, 600 - 2 * 150) << "she stands about 145 units tall";
    bool outlined = false;
    // Six rows are tried because the first pixel that is not white may be a blend of outline and
    // background.
    for (int i = 0; i < 6; ++i)
        outlined = outlined || probe(pixels, 512, y + i).near({0x4a, 0x2c, 0x1d, 255}, 10);
    EXPECT_TRUE(outlined) << probe(pixels, 512, y + 2);
    // Between the eyes, 112 units above the feet at twice the size.
    EXPECT_TRUE(probe(pixels, 512, 600 - 2 * 112).near({0xf8, 0xd2, 0xad, 255}, 10)) << probe(pixels, 512, 376);
}

TEST_F(PuppetOnScreenTest, EveryAnimationViewAndEmotionOfTheCastHasItsDrawings) {
    for (const char* set : {"NOLLA", "NOLLA_1970"}) {
        SCOPED_TRACE(set);
        auto p = person(set);
        ASSERT_NE(p->puppetSet(), nullptr);
        // The empty name covers a face with no emotion set, besides the named ones.
        std::vector<std::string> emotions{""};
        for (const auto& [name, face] : p->puppetSet()->emotions())
            emotions.push_back(name);
        for (const auto& animation : p->puppetSet()->animationNames())
            for (const char* direction : {"down", "up", "left", "right"})
                for (const auto& emotion : emotions) {
                    p->direction = direction;
                    p->emotion = emotion;
                    p->playAnimation(animation, -1, 0, Puppet::WhenFinished::Stay, false);
                    p->render(*canvas, Affine{}, 1);
                }
    }
    // The message is evaluated only when the check fails, so begin() is not dereferenced on an
    // empty collection.
    EXPECT_TRUE(engine.resources().missing().empty()) << *engine.resources().missing().begin();
    EXPECT_FALSE(log.contains("NOLLA"));
}

} // namespace
} // namespace crumb
