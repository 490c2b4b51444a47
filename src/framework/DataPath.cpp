/*
 * A path from a description passes two gates before a file is read. `checkPlain` judges its text
 * alone; `lookIn` then resolves links on disk and compares the result with the resolved data
 * folder. `findDataFile` tries the candidates in order, and `readDataFile` loads the winner under
 * a size limit. A missing file gives an empty result, while a refused path raises `DataPathError`.
 */
#include "framework/DataPath.h"

#include <algorithm>
#include <fstream>

#include "framework/DescriptionLimits.h"

namespace crumb {

namespace fs = std::filesystem;

namespace {

void checkPlain(std::string_view path) {
    if (path.empty())
        throw DataPathError("the path is empty");
    if (path.find('\0') != std::string_view::npos)
        throw DataPathError("the path holds a NUL byte");
    if (path.find('\\') != std::string_view::npos)
        throw DataPathError("the path holds a backslash; separate folders with '/'");
    if (path.front() == '/')
        throw DataPathError("the path is absolute; give it relative to the data folder");
    std::size_t start = 0;
    // Whole parts are compared, so "a/../b" is refused while "a..b" passes. The `<=` lets the last
    // part, even an empty one, be seen before the loop ends.
    while (start <= path.size()) {
        std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..")
            throw DataPathError("the path holds '..'; give it relative to the data folder");
        start = end + 1;
    }
}

bool inside(const fs::path& root, const fs::path& file) {
    // Compares part by part, not by characters, so "/database" does not count as inside "/data".
    auto [r, f] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    return r == root.end();
}

// The canonical file at `relative` under the data folder, or nothing when no regular file is there.
std::optional<fs::path> lookIn(const fs::path& root, const fs::path& canonicalRoot, const std::string& relative) {
    std::error_code ec;
    // `canonical` follows links and fails when nothing is there; the containment test below needs
    // that resolved path.
    fs::path file = fs::canonical(root / relative, ec);
    if (ec)
        return std::nullopt;
    if (!inside(canonicalRoot, file))
        throw DataPathError("a link takes '" + relative + "' outside the data folder");
    if (!fs::is_regular_file(file, ec))
        return std::nullopt;
    return file;
}

} // namespace

std::optional<DataFile> findDataFile(const fs::path& root, std::string_view language, std::string_view path) {
    checkPlain(path);
    std::string relative(path);
    if (!relative.ends_with(".desc"))
        relative += ".desc";
    std::error_code ec;
    fs::path canonicalRoot = fs::canonical(root, ec);
    if (ec)
        return std::nullopt;
    // For language "en" and path "menu" this tries "en.lproj/menu.desc", then "menu.desc".
    for (std::string name : {std::string(language) + ".lproj/" + relative, relative}) {
        if (auto file = lookIn(root, canonicalRoot, name))
            return DataFile{*file, name};
    }
    return std::nullopt;
}

std::string readDataFile(const DataFile& file) {
    std::error_code ec;
    auto size = fs::file_size(file.path, ec);
    if (ec)
        throw DataPathError("cannot read '" + file.name + "': " + ec.message());
    // Checked before the buffer is allocated. The shift by 20 turns bytes into MiB for the
    // message.
    if (size > kMaxDescriptionBytes)
        throw DataPathError("'" + file.name + "' is too large: " + std::to_string(size) + " bytes, at most " +
                            std::to_string(kMaxDescriptionBytes >> 20) + " MiB");
    std::ifstream in(file.path, std::ios::binary);
    if (!in)
        throw DataPathError("cannot open '" + file.name + "'");
    std::string text(static_cast<std::size_t>(size), '\0');
    // A file that grows while it is read is cut at the size it had, so the bound holds.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file that shrank since its size was taken gives fewer bytes, so the unread tail is cut
    // off.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

} // namespace crumb
