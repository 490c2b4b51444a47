/*
 * Formats a number in fixed notation with std::to_chars, then copies the digits out with the
 * language's grouping and fraction signs. The sign is set aside first so that it does not upset
 * the grouping.
 */
#include "engine/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace crumb {

std::string numberText(double value, const NumberSymbols& symbols, int decimals) {
    decimals = std::clamp(decimals, 0, 9);
    if (!std::isfinite(value))
        return std::isnan(value) ? "?" : (value < 0 ? "-\u221E" : "\u221E");
    // to_chars alone would round the tie 2.5 to the even "2"; this gives 3.
    if (decimals == 0)
        value = std::round(value); // halves away from zero, as a player counts
    // Wide enough for the largest double in fixed notation with nine decimals.
    std::array<char, 330> buffer{};
    // At most a sign, 309 digits, a point and nine decimals are written, 320 characters, so the
    // buffer cannot run out.
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    std::string_view digits(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));

    const bool negative = digits.starts_with('-');
    if (negative)
        digits.remove_prefix(1);
    const std::size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : digits.substr(point + 1);

    std::string out;
    // Judged on the rounded digits: -0.001 at two decimals leaves "0.00" and loses its minus.
    if (negative && digits.find_first_not_of("0.") != std::string_view::npos)
        out += '-';
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // In "1234567" six digits remain at i = 1 and three at i = 4, giving "1,234,567".
        if (i > 0 && (whole.size() - i) % 3 == 0)
            out += symbols.grouping;
        out += whole[i];
    }
    if (!fraction.empty())
        out += symbols.fraction + std::string(fraction);
    return out;
}

} // namespace crumb
