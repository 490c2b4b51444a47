/*
 * Turns typed bytes into a name that can be kept, and compares two names. The text is decoded into
 * code points, control characters are dropped and blank ends trimmed; what remains is grouped into
 * visible characters, so that shortening never splits an accent or a joined emoji. Each code point
 * carries its original bytes, so the name is put together without encoding anything again.
 */
#include "game/profile/PlayerName.h"

#include <cstdint>
#include <vector>

namespace crumb {

namespace {

struct CodePoint {
    std::uint32_t value;
    // A view into the decoded text, which must outlive the code point.
    std::string_view bytes;
};

/// The code points of the text; a byte that starts no valid sequence is left out.
std::vector<CodePoint> decode(std::string_view s) {
    std::vector<CodePoint> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        // 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4 lie past the last
        // code point, so they get length 0.
        std::size_t length = lead < 0x80                    ? 1
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
        std::uint32_t cp = length == 1 ? lead : length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
        bool ok = length > 0 && i + length <= s.size();
        for (std::size_t k = 1; ok && k < length; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            ok = (c & 0xC0) == 0x80;
            // For the bytes C3 A9 the lead leaves 3, and 3 << 6 | 0x29 gives 0xE9.
            cp = (cp << 6) | (c & 0x3Fu);
        }
        // Overlong forms and surrogates pass the bit pattern test but are not valid UTF-8.
        ok = ok && !(length == 3 && cp < 0x800) && !(length == 4 && cp < 0x10000) && !(cp >= 0xD800 && cp <= 0xDFFF) &&
             cp <= 0x10FFFF;
        if (!ok) {
            // Skips one byte, not the whole claimed length: in E2 41 the E2 goes but the letter A
            // stays.
            ++i;
            continue;
        }
        out.push_back({cp, s.substr(i, length)});
        i += length;
    }
    return out;
}

// Includes line separators and the marks that switch text direction. The joiner 0x200D is not
// among them, or joined emoji would fall apart.
bool isControl(std::uint32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029 || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2066 && cp <= 0x2069);
}

bool isBlank(std::uint32_t cp) {
    return cp == ' ' || cp == 0xA0 || cp == 0x3000 || (cp >= 0x2000 && cp <= 0x200B);
}

/// Marks that belong to the character before them: accents, variation selectors, skin tones, tags, the
/// enclosing keycap.
bool extendsPrevious(std::uint32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) || (cp >= 0x1DC0 && cp <= 0x1DFF) ||
           (cp >= 0x20D0 && cp <= 0x20FF) || (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
           (cp >= 0xE0020 && cp <= 0xE007F) || (cp >= 0xE0100 && cp <= 0xE01EF) || cp == 0x200D;
}

constexpr std::uint32_t kJoiner = 0x200D;

} // namespace

std::string cleanPlayerName(std::string_view typed, std::size_t longest,
                            const std::function<bool(std::string_view)>& fits) {
    std::vector<CodePoint> points;
    for (const CodePoint& p : decode(typed))
        if (!isControl(p.value))
            points.push_back(p);
    std::size_t begin = 0, end = points.size();
    while (begin < end && isBlank(points[begin].value))
        ++begin;
    while (end > begin && isBlank(points[end - 1].value))
        --end;

    // Characters: a code point with the marks after it; a joiner also takes the code point after it.
    std::vector<std::string> characters;
    for (std::size_t i = begin; i < end; ++i) {
        // Woman, joiner, laptop become one character: the joiner extends the woman, and the laptop
        // follows a joiner. A mark with nothing before it starts a character of its own.
        const bool joined = i > begin && points[i - 1].value == kJoiner;
        if (characters.empty() || !(extendsPrevious(points[i].value) || joined))
            characters.emplace_back();
        characters.back() += points[i].bytes;
    }
    if (characters.size() > longest)
        characters.resize(longest);
    // Each round drops one more character until the name fits. With a limit of 4, "Ann Lee" is cut
    // to "Ann " and then to "Ann". An empty name is returned without asking `fits`.
    for (;;) {
        std::string name;
        for (const auto& c : characters)
            name += c;
        // A cut may leave blanks at the end.
        while (!characters.empty() && name.ends_with(' ')) {
            characters.pop_back();
            name.clear();
            for (const auto& c : characters)
                name += c;
        }
        if (characters.empty() || !fits || fits(name))
            return name;
        characters.pop_back();
    }
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    // Folding keeps the byte count, so the size test above holds; bytes outside ASCII must match
    // exactly.
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i]))
            return false;
    return true;
}

} // namespace crumb
