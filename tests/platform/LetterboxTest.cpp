/*
 * Checks how Letterbox::fit places the 1024x768 layout in a drawable of another shape, and that
 * toPixels and toLayout are each other's inverse. A drawable without area gives scale 0.
 */
#include <gtest/gtest.h>

#include "platform/Letterbox.h"

namespace crumb {
namespace {

TEST(LetterboxTest, KeepsTheLayoutAtFourToThreeCentredBetweenBars) {
    struct Case {
        int width, height;
        Rect viewport;
        double scale;
    };
    // The smaller of the two ratios is the scale. For 960x640 that is 640 / 768 = 0.8333, the
    // width becomes 853.33, and half of the spare 106.67 gives an x of 53, in whole pixels. For
    // 800x1000 it is 800 / 1024 = 0.78125, the height becomes 600, and 200 are left above and
    // below.
    const Case cases[] = {
        {960, 640, {53, 0, 853.3333, 640}, 0.833333}, // wide: bars left and right
        {1024, 768, {0, 0, 1024, 768}, 1},
        {2048, 1536, {0, 0, 2048, 1536}, 2},      // high density
        {800, 1000, {0, 200, 800, 600}, 0.78125}, // tall: bars above and below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const Letterbox box = Letterbox::fit(c.width, c.height);
        EXPECT_NEAR(box.scale, c.scale, 1e-5);
        EXPECT_DOUBLE_EQ(box.viewport.x, c.viewport.x);
        EXPECT_DOUBLE_EQ(box.viewport.y, c.viewport.y);
        EXPECT_NEAR(box.viewport.width, c.viewport.width, 1e-3);
        EXPECT_NEAR(box.viewport.height, c.viewport.height, 1e-3);
        // The layout's far corner lands on the viewport's, and back.
        const Point corner = box.toPixels({kLayoutWidth, kLayoutHeight});
        EXPECT_NEAR(corner.x, box.viewport.right(), 1e-9);
        EXPECT_NEAR(corner.y, box.viewport.bottom(), 1e-9);
        EXPECT_NEAR(box.toLayout(corner).x, kLayoutWidth, 1e-9);
    }
}

TEST(LetterboxTest, AnEmptyDrawableHasNoScale) {
    EXPECT_EQ(Letterbox::fit(0, 768).scale, 0);
    EXPECT_EQ(Letterbox::fit(1024, -1).scale, 0);
    // With scale 0 there is nothing to divide by, so every point maps to the origin.
    EXPECT_EQ(Letterbox::fit(0, 0).toLayout({5, 5}), (Point{0, 0}));
}

} // namespace
} // namespace crumb
