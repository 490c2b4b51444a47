#pragma once

#include <filesystem>
#include <string>

namespace CLI {
class App;
}

namespace crumb::playtest {

/// Exit status of every command.
enum Exit : int {
    ok = 0,
    contentAtFault = 1,
    inputUnreadable = 2, ///< with "file:line:column: message" on stderr
};

/// The options that every command takes.
struct RigOptions {
    std::filesystem::path data;
    std::string language = "English";
};

void addRigOptions(CLI::App& command, RigOptions& options);
/// The project's data folder: the one of the source tree this rig was built from, else "data" here.
std::filesystem::path defaultDataFolder();

} // namespace crumb::playtest
