#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "RigOptions.h"

namespace CLI {
class App;
}

namespace crumb::playtest {

struct PlayRequest {
    std::vector<std::string> levels;
    std::string player = "good";
    std::string difficulty = "normal";
    std::uint64_t seed = 1;
    int stepMs = 16;
    bool skipStory = false;
    std::filesystem::path shots;
    int shotEveryMs = 5000;
    bool campaign = false;
    /// For the campaign: a level played in place of each day whose file is not there yet.
    std::string standIn;
    /// For the campaign: the run ends after this many days (0: at the game's end).
    int days = 0;
};

CLI::App* addPlayCommand(CLI::App& app, RigOptions& options, PlayRequest& request);

/// `play LEVEL...`: plays each level by pointer as the player would and prints one line for each.
int play(const RigOptions& options, const PlayRequest& request);

} // namespace crumb::playtest
