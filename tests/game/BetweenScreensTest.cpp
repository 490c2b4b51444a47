/*
 * Builds the calendar scene and the fireworks scene from small records and steps a bare engine
 * through them in frames of 16 ms. A test shows its scene through the fixture, starts a slide or a
 * fade, runs for some time and then reads positions, alpha and the enabled field. Time passes only
 * through the frames a test asks for, so each expected duration is really a count of frames. Two
 * tests need no scene and check plain calculations.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/GameClasses.h"
#include "game/screens/InterstitialScene.h"
#include "game/screens/SceneFirework.h"

namespace crumb {
namespace {

struct BetweenScreens : ::testing::Test {
    BetweenScreens() { bindGameClasses(engine.classes()); }
    // Runs whole frames only, so the time is rounded up: run(600) is 38 frames, or 608 ms.
    void run(Millis ms) {
        for (Millis t = 0; t < ms; t += 16)
            engine.frame(16);
    }
    template <class T>
    T& show(Record desc) {
        // The global is replaced whole, so it holds the one scene "s". The cast to a reference
        // below throws std::bad_cast if the record's class built something other than T.
        engine.env().setGlobal("scenes", Record::make({{"s", Value(std::make_shared<Record>(std::move(desc)))}}));
        engine.scenes().show("s", "");
        return dynamic_cast<T&>(*engine.scenes().current());
    }
    // Members are constructed in the order they are declared, and engine is built from log, so log
    // has to come first.
    RecordingLog log;
    Engine engine{log, Environment::Options{".", "English", true}};
};

TEST_F(BetweenScreens, TheControlsTakeTapsOnlyWhileTheyAreIn) {
    auto& scene = show<InterstitialScene>(
        Record{{"class", "InterstitialScene"},
               {"calendarPos", Record::make({{"x", 566}})},
               {"sceneComponents",
                Record::make({{1, Record::make({{"class", "GameNode"}, {"name", "CALENDAR"}})},
                              {2, Record::make({{"class", "GameNode"}, {"name", "GUIBAR"}, {"height", 88}})}})}});
    Node& calendar = *scene.child("CALENDAR");
    Node& bar = *scene.child("GUIBAR");
    scene.moveCalendar(false);
    EXPECT_FALSE(calendar.get("enabled").truthy()); // at once, before the slide ends
    scene.moveRestSelectionAndButtons(false);       // there is no restaurant selection: the bar slides alone
    run(600);
    EXPECT_DOUBLE_EQ(calendar.x, 1024 + 30);
    EXPECT_DOUBLE_EQ(bar.y, 768 + 20);
    scene.moveCalendar(true);
    scene.moveRestSelectionAndButtons(true);
    EXPECT_TRUE(calendar.get("enabled").truthy());
    run(600);
    // Back in, the calendar stands at the x given by calendarPos, and the bar at 768 less its own
    // height of 88, which is 680.
    EXPECT_DOUBLE_EQ(calendar.x, 566);
    EXPECT_DOUBLE_EQ(bar.y, 768 - 88);
}

TEST_F(BetweenScreens, TheRestaurantChangesBehindBlackAndTheControlsComeBackAfter) {
    auto& scene = show<InterstitialScene>(
        Record{{"class", "InterstitialScene"},
               {"sceneComponents", Record::make({{1, Record::make({{"class", "GameNode"}, {"name", "CALENDAR"}})}})}});
    Node& calendar = *scene.child("CALENDAR");
    scene.simpleAnimationRestaurant();
    Node* sheet = scene.child("BLACK_SHEET");
    ASSERT_NE(sheet, nullptr);
    double darkest = 0;
    // The loop makes 122 frames, or 1952 ms, and so stops just short of the end of the fades at
    // 2000 ms. The 208 ms run after it passes that end.
    for (Millis t = 0; t < 1950; t += 16) { // two fades of 1000 ms
        run(16);
        darkest = std::max(darkest, sheet->alpha);
        EXPECT_FALSE(calendar.get("enabled").truthy()) << t;
    }
    EXPECT_GT(darkest, 0.98); // the screen goes black while the picture changes
    run(200);
    EXPECT_TRUE(calendar.get("enabled").truthy());
    run(100);
    EXPECT_EQ(scene.child("BLACK_SHEET"), nullptr);
}

TEST(BetweenScreensTest, TheRoosterCrowsAgainAfterItsPlaysAndItsRest) {
    // The third argument is added whole: 4000 more of it makes the delay 4000 longer.
    EXPECT_EQ(InterstitialScene::nextCrowDelay(2, 10, 1000), 3000);
    EXPECT_EQ(InterstitialScene::nextCrowDelay(2, 10, 5000), 7000);
}

TEST_F(BetweenScreens, TheSkyNeverHoldsMoreThanThirtyStars) {
    auto& sky = show<SceneFirework>(Record{{"class", "SceneFirework"}});
    // Counts every child that is not removed, whatever its kind, so it can match stars() only
    // while the scene has no other children.
    auto shown = [&] {
        int n = 0;
        for (const auto& child : sky.children())
            n += child->isRemoved() ? 0 : 1;
        return n;
    };
    int most = 0;
    for (int i = 0; i < 1500; ++i) {
        run(16);
        most = std::max(most, sky.stars());
        ASSERT_EQ(sky.stars(), shown()) << i; // a removed star is no longer counted
    }
    // Without this lower bound, a sky that stayed empty would pass the check on the maximum.
    EXPECT_GT(most, 10);
    EXPECT_LE(most, SceneFirework::kMostStars);
}

TEST_F(BetweenScreens, AnEmptyRocketTakesEveryDefault) {
    const Rocket rocket = Rocket::from(Record{});
    EXPECT_EQ(rocket.library, "PARTICLE_FIREWORK1");
    EXPECT_EQ(rocket.rocketDuration, 2000);
    EXPECT_EQ(rocket.blastDelay, 2000);
    EXPECT_EQ(rocket.initialSubDelay, 2000);
    EXPECT_EQ(rocket.subDelay, 20);
    EXPECT_DOUBLE_EQ(rocket.startMinX, 0);
    EXPECT_DOUBLE_EQ(rocket.startMaxX, 1024);
    EXPECT_DOUBLE_EQ(rocket.target.x, 512);
    EXPECT_DOUBLE_EQ(rocket.target.y, 384);
    EXPECT_DOUBLE_EQ(rocket.startOffset.y, -600);
    const Rocket quick = Rocket::from(Record{{"rocketDuration", 800}});
    EXPECT_EQ(quick.blastDelay, 800); // the delays follow the rocket's own time
}

} // namespace
} // namespace crumb
