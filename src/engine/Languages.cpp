/*
 * Finds an entry of the constant language table by folder name or by locale; both lookups ignore
 * case and return nothing when no entry fits.
 */
#include "engine/Languages.h"

#include <cctype>

namespace crumb {

namespace {

bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    // std::tolower is undefined for negative values, hence the casts to unsigned char.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::optional<Language> languageNamed(std::string_view name) {
    for (const auto& language : kLanguages)
        if (sameLetters(language.name, name))
            return language;
    return std::nullopt;
}

std::optional<Language> languageForLocale(std::string_view locale) {
    // Only the language part counts: a Brazilian tag for Portuguese is what we have, whatever the region.
    const auto end = locale.find_first_of("-_.@");
    // Without a separator `end` is npos and the whole string is the code: "sv" stays "sv",
    // "de_DE.UTF-8" gives "de".
    const std::string_view code = locale.substr(0, end);
    if (code.size() != 2)
        return std::nullopt;
    for (const auto& language : kLanguages)
        if (sameLetters(language.tag.substr(0, 2), code))
            return language;
    return std::nullopt;
}

} // namespace crumb
