#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace crumb {

/// The most characters a player's name keeps: what the welcome line of the main menu has room for.
inline constexpr std::size_t kLongestName = 20;

/// A name as the player typed it, made fit to keep and show: white space at the ends and control characters
/// go, a byte that is no UTF-8 goes, and a long name is cut after whole characters (a letter with its accents, an
/// emoji with its joiners and modifiers) until it has at most `longest` of them and, when `fits` is given, until
/// `fits` accepts it. Anything else is kept as it is: a name is only ever shown and stored inside the profile,
/// never used as a path.
std::string cleanPlayerName(std::string_view typed, std::size_t longest = kLongestName,
                            const std::function<bool(std::string_view)>& fits = {});

/// Whether two names are one for the player: the same once ASCII letters are folded to one case.
bool sameName(std::string_view a, std::string_view b);

} // namespace crumb
