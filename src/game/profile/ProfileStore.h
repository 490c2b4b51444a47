#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/profile/ProfileBook.h"
#include "game/profile/ProfileMessage.h"

namespace crumb {

/// The saved game in a folder of its own (the platform's preference folder). The book is one JSON file; a save
/// goes to a new file that is synced, the saved file becomes the last good copy and the new one takes its place,
/// so that a save cut off at any moment loses at most itself. A file that cannot be read as a book (cut off,
/// garbage, of a newer version, with values out of range) is set aside under a name of its own, never written
/// over, and the last good copy is used.
///
/// Only one copy of the game writes to a folder: the first takes a lock that lasts as long as it runs. A second
/// copy reads the saved game, plays, and never writes.
class ProfileStore {
public:
    /// Opens the folder, making it when it is missing, and takes its lock. `version` is the profile version of
    /// this game ("11.1"): a file of a higher version was written by a newer game.
    ProfileStore(std::filesystem::path folder, std::string version);
    ~ProfileStore();
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    /// False when this copy of the game may not or cannot write (another copy holds the folder, or the folder
    /// cannot be made or written).
    bool writable() const { return lock_ >= 0; }
    /// True when another running copy of the game holds the folder.
    bool heldByAnother() const { return heldByAnother_; }

    /// The newest good book: the saved file, else the last good copy, else a new book. Says in the messages what
    /// the player is to be told.
    ProfileBook load(const BookLimits& limits, std::vector<ProfileMessage>& messages);
    /// Writes the book. On failure the saved game stays as it was, and a message says so (once, until a save
    /// works again). A copy of the game that may not write answers false and says nothing more.
    bool save(const ProfileBook& book, std::vector<ProfileMessage>& messages);

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path savedFile() const { return folder_ / "profile.json"; }
    std::filesystem::path lastGoodCopy() const { return folder_ / "profile.json.bak"; }

private:
    enum class Verdict { Good, Missing, Damaged, Newer };
    Verdict read(const std::filesystem::path& file, const BookLimits& limits, ProfileBook& book, std::string& why);
    void setAside(const std::filesystem::path& file, const char* kind, std::string& detail);

    std::filesystem::path folder_;
    std::string version_;
    int lock_ = -1;
    bool heldByAnother_ = false;
    bool failing_ = false;
    std::string whyNotWritable_;
};

/// Whether the dotted version `a` ("11.2") is higher than `b` ("11.1"); nothing when either is no such version.
std::optional<bool> isNewerVersion(std::string_view a, std::string_view b);

} // namespace crumb
