#pragma once

#include <filesystem>
#include <string>

#include "RigOptions.h"

namespace crumb::playtest {

struct SheetRequest {
    std::string name; ///< a resource section or an animation set
    std::filesystem::path out;
};

/// `sheet SECTION|SET --out FILE.png`, with the options of every command.
CLI::App* addSheetCommand(CLI::App& app, RigOptions& options, SheetRequest& request);
/// Draws the contact sheet without a window and writes it; prints one line: the sheet, the file, what was missing.
int drawSheet(const RigOptions& options, const SheetRequest& request);

} // namespace crumb::playtest
