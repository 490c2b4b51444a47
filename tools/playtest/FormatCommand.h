#pragma once

#include <filesystem>
#include <vector>

#include "RigOptions.h"

namespace crumb::playtest {

/// `format FILE...`: rewrites each scene file in the fixed layout, in place, and prints
/// {"file":…,"changed":…} for each. A file that the layout would not read back as the same scenes is left alone.
int formatSceneFiles(const RigOptions& options, const std::vector<std::filesystem::path>& files);

} // namespace crumb::playtest
