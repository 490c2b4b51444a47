#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/Pointer.h"
#include "engine/Startup.h"
#include "game/campaign/CampaignFlow.h"
#include "game/profile/Profiles.h"
#include "game/screens/CampaignScreens.h"

namespace crumb {

/// The whole game on one engine: start-up from the component list with the game's own modules, then the first
/// scene. The same class runs in the window and in the test rig; only the devices differ.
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

    /// Where the players' profile is kept, set before `start`; without a folder it lasts for the run alone.
    void keepProfilesIn(std::filesystem::path folder) { saveFolder_ = std::move(folder); }

    /// Runs the component list and shows the splash.
    void start();
    void frame(Millis dt) { engine_.frame(dt); }
    void render() { engine_.render(); }
    void pointer(const PointerEvent& event) { engine_.scenes().pointer(event); }
    void key(const KeyEvent& event) { engine_.scenes().key(event); }

    /// The players and the campaign's flow, there once start-up has built the player manager. Screens that have
    /// only the engine find the flow with `campaignOf`.
    Profiles* profiles() { return profiles_.get(); }
    CampaignFlow* campaign() { return flow_.get(); }
    /// The screens that the flow's stages show, found with `CampaignScreens::of` by the screens themselves.
    CampaignScreens* screens() { return screens_.get(); }

private:
    void openProfiles(const Record& settings);

    // The profile outlives the engine, whose levels hold on to the player's services.
    std::optional<std::filesystem::path> saveFolder_;
    std::unique_ptr<Profiles> profiles_;
    std::shared_ptr<CampaignFlow> flow_;
    std::shared_ptr<CampaignScreens> screens_;
    Engine engine_;
    Startup startup_;
};

/// The campaign's flow of the game that runs on this engine, or nullptr before start-up has made it.
CampaignFlow* campaignOf(Engine& engine);

} // namespace crumb
