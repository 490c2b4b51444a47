#pragma once

#include <string>

namespace crumb {

/// What a language writes between groups of three digits and before a fraction.
struct NumberSymbols {
    std::string grouping = ",";
    std::string fraction = ".";
};

/// A number as the player reads it: rounded to `decimals` places (0 to 9), its whole part in groups of three
/// digits. A value that rounds to zero has no minus sign; an infinity shows as "∞" and a value that is no
/// number as "?".
std::string numberText(double value, const NumberSymbols& symbols, int decimals = 0);

} // namespace crumb
