/*
 * Prepares raw text bytes for display, settling first the encoding and then the quotation mark
 * entity. displayText asks isValidUtf8 about the whole value and sends it through
 * utf8FromWindows1252 if the answer is no, so a single invalid byte changes how all the others are
 * read. The functions share no state and return new strings.
 */
#include "engine/TextDisplay.h"

#include <array>
#include <cstdint>

namespace crumb {

namespace {

// Bytes 128 to 159 of Windows-1252; 0 marks the five that the code page does not define.
constexpr std::array<char32_t, 32> kHighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Writes at most three bytes, so c must not exceed 0xFFFF; the Windows-1252 characters all fit.
// 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

} // namespace

bool isValidUtf8(std::string_view bytes) {
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n;) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        // The smallest code point that needs this length. C0 AF decodes to 0x2F, which is below
        // 0x80, and is refused as overlong.
        char32_t c = 0, least = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            length = 2, c = b & 0x1F, least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3, c = b & 0x0F, least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4, c = b & 0x07, least = 0x10000;
        } else {
            // A continuation byte in leading position, or a byte from 0xF8 up.
            return false;
        }
        // The sequence is cut off by the end of the text; the check also keeps the loop below
        // within bounds.
        if (n - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (!isContinuation(next))
                return false;
            c = (c << 6) | (next & 0x3F);
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::string utf8FromWindows1252(std::string_view bytes) {
    std::string out;
    // A first estimate only: bytes from 128 up grow to two or three, and the string grows further
    // if needed.
    out.reserve(bytes.size() + bytes.size() / 2);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out += ch;
        else if (b < 0xA0)
            appendUtf8(out, kHighControls[b - 0x80] ? kHighControls[b - 0x80] : char32_t{0xFFFD});
        else
            appendUtf8(out, b); // 160 to 255 are the Latin-1 characters of the same number
    }
    return out;
}

std::string displayText(std::string_view value) {
    const std::string text = isValidUtf8(value) ? std::string(value) : utf8FromWindows1252(value);
    constexpr std::string_view entity = "&quot;";
    std::string out;
    out.reserve(text.size());
    // A view into text, which must therefore stay unchanged until the loop is done.
    const std::string_view rest(text);
    std::size_t from = 0;
    // The search goes on behind each entity in the source, so written output is not scanned again.
    // In a&quot;b the match is at 1, and copying resumes at 7.
    for (std::size_t at = rest.find(entity); at != std::string_view::npos; at = rest.find(entity, from)) {
        out.append(rest.substr(from, at - from));
        out += '"';
        from = at + entity.size();
    }
    out.append(rest.substr(from));
    return out;
}

} // namespace crumb
