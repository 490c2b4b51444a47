#pragma once

#include <string>

#include "RigOptions.h"

namespace CLI {
class App;
}

namespace crumb::playtest {

CLI::App* addBenchCommand(CLI::App& app, RigOptions& options, std::string& level);

/// `bench LEVEL`: plays the level in a real window of 1024 by 768 as the good player, as fast as it draws, and
/// prints what its frames cost.
int bench(const RigOptions& options, const std::string& level);

} // namespace crumb::playtest
