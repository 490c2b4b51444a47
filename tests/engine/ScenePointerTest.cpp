#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Button.h"
#include "engine/Scene.h"
#include "framework/Classes.h"
#include "framework/Function.h"

namespace crumb {
namespace {

/// A scene that takes the pointer events left of x 300 before its nodes see them, and notes them all.
struct TakingScene : Scene {
    bool onPointer(const PointerEvent& event) override {
        seen.push_back(event.phase);
        return event.at.x < 300;
    }
    std::vector<PointerEvent::Phase> seen;
};

TEST(ScenePointerTest, TheSceneSeesEveryPointerEventFirstAndWhatItTakesGoesNoFurther) {
    EngineFixture f;
    f.engine.classes().derive<TakingScene>("TakingScene", "Scene");
    f.write("script/Scenes.desc", R"(scenes = { menu = { class = "TakingScene", sceneComponents = {
        { class = "Button", name = "LEFT", x = 100, y = 100, width = 100, height = 50 },
        { class = "Button", name = "RIGHT", x = 400, y = 100, width = 100, height = 50 },
    } } })");
    f.engine.env().dofile("script/Scenes");
    f.engine.scenes().show("menu", "");
    auto& scene = dynamic_cast<TakingScene&>(*f.engine.scenes().current());
    std::vector<std::string> clicks;
    for (const char* name : {"LEFT", "RIGHT"})
        scene.getChild(name)->set("onClick", Function::make(name, [&clicks, name](Object*, Args) {
                                      clicks.push_back(name);
                                      return Value(true);
                                  }));
    auto send = [&](PointerEvent::Phase phase, Point at) { f.engine.scenes().pointer({phase, at, true}); };
    using P = PointerEvent::Phase;
    send(P::Down, {150, 120});
    send(P::Move, {160, 120});
    send(P::Up, {150, 120});
    EXPECT_TRUE(clicks.empty()) << "taken by the scene: the button never saw the press";
    EXPECT_EQ(scene.seen, (std::vector<P>{P::Down, P::Move, P::Up}));
    // A press the scene leaves alone; the release lands where the scene takes it, and still lets go of the button.
    send(P::Down, {450, 120});
    EXPECT_TRUE(dynamic_cast<Button*>(scene.getChild("RIGHT"))->pressed());
    send(P::Up, {150, 120});
    EXPECT_FALSE(dynamic_cast<Button*>(scene.getChild("RIGHT"))->pressed());
    EXPECT_TRUE(clicks.empty()) << "released off the button";
    send(P::Down, {450, 120});
    send(P::Up, {450, 120});
    EXPECT_EQ(clicks, std::vector<std::string>{"RIGHT"});
}

} // namespace
} // namespace crumb
