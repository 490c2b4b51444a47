#pragma once

#include <filesystem>
#include <string>

#include "RigOptions.h"

namespace crumb::playtest {

/// `dump --file PATH`: runs one description file alone and prints {"result":…,"globals":…}.
int dumpDescriptionFile(const RigOptions& options, const std::filesystem::path& file);

/// `dump --global NAME`: starts the game as it starts in its window and prints {"NAME":…}.
int dumpGlobal(const RigOptions& options, const std::string& name);

} // namespace crumb::playtest
