/*
 * Writes the text to a temporary file and renames it over the target only once writing, flushing
 * and closing have all succeeded.
 */
#include "framework/ReplaceFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace crumb {

std::optional<std::string> replaceFile(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::path temporary = file;
    // Extends the file name itself, so the temporary lies in the same directory and the rename
    // need not cross file systems.
    temporary += ".tmp";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out)
        return temporary.string() + ": cannot open: " + std::strerror(errno);
    // The first failure is the one worth reporting; a short write may leave errno unset.
    int error = 0;
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size())
        error = errno ? errno : EIO;
    if (std::fflush(out) != 0 && !error)
        error = errno;
    // The close comes first in the condition so that it runs even after an earlier error and the
    // stream is released.
    if (std::fclose(out) != 0 && !error)
        error = errno;
    if (error) {
        std::remove(temporary.c_str());
        return temporary.string() + ": cannot write: " + std::strerror(error);
    }
    std::error_code code;
    std::filesystem::rename(temporary, file, code);
    if (code) {
        std::remove(temporary.c_str());
        return file.string() + ": cannot replace: " + code.message();
    }
    return std::nullopt;
}

} // namespace crumb
