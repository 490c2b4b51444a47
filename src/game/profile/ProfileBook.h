#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/JsonDocument.h"
#include "game/profile/PlayerProfile.h"

namespace crumb {

/// The game's settings, shared by every player.
struct Settings {
    double soundVolume = 1; ///< 0 (off) to 1
    double musicVolume = 1;
    bool fullScreen = false;
    bool showHints = true;
    bool operator==(const Settings&) const = default;
};

/// Everything the game keeps between runs: the settings, the players and who plays now.
struct ProfileBook {
    Settings settings;
    std::vector<PlayerProfile> players;
    int current = -1; ///< the player who plays now, or -1
};

/// What a saved book may hold: a number outside these is a sign of a damaged file.
struct BookLimits {
    int levels = 56;
    int trophies = 18;
    std::size_t players = 64;
};

/// The book as the saved file holds it, marked with the profile version of the game that wrote it.
JsonValue bookToJson(const ProfileBook& book, std::string_view version);
/// The book of a saved file, or nothing (and why) when the file holds something no game would write: a key
/// missing, a value of the wrong kind or out of range, an unfit or doubled player name.
std::optional<ProfileBook> bookFromJson(const JsonValue& json, const BookLimits& limits, std::string* why = nullptr);

} // namespace crumb
