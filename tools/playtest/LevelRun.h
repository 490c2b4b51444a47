#pragma once

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "CardPlay.h"
#include "Checksum.h"
#include "PlayCommand.h"
#include "Players.h"
#include "SourceUse.h"
#include "game/level/LevelProfile.h"

namespace crumb {
class CruLevel;
class Engine;
class GameScene;
} // namespace crumb

namespace crumb::playtest {

class HeadlessGame;
class RoomView;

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

/// A level played by pointer, frame by frame, and what is watched of it: the checksum of its course, the card
/// game, the screenshots, and at its end the line that `play` prints. Errors and missing resources are those that
/// came up since `since`.
class LevelWatch {
public:
    LevelWatch(HeadlessGame& headless, const PlayRequest& request, std::string levelName, RunStart since);
    ~LevelWatch();

    /// The level has been loaded into the scene (nullptr: it could not be).
    void start(GameScene& scene, CruLevel* level);
    /// One frame: the player's taps, the frame, and what is watched.
    void step();
    /// The level has finished, or the rig has given up on it.
    bool over() const;
    LevelRun result();
    Hands& hands() { return hands_; }

private:
    HeadlessGame& headless_;
    const PlayRequest& request_;
    std::string levelName_;
    RunStart since_;
    std::unique_ptr<Player> player_;
    Hands hands_;
    GameScene* scene_ = nullptr;
    CruLevel* level_ = nullptr;
    std::unique_ptr<RoomView> view_;
    Checksum sum_;
    CardGameWatch cardGame_;
    SourceUse sourceUse_;
    Millis now_ = 0, nextSample_ = 0, nextShot_ = 0;
    int shot_ = 0;
    std::chrono::steady_clock::time_point wallStart_;
};

/// Loads the level file into the scene for the player and plays it to its end (or until the rig gives up), as
/// `play` prints it.
LevelRun runLevel(HeadlessGame& headless, GameScene& scene, const PlayRequest& request, const std::string& levelFile,
                  const std::string& levelName, const LevelProfile& player);
/// Plays a level that the game has loaded into the scene itself (nullptr: it failed to load) to its end.
LevelRun playLevel(HeadlessGame& headless, GameScene& scene, const PlayRequest& request, CruLevel* level,
                   const std::string& levelName, const RunStart& since);

} // namespace crumb::playtest
