#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/Pointer.h"
#include "engine/Scene.h"
#include "framework/Function.h"
#include "game/GameClasses.h"
#include "game/level/CruLevel.h"

namespace crumb {

/// A level on a screen of its own, so that taps go where the pointer sends them, with things in its room that
/// count the taps they get.
struct PlayedLevel : ::testing::Test {
    PlayedLevel() {
        bindGameClasses(engine.classes());
        engine.env().setGlobal("scenes", Record::make({{"play", Record::make({{"class", "Scene"}})}}));
        engine.scenes().show("play", "");
        level = std::dynamic_pointer_cast<CruLevel>(engine.build(Record{{"class", "CruLevel"}}));
        engine.scenes().current()->addChild(level);
    }

    /// A thing of the room, which counts its taps in `taps`.
    Node& thing(const std::string& name, Rect box) {
        auto made = level->gameLayer().newChild(Record{{"class", "GameNode"},
                                                       {"name", name},
                                                       {"x", box.x},
                                                       {"y", box.y},
                                                       {"width", box.width},
                                                       {"height", box.height},
                                                       {"clickable", true}});
        made->set("onClick", Function::make(name, [this, name](Object*, Args) {
                      ++taps[name];
                      return Value(true);
                  }));
        return *made;
    }
    void tap(Point at) {
        engine.scenes().pointer(PointerEvent{PointerEvent::Phase::Down, at, true});
        engine.scenes().pointer(PointerEvent{PointerEvent::Phase::Up, at, true});
    }
    /// Taps the middle of a node.
    void tap(const Node& node) { tap(node.toWorld({node.width / 2, node.height / 2})); }
    void run(Millis ms, Millis dt = 16) {
        for (Millis t = 0; t < ms; t += dt)
            engine.frame(dt);
    }

    RecordingLog log;
    Engine engine{log, Environment::Options{".", "English", true}};
    std::shared_ptr<CruLevel> level;
    std::map<std::string, int> taps;
};

} // namespace crumb
