/*
 * Feeds a resource list in script form to an engine and checks the style each font lookup gives
 * back, then the lookups that must give null and, for two of them, be noted as missing.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/FontResource.h"

namespace crumb {
namespace {

TEST(FontResourceTest, AnEntryBecomesAStyle) {
    RecordingLog log;
    Engine engine(log, {});
    engine.env().runText(R"(resourceList = { default = {
    FONT_DIALOG = { class = "Font", family = "Lobster", size = 30, weight = 700, color = 0x4a2c1d,
        outlineColor = { r = 255, g = 248, b = 138 }, outline = 2.5, lineHeight = 34 },
    FONT_PLAIN = { class = "Font", weight = "bold" },
    PICTURE = { class = "Image", file = "art/x.svg" },
} })",
                         "resources");
    const FontResource* font = engine.resources().font("FONT_DIALOG");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->id().text(), "FONT_DIALOG:default");
    const TextStyle& s = font->style();
    EXPECT_EQ(s.family, "Lobster");
    EXPECT_EQ(s.size, 30);
    EXPECT_EQ(s.weight, 700);
    EXPECT_EQ(s.color, Color::rgb(0x4a2c1d));
    // The table's 0 to 255 channels come out as fractions of 255, so r = 255 is 1, and the alpha
    // it leaves out is 1.
    EXPECT_EQ(s.outlineColor, (Color{1, 248 / 255.0f, 138 / 255.0f, 1}));
    EXPECT_EQ(s.outline, 2.5);
    EXPECT_EQ(s.lineHeight, 34);
    EXPECT_EQ(engine.resources().font("FONT_DIALOG:default"), font); // made once

    // What an entry leaves out keeps the default style.
    const TextStyle plain = engine.resources().font("FONT_PLAIN")->style();
    // Only the weight differs, "bold" being read as 700, and comparing whole styles catches any
    // other field that strays from its default.
    TextStyle expected;
    expected.weight = 700;
    EXPECT_EQ(plain, expected);

    // These fail in different ways: no such entry, an entry of another class, and a section the
    // list lacks.
    for (const char* wrong : {"FONT_NONE", "PICTURE", "FONT_DIALOG:other"})
        EXPECT_EQ(engine.resources().font(wrong), nullptr) << wrong;
    EXPECT_TRUE(engine.resources().missing().contains("font PICTURE"));
    EXPECT_TRUE(engine.resources().missing().contains("font FONT_NONE"));
}

} // namespace
} // namespace crumb
