#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/NumberText.h"

namespace crumb {

class Environment;

/// The engine's text lookup on the global table `texts` (text id -> text), which the language's text files
/// fill at start-up. Every text comes out as the characters meant (see `displayText`), and numbers are written
/// with the language's own digit-grouping and fraction symbols.
class Texts {
public:
    explicit Texts(const Environment& env) : env_(env) {}

    /// The text of an id, or nothing when no file set one; ids are compared with their letter case.
    std::optional<std::string> getString(std::string_view id) const;
    /// The strings of an id that holds a list (the default high-score names); empty for any other id.
    std::vector<std::string> getList(std::string_view id) const;

    /// The language's `CTEXT_DIGIT_GROUPING_SYMBOL` and `CTEXT_FRACTION_SYMBOL`; without them, no grouping
    /// and a point.
    NumberSymbols numberSymbols() const;
    /// A number as the player reads it in the current language.
    std::string number(double value, int decimals = 0) const;

    /// The text of an id with its "%d" placeholders filled in order by whole numbers, written as `number`
    /// writes them; nothing for an id without a text. See `fillPlaceholders` for a miscount.
    std::optional<std::string> format(std::string_view id, std::initializer_list<double> numbers) const;
    /// A text with its placeholders filled in the same way.
    std::string fill(std::string_view text, std::span<const double> numbers) const;

private:
    const Environment& env_;
};

} // namespace crumb
