#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace crumb {

/// Why a path given to `dofile` cannot be read: it is no plain path inside the data folder, or the file is
/// unfit to read.
class DataPathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A description file found under the data folder.
struct DataFile {
    std::filesystem::path path; ///< canonical: every link followed
    std::string name;           ///< relative to the data folder, as messages name the file
};

/// Finds the description file of a data path (".desc" implied), in the language's folder first and then in
/// the data folder itself. Gives nothing when neither has it. Raises DataPathError for an absolute path, a
/// ".." part, a backslash or NUL, and for a file that a link places outside the data folder.
std::optional<DataFile> findDataFile(const std::filesystem::path& root, std::string_view language,
                                     std::string_view path);

/// The whole text of a found file; raises DataPathError when it cannot be read or is too large.
std::string readDataFile(const DataFile& file);

} // namespace crumb
