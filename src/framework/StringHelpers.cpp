/*
 * Orders strings so that the numbers inside them count by value, and finds plain text in a string.
 * In each round naturalCompare takes one run of text and one run of digits off the front of both
 * strings, through cut, and the first pair that differs decides.
 */
#include "framework/StringHelpers.h"

#include <cctype>

namespace crumb {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Cuts the longest run of non-digits, then the longest run of digits, from the front.
void cut(std::string_view& s, std::string_view& text, std::string_view& digits) {
    std::size_t i = 0;
    while (i < s.size() && !isDigit(s[i]))
        ++i;
    std::size_t j = i;
    while (j < s.size() && isDigit(s[j]))
        ++j;
    text = s.substr(0, i);
    digits = s.substr(i, j - i);
    s.remove_prefix(j);
}

int compareDigits(std::string_view a, std::string_view b) {
    while (a.size() > 1 && a[0] == '0')
        a.remove_prefix(1);
    while (b.size() > 1 && b[0] == '0')
        b.remove_prefix(1);
    // With leading zeros gone the longer run is the larger number, so runs of any length compare
    // without overflow: "9" against "10" is settled by size, "12" against "10" by bytes.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace

int naturalCompare(std::string_view a, std::string_view b) {
    while (!a.empty() || !b.empty()) {
        std::string_view textA, digitsA, textB, digitsB;
        cut(a, textA, digitsA);
        cut(b, textB, digitsB);
        if (textA != textB)
            return textA < textB ? -1 : 1; // byte order; a prefix sorts first
        if (!digitsA.empty() && !digitsB.empty()) {
            if (int c = compareDigits(digitsA, digitsB))
                return c;
        } else if (digitsA.empty() != digitsB.empty()) {
            return digitsA.empty() ? -1 : 1;
        }
    }
    // Equal here does not mean the same bytes: "a01" and "a1" give 0.
    return 0;
}

std::optional<std::size_t> contains(std::string_view s, std::string_view text) {
    const std::size_t at = s.find(text);
    if (at == std::string_view::npos)
        return std::nullopt;
    return at + 1;
}

} // namespace crumb
