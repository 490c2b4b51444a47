#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "PlayCommand.h"
#include "game/level/LevelProfile.h"

namespace crumb {
class CruLevel;
class Engine;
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

/// What had gone wrong before a level: its run reports only what comes after.
struct RunStart {
    std::size_t errors = 0;
    std::set<std::string> missing;
    static RunStart now(Engine& engine);
};

/// Loads the level file into the scene for the player and plays it to its end (or until the rig gives up), as
/// `play` prints it. Errors and missing resources are those that came up during this level.
LevelRun runLevel(HeadlessGame& headless, GameScene& scene, const PlayRequest& request, const std::string& levelFile,
                  const std::string& levelName, const LevelProfile& player);
/// Plays a level that the game has loaded into the scene itself (nullptr: it failed to load) to its end.
LevelRun playLevel(HeadlessGame& headless, GameScene& scene, const PlayRequest& request, CruLevel* level,
                   const std::string& levelName, const RunStart& since);

} // namespace crumb::playtest
