/*
 * Binds the shared command-line options straight to the caller's RigOptions, which must therefore
 * outlive the parsing, and finds a data folder to fall back on.
 */
#include "RigOptions.h"

#include <CLI/CLI.hpp>

namespace crumb::playtest {

void addRigOptions(CLI::App& command, RigOptions& options) {
    command.add_option("--data", options.data, "the data folder (default: the project's data/)");
    command.add_option("--language", options.language, "the language whose folder is looked in first")
        ->capture_default_str();
}

std::filesystem::path defaultDataFolder() {
    const std::filesystem::path built = CRUMBELLA_SOURCE_DATA;
    if (std::filesystem::is_directory(built))
        return built;
    // Unlike the built path, this one is returned without a check that it exists.
    return std::filesystem::current_path() / "data";
}

} // namespace crumb::playtest
