#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Pointer.h"
#include "engine/Startup.h"

namespace crumb {

/// The whole game on one engine: start-up from the component list with the game's own modules, then the first
/// scene. The same class runs in the window and in the test rig; only the devices differ.
class CampaignFlow;

class Game {
public:
    struct Options {
        std::filesystem::path data;
        std::string language = "English";
        std::uint64_t seed = 1;
    };

    Game(Log& log, Options options);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Engine& engine() { return engine_; }
    /// What building a component means for the platform (the window, the sound device): set before `start`.
    Startup& startup() { return startup_; }

    /// Runs the component list and shows the splash.
    void start();
    void frame(Millis dt) { engine_.frame(dt); }
    void render() { engine_.render(); }
    void pointer(const PointerEvent& event) { engine_.scenes().pointer(event); }
    /// The way through the campaign between the days; there once the game has started.
    CampaignFlow* flow() const { return flow_.get(); }

private:
    Engine engine_;
    Startup startup_;
    std::shared_ptr<CampaignFlow> flow_;
};

} // namespace crumb
