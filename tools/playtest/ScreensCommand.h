#pragma once

#include <filesystem>

#include "RigOptions.h"

namespace CLI {
class App;
}

namespace crumb::playtest {

CLI::App* addScreensCommand(CLI::App& app, RigOptions& options, std::filesystem::path& out);

/// `screens --out DIR`: goes through every screen and dialog by pointer, from the splash into a day and back to
/// the main menu, and takes a picture of each. One line for each picture, and one for the whole walk.
int screens(const RigOptions& options, const std::filesystem::path& out);

} // namespace crumb::playtest
