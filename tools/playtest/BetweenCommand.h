#pragma once

#include <filesystem>

#include "RigOptions.h"

namespace CLI {
class App;
}

namespace crumb::playtest {

struct BetweenRequest {
    std::filesystem::path out;
};

CLI::App* addBetweenCommand(CLI::App& app, RigOptions& options, BetweenRequest& request);

/// `between --out DIR`: a picture of each screen between the days and of each banner of a day, with a few days
/// played, an upgrade bought and trophies won, so that they show what a player would see.
int between(const RigOptions& options, const BetweenRequest& request);

} // namespace crumb::playtest
