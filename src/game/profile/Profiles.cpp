/*
 * Holds the book in memory, changes it for the screens and passes it to the store. Changes to
 * players are made in book_ first and then saved, so true from choosePlayer or removePlayer means
 * that the index was valid, not that the disk was reached; a failed write shows up in messages_.
 * Adding or removing a player can invalidate pointers got from current().
 */
#include "game/profile/Profiles.h"

#include <algorithm>

#include "game/profile/PlayerName.h"

namespace crumb {

Profiles::Profiles(std::optional<std::filesystem::path> folder, std::string version, BookLimits limits) {
    // Without a folder store_ stays null, and the book keeps its defaults.
    if (folder) {
        store_ = std::make_unique<ProfileStore>(std::move(*folder), std::move(version));
        book_ = store_->load(limits, messages_);
    }
}

PlayerProfile* Profiles::current() {
    return book_.current >= 0 && book_.current < static_cast<int>(book_.players.size())
               ? &book_.players[static_cast<std::size_t>(book_.current)]
               : nullptr;
}

const PlayerProfile* Profiles::current() const {
    return const_cast<Profiles*>(this)->current();
}

std::optional<ProfileMessage> Profiles::refuseName(std::string_view name) const {
    if (name.empty())
        return ProfileMessage{"CTEXT_PLAYER_SELECT", "CTEXT_ENTER_NAME", "an empty name"};
    for (const PlayerProfile& p : book_.players)
        if (sameName(p.name, name))
            return ProfileMessage{"CTEXT_PLAYER_EXISTS_HEADER", "CTEXT_PLAYER_EXISTS", "the name is taken"};
    return std::nullopt;
}

std::optional<ProfileMessage> Profiles::addPlayer(std::string_view typedName, int difficulty,
                                                  const std::function<bool(std::string_view)>& fits) {
    // Cleaning comes first so that the check sees the name that would be stored; a name that
    // cleans down to nothing is refused as empty.
    const std::string name = cleanPlayerName(typedName, kLongestName, fits);
    if (auto refused = refuseName(name))
        return refused;
    PlayerProfile player;
    player.name = name;
    player.difficulty = std::clamp(difficulty, 0, PlayerProfile::kDifficulties - 1);
    book_.players.push_back(std::move(player));
    book_.current = static_cast<int>(book_.players.size()) - 1;
    save();
    return std::nullopt;
}

bool Profiles::choosePlayer(int index) {
    if (index < 0 || index >= static_cast<int>(book_.players.size()))
        return false;
    book_.current = index;
    save();
    return true;
}

bool Profiles::removePlayer(int index) {
    if (index < 0 || index >= static_cast<int>(book_.players.size()))
        return false;
    book_.players.erase(book_.players.begin() + index);
    // Later players move down one place. With current at 3, removing 1 makes it 2, removing 3
    // makes it -1 and removing 4 leaves it.
    if (book_.current == index)
        book_.current = -1;
    else if (book_.current > index)
        --book_.current;
    save();
    return true;
}

void Profiles::setSettings(const Settings& settings) {
    presetSettings(settings);
    save();
}

// A volume of 1.5 becomes 1 and -0.2 becomes 0; NaN also becomes 0, because it fails both
// comparisons.
void Profiles::presetSettings(const Settings& settings) {
    // A volume out of range (or no number) would make the saved file unreadable.
    auto fraction = [](double v) { return v >= 0 && v <= 1 ? v : v > 1 ? 1.0 : 0.0; };
    book_.settings = settings;
    book_.settings.soundVolume = fraction(settings.soundVolume);
    book_.settings.musicVolume = fraction(settings.musicVolume);
}

bool Profiles::save() {
    // Without a store this is false and adds no message.
    return store_ && store_->save(book_, messages_);
}

std::vector<ProfileMessage> Profiles::takeMessages() {
    return std::exchange(messages_, {});
}

} // namespace crumb
