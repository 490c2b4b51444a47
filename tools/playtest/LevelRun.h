#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "PlayCommand.h"
#include "game/level/LevelProfile.h"

namespace crumb {
class CruLevel;
class GameScene;
} // namespace crumb

namespace crumb::playtest {

class HeadlessGame;

/// One level played by one kind of player on a game that has started, in its game scene.
struct LevelRun {
    CruLevel* level = nullptr;
    nlohmann::ordered_json line;
    /// Unfinished, with errors, or with something missing.
    bool bad = false;
};

/// Loads the level file into the scene for the player and plays it to its end (or until the rig gives up), as
/// `play` prints it. Errors and missing resources are those that came up during this level.
LevelRun runLevel(HeadlessGame& headless, GameScene& scene, const PlayRequest& request, const std::string& levelFile,
                  const std::string& levelName, const LevelProfile& player);

} // namespace crumb::playtest
