/*
 * Runs start-up from a component list and checks what gets built, in which order and with which
 * settings, then checks how scenes change under a timed transition. The start-up tests write or
 * load script/Application, add their own builders where needed and call run(). The transition
 * tests describe scenes in a script and step time with frame() to either side of the moment of
 * change.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Scene.h"
#include "engine/Startup.h"

namespace crumb {
namespace {

struct StartupTest : ::testing::Test, EngineFixture {};

TEST_F(StartupTest, ComponentsAreBuiltInListOrderAndTheScriptsRunInTheirs) {
    write("script/Application.desc", R"(return {
        { name = "Log", priority = "warning" },
        { name = "ScriptRunner", files = { { file = "script/A" }, { file = "script/B" } } },
        { name = "GameWindow", width = 960 },
    })");
    // One script lies in the language folder and the other does not, yet the list names both in
    // the same way.
    write("English.lproj/script/A.desc", "order = 'A'");
    // Builds on the value that A sets, so "AB" comes out only if A ran first.
    write("script/B.desc", "order = order .. 'B'");
    Startup startup(engine);
    double width = 0;
    // Builders must be added before run(). This one receives the settings record from the list
    // entry, here with width 960.
    startup.add("GameWindow", [&](const Record& s) { width = s.get(Key("width")).asNumber(); });
    startup.run();
    EXPECT_EQ(startup.built(), (std::vector<std::string>{"Log", "ScriptRunner", "GameWindow"}));
    EXPECT_EQ(engine.env().global("order"), Value("AB"));
    EXPECT_EQ(width, 960);
    EXPECT_EQ(engine.log().priority(), Log::Level::Warning);
}

TEST_F(StartupTest, AnUnknownComponentStopsStartUpAndNamesIt) {
    write("script/Application.desc", "return { { name = \"Log\" }, { name = \"Teleporter\" } }");
    Startup startup(engine);
    try {
        startup.run();
        // Reached only if run() returns without throwing.
        FAIL() << "an unknown component must stop start-up";
    } catch (const ScriptError& e) {
        EXPECT_STREQ(e.what(), "script/Application: unknown component 'Teleporter'");
    }
}

TEST_F(StartupTest, TheRealComponentListNamesOnlyKnownComponents) {
    // Reads the real data folder instead of the fixture's files. The path is joined from adjacent
    // string literals, so the macro must be a literal too.
    Engine real(log, Environment::Options{CRUMBELLA_TEST_DATA "/../../data", "English", true});
    Startup startup(real);
    // Only the list itself: the scripts it runs are tested where they are written.
    startup.add("ScriptRunner", [](const Record&) {});
    // An empty builder still counts as built, so this component stays in the list checked below.
    startup.add("ResourceManager", [](const Record&) {});
    startup.run();
    // The count must change whenever the real list gains or loses a component.
    EXPECT_EQ(startup.built().size(), 24u);
    EXPECT_EQ(startup.built().front(), "Log");
    EXPECT_EQ(startup.built().back(), "CheatManager");
}

TEST_F(StartupTest, ScenesChangeBehindTheirTransitionAtItsMiddle) {
    write("script/Scenes.desc", R"(scenes = {
        first = { class = "Scene", name = "first" },
        second = { class = "Scene", name = "second" },
        fade = { class = "FadeBlackTransition", time = 400 },
    })");
    engine.env().dofile("script/Scenes");
    auto& scenes = engine.scenes();
    ASSERT_TRUE(scenes.show("first", "fade"));
    EXPECT_EQ(scenes.current()->name, "first") << "the first scene needs no transition";
    ASSERT_TRUE(scenes.show("second", "fade"));
    // The 400 ms fade has its middle at 200 ms. The frames end at 150 (old scene), 210 (new scene,
    // still fading) and 410 (over).
    engine.frame(150);
    EXPECT_EQ(scenes.current()->name, "first");
    engine.frame(60);
    EXPECT_EQ(scenes.current()->name, "second");
    EXPECT_TRUE(scenes.inTransition());
    engine.frame(200);
    EXPECT_FALSE(scenes.inTransition());
    // A scene name that is not described gives false instead of an exception.
    EXPECT_FALSE(scenes.show("third"));
}

TEST_F(StartupTest, TheClosingTransitionHoldsItsWordsBeforeTheScenesChange) {
    write("script/Scenes.desc", R"(scenes = {
        last = { class = "Scene" }, menu = { class = "Scene" },
        theEnd = { class = "EndGameTransition", time = 500, showTime = 8000, showDelay = 700,
                   sceneComponents = { { class = "GameNode", name = "LABEL_END" } } },
    })");
    engine.env().dofile("script/Scenes");
    auto& scenes = engine.scenes();
    scenes.show("last", "");
    scenes.show("menu", "theEnd");
    engine.frame(250 + 700 + 200); // covered, then the delay, then half of the words' fade
    EXPECT_EQ(scenes.current()->name, "last");
    // The total is now 9150 ms, past the delay and the 8000 ms show. The 300 ms that follow
    // outlast the 250 ms half in which the new scene is uncovered.
    engine.frame(8000);
    EXPECT_EQ(scenes.current()->name, "menu") << "the change comes when the show is over";
    engine.frame(300);
    EXPECT_FALSE(scenes.inTransition());
}

} // namespace
} // namespace crumb
