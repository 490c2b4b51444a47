#pragma once

#include <filesystem>
#include <string>

#include "RigOptions.h"

namespace crumb::playtest {

/// `dump --file PATH`: runs one description file alone and prints {"result":…,"globals":…}.
int dumpDescriptionFile(const RigOptions& options, const std::filesystem::path& file);

/// `dump --global NAME`: starts the game as it starts in its window and prints {"NAME":…}.
int dumpGlobal(const RigOptions& options, const std::string& name);

/// `dump LEVEL`: {"levelDesc":…,"animationsDesc":…} after the level's file has run, over the start-up's defaults.
int dumpLevel(const RigOptions& options, const std::string& level);

} // namespace crumb::playtest
