#pragma once

#include "RigOptions.h"

namespace CLI {
class App;
}

namespace crumb::playtest {

/// `lint`: starts the game in every language without a window and checks its content; one JSON line for each
/// fault, exit 1 when there is any.
CLI::App* addLintCommand(CLI::App& app, RigOptions& options);
int lint(const RigOptions& options);

} // namespace crumb::playtest
