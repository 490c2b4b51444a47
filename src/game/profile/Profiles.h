#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/profile/ProfileBook.h"
#include "game/profile/ProfileMessage.h"
#include "game/profile/ProfileStore.h"

namespace crumb {

/// The players and the settings, as the screens see them, kept in a store when the game has one (else only for
/// the run). Every change that is worth keeping is saved at once by the operation that makes it; what fails to
/// save, or what was wrong with the saved game, waits in `messages` for a screen to show.
class Profiles {
public:
    /// A book kept in the folder (`nullopt`: kept for this run only).
    Profiles(std::optional<std::filesystem::path> folder, std::string version, BookLimits limits = {});

    const std::vector<PlayerProfile>& players() const { return book_.players; }
    /// The player who plays now, or nullptr before one is chosen.
    PlayerProfile* current();
    const PlayerProfile* current() const;
    int currentIndex() const { return book_.current; }

    /// Why a name is refused: nothing when it is taken.
    std::optional<ProfileMessage> refuseName(std::string_view name) const;
    /// Adds a player with the name (cleaned, see `cleanPlayerName`) and the difficulty (0 to 2) and makes them
    /// the one who plays. An empty name, or one that a player has, is refused with the message to show.
    std::optional<ProfileMessage> addPlayer(std::string_view typedName, int difficulty,
                                            const std::function<bool(std::string_view)>& fits = {});
    bool choosePlayer(int index);
    bool removePlayer(int index);

    const Settings& settings() const { return book_.settings; }
    void setSettings(const Settings& settings);
    /// The same without saving: settings that hold until the player changes them (a new game's defaults).
    void presetSettings(const Settings& settings);

    /// Writes the book now; false when it could not (a message then says so).
    bool save();
    /// Messages for the player, oldest first, taken away as they are read.
    std::vector<ProfileMessage> takeMessages();
    const std::vector<ProfileMessage>& messages() const { return messages_; }

    /// Whether the game's progress is kept at all: false for a second copy of the game or a folder that cannot
    /// be written (saving then fails with a message), and for a book without a folder.
    bool keeps() const { return store_ && store_->writable(); }

private:
    std::unique_ptr<ProfileStore> store_;
    ProfileBook book_;
    std::vector<ProfileMessage> messages_;
};

} // namespace crumb
