#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace crumb {

/// Writes the text to the file without ever leaving it half written: the text goes to a temporary file beside
/// it, which then takes the file's place. Gives nothing on success, else why it failed; on failure the old
/// file, when there was one, is still whole.
std::optional<std::string> replaceFile(const std::filesystem::path& file, std::string_view text);

} // namespace crumb
