#pragma once

#include <cstddef>

namespace crumb {

// Bounds that keep a broken or hostile description from exhausting the stack, memory or time.

/// The largest description file or text that is read at all.
inline constexpr std::size_t kMaxDescriptionBytes = std::size_t{16} << 20;
/// How deeply records, parentheses, operators and `if` blocks may nest.
inline constexpr int kMaxNesting = 200;
/// How many files may be loading at once, each from the one before.
inline constexpr std::size_t kMaxIncludeDepth = 16;
/// The bytes that `..` may build while one description runs.
inline constexpr std::size_t kMaxJoinedBytes = std::size_t{64} << 20;

} // namespace crumb
