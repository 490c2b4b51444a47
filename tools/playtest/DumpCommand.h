#pragma once

#include <filesystem>

#include "RigOptions.h"

namespace crumb::playtest {

/// `dump --file PATH`: runs one description file alone and prints {"result":…,"globals":…}.
int dumpDescriptionFile(const RigOptions& options, const std::filesystem::path& file);

} // namespace crumb::playtest
