/*
 * Tests a firefly made of two objects: a fixed one that takes the taps and a moving one that
 * carries the picture. The first test samples the moving part over many frames to bound its drift,
 * and the second probes the tap area around the fixed part.
 */
#include "../shift/SmallRoom.h"

#include <algorithm>
#include <cmath>

#include "game/objects/Firefly.h"

namespace crumb {
namespace {

struct FireflyTest : testing::SmallRoom {
    Firefly* release(Record extra = {}) {
        Record desc{{"class", "Firefly"}, {"name", "firefly"}, {"baseAnimation", "FIREFLY"}, {"x", 600}, {"y", 200},
                    {"width", 30},        {"height", 30},      {"clickable", true}};
        for (const auto& [k, v] : extra)
            desc.set(k, v);
        objects = {desc};
        build();
        return dynamic_cast<Firefly*>(level->getSpriteExt("firefly"));
    }
};

TEST_F(FireflyTest, TheFlyCarriesThePictureAndDriftsWithinItsRange) {
    // Equal radii leave nothing to chance in how far the fly swings, so the limits below can be
    // tight.
    Firefly* firefly = release({{"minRadius", 20}, {"maxRadius", 20}, {"minDuration", 600}, {"maxDuration", 900}});
    ASSERT_NE(firefly, nullptr);
    LevelObject* fly = firefly->fly();
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->name, "firefly_fly");
    EXPECT_EQ(fly->baseAnimation(), "FIREFLY");
    EXPECT_EQ(firefly->baseAnimation(), "") << "the firefly itself shows nothing";
    EXPECT_TRUE(fly->visible);

    double farthestX = 0, farthestY = 0;
    for (Millis t = 0; t < 10000; t += 16) {
        run(16);
        // The fly's position is relative to the firefly, so its absolute value is the distance
        // from the resting place.
        farthestX = std::max(farthestX, std::abs(fly->x));
        farthestY = std::max(farthestY, std::abs(fly->y));
    }
    EXPECT_LE(farthestX, 20 + 1e-9);
    EXPECT_LE(farthestY, 20 + 1e-9);
    EXPECT_GT(farthestX, 15) << "it swings across about its place";
    EXPECT_GT(farthestY, 15) << "and up and down";
}

TEST_F(FireflyTest, ATapAnywhereTheFlyCanReachIsTheFireflys) {
    Firefly* firefly = release({{"minRadius", 20}, {"maxRadius", 20}});
    ASSERT_NE(firefly, nullptr);
    // Half the width of 30 plus the largest radius of 20 makes 35.
    EXPECT_EQ(firefly->reach(), 15 + 20);
    // 34 lies just inside the reach and 36 just outside. The last point is 34 off on both axes,
    // about 48 from the centre, so the area is a square and not a circle.
    for (const Point at : {Point{600 + 34, 200}, Point{600, 200 - 34}, Point{600 - 34, 200 + 34}})
        EXPECT_EQ(level->hit(at), firefly) << at.x << ", " << at.y;
    for (const Point at : {Point{600 + 36, 200}, Point{600, 200 + 36}})
        EXPECT_EQ(level->hit(at), nullptr) << at.x << ", " << at.y;
}

} // namespace
} // namespace crumb
