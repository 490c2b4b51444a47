/*
 * Checks text measuring and drawing by PangoTextShaper: size, wrapping, line distance, alignment,
 * outline, missing glyphs and bad input. Measures are in layout units and do not depend on the
 * scale, while render returns a picture in pixels at the scale asked for. As the picture cannot be
 * compared with a stored one, the tests look for the box of its inked pixels or walk along one
 * row.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PixelProbe.h"
#include "platform/PangoTextShaper.h"

namespace crumb {
namespace {

/// The box of the pixels at least half covered, in layout units.
Rect inkBox(const Pixels& p, double scale) {
    // The edges start out of order, left and top at the far side and right and bottom at -1, so
    // the first inked pixel sets all four. A right edge still at -1 means that there was no ink.
    int left = p.width, top = p.height, right = -1, bottom = -1;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (probe(p, x, y).a >= 128) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {};
    // right and bottom are the last inked pixels themselves, hence the + 1: ink from pixel 4 to 9
    // is 6 pixels wide, or 3 units at scale 2.
    return {left / scale, top / scale, (right + 1 - left) / scale, (bottom + 1 - top) / scale};
}

TextStyle style(double size = 24) {
    TextStyle s;
    s.size = size;
    return s;
}

struct PangoTextShaperTest : ::testing::Test {
    PangoTextShaper shaper;
};

TEST_F(PangoTextShaperTest, MeasuresDoNotDependOnTheScaleOfDrawing) {
    const std::string text = "Fresh bread, warm pies";
    const TextMetrics before = shaper.measure(text, style());
    EXPECT_GT(before.width, 100);
    EXPECT_GT(before.height, 20);
    EXPECT_EQ(before.lines, 1);

    Rect ink[2];
    const double scales[2] = {1, 2.5};
    for (int i = 0; i < 2; ++i) {
        const Pixels p = shaper.render(text, style(), scales[i]);
        // The picture is rounded up so that no part of the text is cut off. The small amount taken
        // away first keeps a product such as 250.0000000001 from becoming 251.
        EXPECT_EQ(p.width, static_cast<int>(std::ceil(before.width * scales[i] - 1e-6)));
        EXPECT_EQ(p.height, static_cast<int>(std::ceil(before.height * scales[i] - 1e-6)));
        ink[i] = inkBox(p, scales[i]);
    }
    // Measured again after drawing at two scales, and compared exactly, to show that drawing
    // leaves nothing behind in the shaper that changes a later measure.
    const TextMetrics after = shaper.measure(text, style());
    EXPECT_EQ(after.width, before.width);
    EXPECT_EQ(after.height, before.height);
    // The same layout, only finer: the ink stands in the same place to within a pixel.
    EXPECT_NEAR(ink[1].x, ink[0].x, 1);
    EXPECT_NEAR(ink[1].right(), ink[0].right(), 1);
    EXPECT_NEAR(ink[1].bottom(), ink[0].bottom(), 1);
    // Larger type is wider in proportion: nothing is rounded to whole pixels.
    EXPECT_NEAR(shaper.measure(text, style(48)).width, 2 * before.width, 0.01);
}

TEST_F(PangoTextShaperTest, WrapsAtWordsBeyondTheWidth) {
    const std::string text = "The pies are ready when the crust is golden";
    TextStyle narrow = style();
    // Wrapping starts at this width in layout units. The plain style sets none, so there the same
    // sentence stays on one line.
    narrow.maxWidth = 160;
    const TextMetrics one = shaper.measure(text, style());
    const TextMetrics wrapped = shaper.measure(text, narrow);
    EXPECT_EQ(one.lines, 1);
    EXPECT_GE(wrapped.lines, 3);
    EXPECT_LE(wrapped.width, 160);
    EXPECT_NEAR(wrapped.height, one.height * wrapped.lines, 1);
    EXPECT_EQ(shaper.measure("one\ntwo", style()).lines, 2);
}

TEST_F(PangoTextShaperTest, LineHeightSetsTheDistanceOfLines) {
    TextStyle spaced = style();
    spaced.lineHeight = 60;
    // Three lines at a distance of 60 make 180, whatever height the font itself would give them.
    EXPECT_NEAR(shaper.measure("one\ntwo\nthree", spaced).height, 180, 0.5);
}

TEST_F(PangoTextShaperTest, AlignsTheLinesAgainstEachOther) {
    struct Case {
        TextAlign align;
        double shortLineCentre; // as a fraction of the picture's width
    };
    // The short line is a tenth as wide as the long one. Flush left, its centre lies near 0.05 of
    // the width, within 0.06 of the 0.1 given here, and flush right near 0.95.
    const Case cases[] = {{TextAlign::Left, 0.1}, {TextAlign::Center, 0.5}, {TextAlign::Right, 0.9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        TextStyle s = style();
        s.align = c.align;
        const Pixels p = shaper.render("WWWWWWWWWW\nW", s, 1);
        ASSERT_FALSE(p.empty());
        // Only the second line's ink, in the picture's lower half.
        Pixels lower{p.width, p.height / 2, {p.data.begin() + (p.height - p.height / 2) * p.width, p.data.end()}};
        // At scale 1 the box is in pixels, as is the picture's width, so their quotient is a plain
        // fraction. With an odd height the middle row is left out: 61 rows leave the 30 from row
        // 31 on.
        const Rect ink = inkBox(lower, 1);
        EXPECT_NEAR((ink.x + ink.width / 2) / p.width, c.shortLineCentre, 0.06);
    }
}

TEST_F(PangoTextShaperTest, AnOutlineSurroundsTheFill) {
    TextStyle s = style(40);
    s.color = {0, 0, 1, 1};
    s.outlineColor = {1, 0, 0, 1};
    s.outline = 3;
    const TextMetrics plain = shaper.measure("I", style(40));
    const TextMetrics outlined = shaper.measure("I", s);
    // The outline of 3 is added on both sides, so width and height each grow by 6.
    EXPECT_DOUBLE_EQ(outlined.width, plain.width + 6);
    EXPECT_DOUBLE_EQ(outlined.height, plain.height + 6);

    const Pixels p = shaper.render("I", s, 2);
    // Across the middle of the stem: outline, fill, outline.
    const int y = p.height / 2;
    // -1 stands for a colour not met yet. The first position is kept once found and the last is
    // overwritten at each match. Blended pixels between outline and fill match neither colour,
    // which is why the width below is allowed to be 2 pixels off.
    int firstRed = -1, firstBlue = -1, lastBlue = -1, lastRed = -1;
    for (int x = 0; x < p.width; ++x) {
        const Rgba c = probe(p, x, y);
        if (c.near(kRed, 10)) {
            if (firstRed < 0)
                firstRed = x;
            lastRed = x;
        }
        if (c.near(kBlue, 10)) {
            if (firstBlue < 0)
                firstBlue = x;
            lastBlue = x;
        }
    }
    ASSERT_GE(firstRed, 0);
    ASSERT_GE(firstBlue, 0);
    EXPECT_LT(firstRed, firstBlue);
    EXPECT_GT(lastRed, lastBlue);
    EXPECT_NEAR(firstBlue - firstRed, 2 * 3, 2); // the outline's width, in pixels at scale 2
}

TEST_F(PangoTextShaperTest, TellsWhetherTheFontHasEveryGlyph) {
    struct Case {
        const char* family;
        const char* text;
        bool expected;
    };
    // An empty text lacks no glyph and gives true. A font without the characters and a family that
    // is not there both give false.
    const Case cases[] = {
        {"Quicksand", "Crème brûlée, 3 × €2!", true}, {"Quicksand", "パン", false},     {"Quicksand", "", true},
        {"Lobster Two", "Springtide Memories", true}, {"No Such Family", "abc", false}, // a stand-in font would draw
                                                                                        // it, but not in the look asked
                                                                                        // for
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family + std::string(": ") + c.text);
        TextStyle s = style();
        s.family = c.family;
        EXPECT_EQ(shaper.hasGlyphs(c.text, s), c.expected);
    }
}

TEST_F(PangoTextShaperTest, ToleratesBadInput) {
    // An invalid byte does not cut the text short.
    EXPECT_GT(shaper
                  .measure("ab\xff"
                           "cdef",
                           style())
                  .width,
              shaper.measure("abcd", style()).width);
    // Size 0, an empty text and scale 0 leave nothing to draw, and at scale 1e6 the picture would
    // be millions of pixels wide. The answer is a width of 0 or an empty picture, so callers of
    // render have to check for empty().
    EXPECT_EQ(shaper.measure("abc", style(0)).width, 0);
    EXPECT_TRUE(shaper.render("", style(), 1).empty());
    EXPECT_TRUE(shaper.render("abc", style(), 0).empty());
    EXPECT_TRUE(shaper.render("abc", style(), 1e6).empty());
}

} // namespace
} // namespace crumb
