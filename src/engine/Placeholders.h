#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace crumb {

/// The number of "%d" placeholders in a text, for checking texts against what their callers pass.
std::size_t countPlaceholders(std::string_view text);

/// Fills the "%d" placeholders of a text in order with the given words. A text from data is never handed to
/// printf: a placeholder without a word shows nothing (the player reads "Day " rather than a code), a word
/// without a placeholder is dropped, and every other per-cent sign shows as written.
std::string fillPlaceholders(std::string_view text, std::span<const std::string> words);

} // namespace crumb
