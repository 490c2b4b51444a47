/*
 * Builds labels and pictures with words from script records and checks their measured size, the
 * text they show and what reaches the canvas. A fake shaper with letters of fixed width makes each
 * size plain arithmetic, and it counts its renders; a fake canvas records uploads and draws.
 * Setting a property measures the label at once, whereas a change in the text table is picked up
 * by the next tick. Drawing reuses the shaped text until the text, style or scale changes.
 */
#include <gtest/gtest.h>

#include "TextFakes.h"
#include "engine/Engine.h"
#include "engine/Label.h"

namespace crumb {
namespace {

using testing::FakeCanvas;
using testing::FakeShaper;

class LabelTest : public ::testing::Test {
protected:
    // The devices are set before a test builds a label, because a label's size is read through the
    // shaper as soon as it exists. The two symbol texts are used when numbers are shown.
    LabelTest() {
        Devices devices;
        devices.canvas = &canvas;
        devices.text = &shaper;
        engine.setDevices(devices);
        run(R"(resourceList = { default = {
    FONT_FLOATERS = { class = "Font", size = 20, lineHeight = 25, color = 0xffffff, outlineColor = 0x471e1a,
        outline = 2 },
    BUTTON_OK = { class = "Image", file = "art/button.svg", textId = "CTEXT_OK", font = "FONT_FLOATERS",
        textOffset = { x = 3, y = -4 } },
    BUTTON_LOST = { class = "Image", file = "art/button.svg", textId = "CTEXT_LOST" },
} }
texts = { CTEXT_PAUSED = "Paused", CTEXT_OK = "OK", CTEXT_DIGIT_GROUPING_SYMBOL = ",",
    CTEXT_FRACTION_SYMBOL = "." })");
    }

    Value run(const std::string& description) { return engine.env().runText(description, "test"); }
    std::shared_ptr<Node> build(const std::string& fields) {
        Value desc = run("return { " + fields + " }");
        return std::dynamic_pointer_cast<Node>(engine.build(*desc.record()));
    }
    // Gives null if the built node is not a Label, so the first use in a test would fail.
    std::shared_ptr<Label> label(const std::string& fields) {
        return std::dynamic_pointer_cast<Label>(build("class = \"Label\", " + fields));
    }
    void draw(const Node& node) { node.render(canvas, Affine{}, 1); }

    // Stays ahead of the engine, which takes it in its initializer; members are built in the order
    // they are declared.
    RecordingLog log;
    Engine engine{log, {}};
    FakeShaper shaper;
    FakeCanvas canvas;
};

TEST_F(LabelTest, TakesItsSizeFromTheMeasureUnlessOneIsGiven) {
    // Five letters of 10 units, one line of 25, and the outline of 2 on every side.
    auto l = label(R"(text = "Hello", font = "FONT_FLOATERS")");
    EXPECT_EQ(l->width, 54);
    EXPECT_EQ(l->height, 29);

    auto wide = label(R"(text = "Hello", font = "FONT_FLOATERS", width = 200)");
    EXPECT_EQ(wide->width, 200);
    EXPECT_EQ(wide->height, 29);
    // The new text would measure 11 * 10 + 4 = 114, but a given width is kept.
    wide->set("text", "Hello again");
    EXPECT_EQ(wide->width, 200);
    EXPECT_EQ(wide->height, 29);

    l->set("text", "Hi");
    EXPECT_EQ(l->width, 24); // a new text is measured at once
    // An empty text measures nothing at all, not even the 4 units of outline.
    l->set("text", "");
    EXPECT_EQ(l->width, 0);
    EXPECT_EQ(l->height, 0);
}

TEST_F(LabelTest, WrapsAtWordsWithinItsMaximumWidth) {
    // Letters of 12 units: "one two three" would be 156 wide.
    auto l = label(R"(text = "one two three four", maxWidth = 120, wrapStyle = "word", lineHeight = 30)");
    EXPECT_EQ(l->width, 120);
    EXPECT_EQ(l->height, 60);
    EXPECT_EQ(shaper.lastStyle.maxWidth, 120);
    EXPECT_EQ(shaper.lastStyle.lineHeight, 30);

    // The longer line, "with the sound on!", has 18 letters and sets the width. Without a maximum
    // width only the written line break splits the text.
    auto broken = label(R"(text = "It's more fun\nwith the sound on!")");
    EXPECT_EQ(broken->height, 60); // two lines of 1.25 sizes
    EXPECT_EQ(broken->width, 18 * 12);
}

TEST_F(LabelTest, ATextWiderThanItsFitWidthIsDrawnSmallerToFit) {
    // Letters of 12 units: 20 letters are 240 wide, twice the 120 allowed.
    auto l = label(R"(text = "twenty letters, long", fitWidth = 120, anchor = "center", x = 100)");
    EXPECT_EQ(l->width, 240); // the measure is the text's own
    // The scale is 120 / 240, used both ways so that the letters keep their shape.
    EXPECT_DOUBLE_EQ(l->scaleX, 0.5);
    EXPECT_DOUBLE_EQ(l->scaleY, 0.5);
    // Five letters are 60 wide, under the limit, and the scale returns to 1 rather than growing to
    // fill the width.
    l->set("text", "short");
    EXPECT_DOUBLE_EQ(l->scaleX, 1); // a text that fits is drawn at its size again
    auto free = label(R"(text = "twenty letters, long")");
    EXPECT_DOUBLE_EQ(free->scaleX, 1);
}

TEST_F(LabelTest, AnchorsFollowTheMeasuredSize) {
    auto l = label(R"(text = "Hello", font = "FONT_FLOATERS", x = 512, y = 384, anchor = "center")");
    // Half of the measured 54 by 29 is taken off the anchor point.
    EXPECT_EQ(l->get("left"), Value(512 - 27));
    EXPECT_EQ(l->get("top"), Value(384 - 14.5));
    // Twelve letters and the outline are 124 wide, so the left edge moves out by 62 while the
    // centre stays at 512.
    l->set("text", "Hello, world");
    EXPECT_EQ(l->get("left"), Value(512 - 62));
}

TEST_F(LabelTest, LooksItsTextIdUpWhenShown) {
    auto l = label(R"(textId = "CTEXT_PAUSED")");
    EXPECT_EQ(l->shownText(), "Paused");
    EXPECT_EQ(l->width, 72);

    // Changing the table does not touch the label. The shown text is looked up on each request and
    // is new at once, but the width waits for the tick.
    run(R"(texts.CTEXT_PAUSED = "The game is paused")");
    EXPECT_EQ(l->shownText(), "The game is paused");
    l->tick(16); // the next frame measures again
    EXPECT_EQ(l->width, 18 * 12);
    draw(*l);
    EXPECT_EQ(shaper.rendered, "The game is paused");

    // A literal text replaces the id, and an id the literal text.
    l->set("text", "Hello");
    EXPECT_EQ(l->get("textId"), Value(""));
    EXPECT_EQ(l->shownText(), "Hello");
    l->set("textId", "CTEXT_OK");
    EXPECT_EQ(l->get("text"), Value(""));
    EXPECT_EQ(l->shownText(), "OK");
}

TEST_F(LabelTest, AnIdWithoutATextShowsNothingAndIsReported) {
    auto l = label(R"(textId = "CTEXT_NOT_THERE")");
    EXPECT_EQ(l->shownText(), "");
    EXPECT_EQ(l->width, 0);
    // Drawing must cope with the empty text and send nothing to the canvas.
    draw(*l);
    EXPECT_TRUE(canvas.draws.empty());
    EXPECT_TRUE(engine.resources().missing().contains("text CTEXT_NOT_THERE"));
}

TEST_F(LabelTest, ShapesAgainOnlyWhenTheTextTheStyleOrTheScaleChanges) {
    auto l = label(R"(text = "Hello", font = "FONT_FLOATERS")");
    draw(*l);
    draw(*l);
    EXPECT_EQ(shaper.renders, 1);
    // The second draw uses the picture already uploaded; only the draw itself is repeated.
    EXPECT_EQ(canvas.uploads, 1);
    ASSERT_EQ(canvas.draws.size(), 2u);
    EXPECT_EQ(canvas.draws[1].width, 54);
    EXPECT_EQ(canvas.draws[1].height, 29);

    // The pixels have to be made again for the new scale: 54 * 1.5 is 81 across in the source,
    // while the size in units stays 54.
    canvas.scale = 1.5;
    draw(*l);
    EXPECT_EQ(shaper.renders, 2);
    EXPECT_EQ(canvas.draws.back().source.width, 81); // pixels at the new scale, drawn at the same size
    EXPECT_EQ(canvas.draws.back().width, 54);

    l->set("text", "Bye");
    draw(*l);
    EXPECT_EQ(shaper.renders, 3);
    l->set("color0", 0xff0000);
    draw(*l);
    EXPECT_EQ(shaper.renders, 4);
    // One more draw with nothing changed shows that the new colour was kept and is not shaped
    // again each time.
    draw(*l);
    EXPECT_EQ(shaper.renders, 4);
}

TEST_F(LabelTest, ItsTwoColoursReplaceTheFonts) {
    auto l = label(R"(text = "Hi", font = "FONT_FLOATERS")");
    EXPECT_EQ(l->style().color, Color::white());
    EXPECT_EQ(l->style().outlineColor, Color::rgb(0x471e1a));
    // The first colour fills the letters and the second draws their outline; until they are set,
    // both come from the font.
    l->set("color0", 0xfff88a);
    l->set("color1", 0x102030);
    EXPECT_EQ(l->style().color, Color::rgb(0xfff88a));
    EXPECT_EQ(l->style().outlineColor, Color::rgb(0x102030));
    EXPECT_EQ(l->style().size, 20); // the rest is the font's
}

TEST_F(LabelTest, PlacesTheTextInAWiderBoxByItsAlignment) {
    const struct {
        const char* align;
        // The words are 54 wide in a box of 200, leaving 146 to share: none of it on the left,
        // half, or all.
        double left;
    } cases[] = {{"left", 0}, {"center", 73}, {"right", 146}};
    for (const auto& c : cases) {
        canvas.draws.clear();
        auto l = label(std::string(R"(text = "Hello", font = "FONT_FLOATERS", width = 200, x = 10, align = ")") +
                       c.align + "\"");
        draw(*l);
        ASSERT_EQ(canvas.draws.size(), 1u) << c.align;
        EXPECT_EQ(canvas.draws[0].transform.tx, 10 + c.left) << c.align;
        EXPECT_EQ(l->get("align"), Value(c.align));
    }
}

TEST_F(LabelTest, ShowsNumbersAsThePlayerReadsThem) {
    // A number is grouped in thousands, and a fraction gets two decimals; the comma and the point
    // come from the fixture's texts.
    auto l = label(R"(text = 1500)");
    EXPECT_EQ(l->shownText(), "1,500");
    l->set("text", 2.5);
    EXPECT_EQ(l->shownText(), "2.50");
}

TEST_F(LabelTest, LabelLettersIsALabel) {
    auto letters = std::dynamic_pointer_cast<Label>(build(R"(class = "LabelLetters", text = "Ready!")"));
    ASSERT_NE(letters, nullptr);
    EXPECT_TRUE(letters->derivesFrom("Label"));
    EXPECT_EQ(letters->width, 72);
}

TEST_F(LabelTest, APictureShowsTheWordsItsEntryNames) {
    auto button = build(R"(class = "Button", image = "BUTTON_OK", width = 100, height = 60, x = 0, y = 0)");
    draw(*button);
    EXPECT_EQ(shaper.rendered, "OK");
    // The fixture sets no rasterizer, and the only draw recorded is that of the words.
    ASSERT_EQ(canvas.draws.size(), 1u);
    const auto& words = canvas.draws[0];
    // 24 by 29 words, centred on the picture and moved by the offset.
    EXPECT_EQ(words.transform.tx, (100 - 24) / 2.0 + 3);
    EXPECT_EQ(words.transform.ty, (60 - 29) / 2.0 - 4);
    EXPECT_EQ(shaper.lastStyle.size, 20);

    auto lost = build(R"(class = "Sprite", image = "BUTTON_LOST", width = 100, height = 60)");
    draw(*lost);
    // Still the one draw from the button: an entry whose text is not found adds no words and is
    // reported instead.
    EXPECT_EQ(canvas.draws.size(), 1u);
    EXPECT_TRUE(engine.resources().missing().contains("text CTEXT_LOST"));
}

} // namespace
} // namespace crumb
