#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace crumb {

/// True when the string begins with the prefix (always for an empty prefix).
inline bool startsWith(std::string_view s, std::string_view prefix) {
    return s.starts_with(prefix);
}

/// True when the string ends with the suffix (always for an empty suffix).
inline bool endsWith(std::string_view s, std::string_view suffix) {
    return s.ends_with(suffix);
}

/// The position, counted from 1, of the first place where the plain text occurs in the string; nothing
/// when it does not. An empty text occurs at 1.
std::optional<std::size_t> contains(std::string_view s, std::string_view text);

/// -1, 0 or 1: strings compared with their digit runs as numbers, so "shift1_2" comes before "shift1_10".
int naturalCompare(std::string_view a, std::string_view b);

inline bool naturalLess(std::string_view a, std::string_view b) {
    return naturalCompare(a, b) < 0;
}

} // namespace crumb
