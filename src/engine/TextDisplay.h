#pragma once

#include <string>
#include <string_view>

namespace crumb {

/// Whether the bytes are well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates and
/// nothing beyond U+10FFFF.
bool isValidUtf8(std::string_view bytes);

/// Windows-1252 bytes as UTF-8. The five bytes that the code page leaves undefined become U+FFFD.
std::string utf8FromWindows1252(std::string_view bytes);

/// A text value as the player sees it. The touch wording is written as Windows-1252 bytes and everything else
/// as UTF-8, so a value that is not valid UTF-8 is read as Windows-1252; `&quot;` becomes a double quotation
/// mark. Line breaks and quotation marks are left as the reader gave them.
std::string displayText(std::string_view value);

} // namespace crumb
