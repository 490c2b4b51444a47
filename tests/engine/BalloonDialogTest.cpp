/*
 * Checks the speech balloon in two halves. The dialog tests build balloons from descriptions with
 * a fake text shaper, whose fixed letter size makes the layout exact, and then run them through
 * frames. The shape tests paint a balloon without an engine and probe single pixels of the
 * picture.
 */
#include <gtest/gtest.h>

#include "TextFakes.h"
#include "engine/BalloonDialog.h"
#include "engine/BalloonShape.h"
#include "engine/Engine.h"
#include "engine/Label.h"

namespace crumb {
namespace {

using testing::FakeCanvas;
using testing::FakeShaper;

// Letters of the fake shaper are 10 units wide and lines 25 high: a line of 200 holds 20 letters.
class BalloonDialogTest : public ::testing::Test {
protected:
    // The text device and the font must be in place before a balloon is built, as its label is
    // measured with them.
    BalloonDialogTest() {
        Devices devices;
        devices.canvas = &canvas;
        devices.text = &shaper;
        engine.setDevices(devices);
        engine.env().runText(R"(resourceList = { default = {
    FONT_TEXT = { class = "Font", size = 20, lineHeight = 25 } } })",
                             "test");
    }
    // Keys in `extra` are set last, so they add to the description or replace what stands there.
    // The balloon joins the tree under `root`, which lets `run` tick it.
    std::shared_ptr<BalloonDialog> balloon(const std::string& words, Record extra = {}) {
        Record desc{{"class", "BalloonDialog"},
                    {"children", Record::list({Record::make({{"class", "Label"},
                                                             {"name", "message"},
                                                             {"text", words},
                                                             {"maxWidth", 200},
                                                             {"font", "FONT_TEXT:default"}})})}};
        for (const auto& [key, value] : extra)
            desc.set(key, value);
        auto made = std::dynamic_pointer_cast<BalloonDialog>(engine.build(desc));
        root->addChild(made);
        return made;
    }
    // Ends a frame after each tick, because a removed node leaves its parent there. Time goes in
    // steps of 50, so 300 is six frames.
    void run(Millis ms) {
        for (Millis t = 0; t < ms; t += 50) {
            root->tick(50);
            engine.endFrame();
        }
    }

    RecordingLog log;
    // Stands after `log` and before `root`: members are made in this order, and `root` is built by
    // the engine.
    Engine engine{log, {}};
    FakeShaper shaper;
    FakeCanvas canvas;
    std::shared_ptr<Node> root = std::dynamic_pointer_cast<Node>(engine.build(Record{{"class", "GameNode"}}));
};

TEST_F(BalloonDialogTest, TheFrameHoldsTheWordsAndTheContentCentredInsideThePaddings) {
    // Content 120 wide and 50 high, 10 under the words; words 110 wide.
    auto b =
        balloon("Hello there",
                Record{{"content",
                        Record::make({{"class", "GameNode"},
                                      {"y", 10},
                                      {"children",
                                       Record::list({Record::make(
                                           {{"class", "GameNode"}, {"x", -60}, {"width", 120}, {"height", 50}})})}})}});
    // The content, 120, is wider than the words, 110, and so sets the width: 160 with 20 on both
    // sides. The height is 121, from the paddings, one line, the gap of 10 and the content.
    EXPECT_EQ(b->width, 20 + 120 + 20);
    EXPECT_EQ(b->height, 18 + 25 + 10 + 50 + 18);
    Label* words = b->message();
    ASSERT_NE(words, nullptr);
    // Taking the anchor off x gives the left edge of the words, which is 25 here.
    EXPECT_EQ(words->x - words->anchorPoint().x, (160 - 110) / 2);
    EXPECT_EQ(words->y, 18);
    ASSERT_NE(b->content(), nullptr);
    EXPECT_EQ(b->content()->x, 80) << "the content stands on the middle of the frame";
    EXPECT_EQ(b->content()->y, 18 + 25 + 10);

    // Two letters and the paddings would come to 60, less than the smallest width of 72.
    auto small = balloon("Hi");
    EXPECT_GE(small->width, 72) << "a balloon is never narrower than its corners and tail";
}

TEST_F(BalloonDialogTest, WordsBeyondTheLastLineAreCutAtAWord) {
    // Ten words of four letters: four words and their spaces take 19 of the 20 letters in a line,
    // so the text needs three lines. With two lines allowed, eight words stay and the ellipsis
    // follows the last.
    const std::string threeLines = "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj";
    auto cut = balloon(threeLines, Record{{"maxLineCount", 2}});
    EXPECT_EQ(cut->message()->shownText(), "aaaa bbbb cccc dddd eeee ffff gggg hhhh\xE2\x80\xA6");
    EXPECT_EQ(cut->height, 18 + 2 * 25 + 18);
    auto whole = balloon(threeLines);
    EXPECT_EQ(whole->message()->shownText(), threeLines) << "four lines are allowed when nothing is said";
    // Frames go by to show that a label already cut is not cut a second time.
    run(100);
    EXPECT_EQ(cut->message()->shownText(), "aaaa bbbb cccc dddd eeee ffff gggg hhhh\xE2\x80\xA6") << "cut once";
}

TEST_F(BalloonDialogTest, TheTailEndsOnTheTipAlsoWhenTheFrameIsMovedAside) {
    for (const char* side : {"center", "left", "right"}) {
        SCOPED_TRACE(side);
        auto b = balloon("A line of words", Record{{"tipSide", side}});
        b->setTipPosition(300, 200);
        // Asks for the shape anew at each call, since the tip is kept in the balloon's own
        // coordinates and has to change when the frame moves: 45 to the right puts it 45 further
        // left in the box.
        auto tipOnParent = [&] { return b->localTransform().apply(b->shape().tip); };
        EXPECT_EQ(tipOnParent(), (Point{300, 200}));
        // y less the anchor is the top edge, and the height added gives the bottom edge.
        EXPECT_LT(b->y - b->anchorPoint().y + b->height, 200) << "the frame stands above the tip";
        b->x += 45;
        EXPECT_EQ(tipOnParent(), (Point{300, 200})) << "moved aside, the frame still points at the tip";
        const BalloonShape s = b->shape();
        // The tail must start between the two rounded corners, also after the move.
        EXPECT_GT(s.tailBase, balloonCorner(s));
        EXPECT_LT(s.tailBase, s.width - balloonCorner(s)) << "the tail leaves the straight bottom edge";
    }
    auto left = balloon("A line of words", Record{{"tipSide", "left"}});
    auto right = balloon("A line of words", Record{{"tipSide", "right"}});
    // The anchor follows the tip: near the left end the balloon reaches out to the right, and near
    // the right end to the left.
    EXPECT_LT(left->anchorPoint().x, left->width / 3);
    EXPECT_GT(right->anchorPoint().x, right->width * 2 / 3);
}

TEST_F(BalloonDialogTest, HidingShrinksOverItsTimeThenLeavesAndSaysSoOnce) {
    auto b = balloon("Bye");
    int gone = 0;
    b->whenGone([&](BalloonDialog&) { ++gone; });
    b->onShow();
    run(300);
    EXPECT_EQ(b->alpha, 1);
    b->onHide(400);
    // Halfway through the 400 ms the balloon is smaller and fainter but still there. The later 250
    // ms bring the total to 450, past the end.
    run(200);
    EXPECT_FALSE(b->isRemoved());
    EXPECT_LT(b->alpha, 1);
    EXPECT_LT(b->scaleX, 1);
    // A fresh balloon would be removed at once by onHide(0), as `quick` shows below.
    b->onHide(0); // asked again while it hides: it goes on as it was
    EXPECT_FALSE(b->isRemoved());
    run(250);
    EXPECT_TRUE(b->isRemoved());
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(b->parent(), nullptr);

    auto quick = balloon("Bye");
    quick->whenGone([&](BalloonDialog&) { ++gone; });
    quick->onHide(0);
    EXPECT_TRUE(quick->isRemoved()) << "no hide time: it goes at once";
    // The callback has run inside onHide, without a tick or the end of a frame.
    EXPECT_EQ(gone, 2);
}

/// A pixel of a painted balloon at a point of the box, as straight colour and opacity.
struct Probe {
    int r, g, b, a;
};
// Pixels hold colour already multiplied by opacity, so `part` divides it out again: a stored 64 at
// opacity 128 gives 127. A clear pixel gives 0 and avoids the division by zero. The point is moved
// by the picture's origin and then scaled, because the picture reaches beyond the box to hold tail
// and shadow.
Probe probe(const BalloonPicture& p, double scale, Point at) {
    const int col = static_cast<int>((at.x - p.origin.x) * scale), row = static_cast<int>((at.y - p.origin.y) * scale);
    const std::uint32_t v = p.pixels.at(col, row);
    const int a = static_cast<int>(v >> 24);
    auto part = [&](int shift) { return a ? static_cast<int>(((v >> shift) & 0xff) * 255 / a) : 0; };
    return {part(16), part(8), part(0), a};
}

TEST(BalloonShapeTest, CreamInsideABrownLineWithTheTailReachingTheTip) {
    const double scale = 2;
    BalloonShape s{100, 60, BalloonShape::Tail::Point, 50, {50, 76}};
    const BalloonPicture p = paintBalloon(s, scale);
    // The frame is 60 high and the tip lies at 76. The points are the middle, one unit below the
    // top edge, and ten units down the tail.
    const Probe inside = probe(p, scale, {50, 30}), edge = probe(p, scale, {50, 1}), tail = probe(p, scale, {50, 70});
    EXPECT_EQ(inside.a, 255);
    EXPECT_GT(inside.r + inside.g + inside.b, 3 * 235) << "cream inside";
    EXPECT_EQ(edge.a, 255);
    EXPECT_LT(edge.r + edge.g + edge.b, 3 * 110) << "brown along the edge";
    EXPECT_EQ(tail.a, 255) << "the tail is drawn down to its tip";
    EXPECT_EQ(probe(p, scale, {15, 72}).a, 0) << "and nowhere else below the frame";
    EXPECT_LT(probe(p, scale, {102.5, 30}).a, 80) << "only a faint shadow beside it";

    // The tip moves down to 98 to make room for the circles.
    s.tail = BalloonShape::Tail::Bubbles;
    s.tip = {50, 98};
    const BalloonPicture bubbles = paintBalloon(s, scale);
    EXPECT_EQ(probe(bubbles, scale, {50, 69.5}).a, 255) << "the first thought circle";
    // A positive distance means outside: 1.5 below the frame there is a gap before the first
    // circle at 69.5.
    EXPECT_GT(balloonDistance(s, {50, 61.5}), 0) << "the circles stand apart from the frame";
}

} // namespace
} // namespace crumb
