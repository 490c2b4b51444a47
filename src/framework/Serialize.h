#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/Log.h"
#include "framework/Record.h"
#include "framework/Value.h"

namespace crumb {

/// Assignment lines that rebuild a value as the global `rootName`; the text is itself a description file.
///
/// A record is expanded into one line per field, each under its full path, or written compactly inside braces:
/// from level `allowSimpleTablesFrom` on (the root is level 1; a negative level counts as none), or as its
/// `serializeHints` say. The lines come in natural order of their paths; a record met twice is written once,
/// under the path that sorts first, and the other places refer to it by that path.
///
/// Without a value (nil) the global of that name is written; when there is none either, the log says so and
/// the text is empty. The text ends in `ending`; without one, in a line break, or in nothing for level 0.
std::string serialize(Log& log, const Record& globals, std::string_view rootName, const Value& value = {},
                      std::optional<int> allowSimpleTablesFrom = std::nullopt,
                      std::optional<std::string_view> ending = std::nullopt);

struct SerializedTable {
    std::string text;
    /// Why the file was not written; nothing when it was, or when no file was asked for.
    std::optional<std::string> error;
};

/// `serialize` with its default ending and one more line break, written to the file when one is named.
/// The file is replaced whole or not at all, and is left alone when there is nothing to write.
SerializedTable serializeTable(Log& log, const Record& globals, std::string_view rootName, const Value& value,
                               const std::filesystem::path& file = {},
                               std::optional<int> allowSimpleTablesFrom = std::nullopt);

} // namespace crumb
