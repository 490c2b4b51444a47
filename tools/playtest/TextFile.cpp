/*
 * Reads whole files and reports unreadable ones in one fixed form.
 */
#include "TextFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace crumb::playtest {

std::optional<std::string> readTextFile(const std::filesystem::path& file, std::string& error) {
    std::error_code code;
    // This overload does not throw; a missing file gives false and fails at the open below, where
    // errno names the reason.
    if (std::filesystem::is_directory(file, code)) {
        error = "cannot read: is a folder";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = std::string("cannot read: ") + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on `text`, not on `in`, and so gives an empty string.
    if (in.bad()) {
        error = "cannot read: read error";
        return std::nullopt;
    }
    return text.str();
}

void reportUnreadable(const std::filesystem::path& file, const std::string& message) {
    std::cerr << file.string() << ":1:1: " << message << "\n";
}

} // namespace crumb::playtest
