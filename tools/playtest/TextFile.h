#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace crumb::playtest {

/// The whole file, or nothing when it cannot be read; then `error` says why.
std::optional<std::string> readTextFile(const std::filesystem::path& file, std::string& error);

/// Reports an input that cannot be read the way every command does: "file:1:1: message".
void reportUnreadable(const std::filesystem::path& file, const std::string& message);

} // namespace crumb::playtest
