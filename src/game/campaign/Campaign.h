#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace crumb {

class Environment;

/// The order of the levels: the global list `shifts` of level files. A level's number is its place in the list,
/// from 1.
class Campaign {
public:
    explicit Campaign(const Environment& env) : env_(env) {}

    std::size_t levelCount() const;
    /// The level file of a number, or nothing outside the list.
    std::optional<std::string> levelFile(std::size_t number) const;
    /// The number of the entry equal to the file name, or nothing.
    std::optional<std::size_t> levelIndexFromFileName(std::string_view fileName) const;
    /// The number of the level "shift<restaurant>_<shift>", or nothing when the list has none (restaurant 1 has no
    /// shift 0).
    std::optional<std::size_t> levelIndexFromShift(int restaurant, int shift) const;

private:
    const Environment& env_;
};

} // namespace crumb
