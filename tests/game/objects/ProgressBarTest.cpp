/*
 * Builds progress bars from descriptors and checks which part of the fill stays visible and which
 * words the label shows. The progress becomes a clip rectangle on the front sprite, in the bar's
 * coordinates, growing from the left or from the bottom. An engine without any level is enough for
 * this.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Label.h"
#include "game/GameClasses.h"
#include "game/objects/ProgressBar.h"

namespace crumb {
namespace {

struct ProgressBarTest : ::testing::Test {
    // The classes must be bound before bar() asks the engine to build by class name.
    ProgressBarTest() { bindGameClasses(engine.classes()); }
    /// A bar whose fill, 200 by 100, is anchored at its centre a little off the bar's middle, as the event bars'
    /// fills are.
    std::shared_ptr<ProgressBar> bar(Record extra = {}) {
        // The anchor puts the middle of the fill at -1, -2, so its top-left corner is half its
        // size away: -1 - 100 = -101 and -2 - 50 = -52.
        Record desc{
            {"class", "ProgressBar"},
            {"back", Record::make({{"class", "Sprite"}, {"width", 204}, {"height", 104}, {"anchor", "center"}})},
            {"front",
             Record::make(
                 {{"class", "Sprite"}, {"width", 200}, {"height", 100}, {"x", -1}, {"y", -2}, {"anchor", "center"}})},
            {"label", Record::make({{"class", "Label"}, {"name", "EVENT_VALUE"}})}};
        for (const auto& [k, v] : extra)
            desc.set(k, v);
        return std::dynamic_pointer_cast<ProgressBar>(engine.build(desc));
    }

    // Declared before the engine, which is given the log, so it is constructed first and destroyed
    // last.
    RecordingLog log;
    Engine engine{log, Environment::Options{".", "English", true}};
};

TEST_F(ProgressBarTest, TheFillShowsTheProgressFromTheLeftOrFromTheBottom) {
    struct Case {
        bool horizontal;
        double progress;
        Rect clip;
        const char* words;
    };
    // The fill's top-left corner is at -101, -52 of the bar.
    const Case cases[] = {
        {true, 0.25, {-101, -52, 50, 100}, "25%"},  {false, 0.25, {-101, 23, 200, 25}, "25%"},
        {true, 0.5, {-101, -52, 100, 100}, "50%"},  {true, 0.999, {-101, -52, 199.8, 100}, "100%"},
        {true, 1.2, {-101, -52, 240, 100}, "120%"}, {false, 0, {-101, 48, 200, 0}, "0%"},
    };
    // Upright at 0.25, the clip is 25 high and starts at -52 + 75 = 23, so its lower edge stays at
    // 48. Progress above 1 is not cut off: 1.2 gives a width of 240. The words are rounded but the
    // clip is not, hence 100% beside a width of 199.8.
    for (const Case& c : cases) {
        auto b = bar({{"horizontal", c.horizontal}});
        b->setProgress(c.progress);
        ASSERT_TRUE(b->front()->clipRect);
        const Rect clip = *b->front()->clipRect;
        EXPECT_NEAR(clip.x, c.clip.x, 1e-9) << c.progress;
        EXPECT_NEAR(clip.y, c.clip.y, 1e-9) << c.progress;
        EXPECT_NEAR(clip.width, c.clip.width, 1e-9) << c.progress;
        EXPECT_NEAR(clip.height, c.clip.height, 1e-9) << c.progress;
        EXPECT_EQ(b->label()->text(), c.words) << c.progress;
    }
}

TEST_F(ProgressBarTest, TheDescriptorsProgressShowsFromTheStartAndPartsThatAreMissingAreLeftOut) {
    // Here setProgress is not called; the clip has to come from the descriptor alone.
    auto half = bar({{"horizontal", false}, {"progress", 0.5}});
    ASSERT_TRUE(half->front()->clipRect);
    EXPECT_EQ(*half->front()->clipRect, (Rect{-101, -2, 200, 50})) << "half full from the bottom";
    ASSERT_EQ(half->children().size(), 3u);
    EXPECT_EQ(half->front(), half->children()[1].get()) << "the back is drawn first, the label last";
    EXPECT_EQ(half->label(), half->children()[2].get());

    auto bare = std::dynamic_pointer_cast<ProgressBar>(engine.build(Record{{"class", "ProgressBar"}}));
    // With no fill and no label to update, the value must still be stored.
    bare->setProgress(0.4);
    EXPECT_TRUE(bare->children().empty());
    EXPECT_EQ(bare->progress(), 0.4);
}

} // namespace
} // namespace crumb
