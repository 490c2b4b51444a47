#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace crumb {

/// One of the game's languages: its folder name (without ".lproj") and its locale tag.
struct Language {
    std::string_view name;
    std::string_view tag;
};

inline constexpr std::array<Language, 8> kLanguages{{
    {"Dutch", "nl-NL"},
    {"English", "en-US"},
    {"French", "fr-FR"},
    {"German", "de-DE"},
    {"Italian", "it-IT"},
    {"Portuguese", "pt-BR"},
    {"Spanish", "es-ES"},
    {"Swedish", "sv-SE"},
}};

/// The language of that folder name, compared without regard to case ("german" is German).
std::optional<Language> languageNamed(std::string_view name);
/// The language that a device locale ("de_DE.UTF-8", "pt-BR", "sv") asks for, if the game has it.
std::optional<Language> languageForLocale(std::string_view locale);

} // namespace crumb
