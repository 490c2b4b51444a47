#pragma once

#include <optional>
#include <string_view>

namespace crumb {

/// -1, 0 or 1: strings compared with their digit runs as numbers, so "shift1_2" comes before "shift1_10".
int naturalCompare(std::string_view a, std::string_view b);

inline bool naturalLess(std::string_view a, std::string_view b) {
    return naturalCompare(a, b) < 0;
}

} // namespace crumb
