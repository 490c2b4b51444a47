#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "RigOptions.h"
#include "engine/Millis.h"

namespace CLI {
class App;
}

namespace crumb::playtest {

struct PlayRequest {
    std::vector<std::string> levels;
    std::string player = "good";
    std::string difficulty = "normal";
    /// The campaign's fine-tuning within the difficulty, 0 (easiest) to 1; a new player starts in the middle.
    double fineTuning = 0.5;
    std::uint64_t seed = 1;
    int stepMs = 16;
    bool skipStory = false;
    std::filesystem::path shots;
    int shotEveryMs = 5000;
    std::string cards = "solve";
    /// "yes" or "no" to a guided tour; empty: as the player would.
    std::string tutorial;
    /// Which of the restaurant's upgrades a day is played with: "none", "earned" (what reaching every earlier
    /// day's target pays for) or "all".
    std::string upgrades = "none";
    /// When above 0, the shift is made to finish at this game time, whatever its timeline says.
    Millis finishAt = 0;
    /// The campaign from its start, or from where the save left it.
    bool campaign = false;
    /// Where the campaign is saved and resumed from; empty: a new profile that is not kept.
    std::filesystem::path saveDir;
    /// The most levels the campaign plays in this run; 0: until the end of the game.
    int mostLevels = 0;
};

CLI::App* addPlayCommand(CLI::App& app, RigOptions& options, PlayRequest& request);

/// `play LEVEL...`: plays each level by pointer as the player would and prints one line for each.
int play(const RigOptions& options, const PlayRequest& request);
/// `play --campaign`: the campaign's flow through the levels that exist, a line for each level and one at the end.
int playCampaign(const RigOptions& options, const PlayRequest& request);

} // namespace crumb::playtest
