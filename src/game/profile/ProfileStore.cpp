/*
 * Keeps the book as JSON in one folder that a file lock reserves for a single writer. The
 * constructor takes the lock, and the open descriptor in lock_ is also the sign that writing is
 * allowed. load judges the saved file, then the last good copy, and moves an unusable one out of
 * the way; save replaces both by renames. Call load before the first save, because save turns the
 * saved file into the last good copy without reading it.
 */
#include "game/profile/ProfileStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace crumb {

namespace {

// Used twice: read compares the file size with maxBytes before it takes in the text, and readJson
// gets the same limits for the parse.
constexpr JsonLimits kFileLimits{1 << 20, 32};

std::string errorText(int error) {
    return std::strerror(error);
}

/// Writes the whole text to a new file and syncs it to the disk; gives why it failed, else nothing.
std::optional<std::string> writeSynced(const std::filesystem::path& file, std::string_view text) {
    // Truncating clears what an earlier write that was cut off may have left under this name.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return file.string() + ": " + errorText(errno);
    std::size_t done = 0;
    int error = 0;
    // write may take fewer bytes than it was given: if 4096 of 5000 go out, the next round starts
    // at 4096 and asks for 904. EINTR changes neither variable, so the same piece is tried again.
    while (done < text.size() && !error) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EINTR)
            error = errno;
        else if (n == 0)
            error = EIO;
    }
    // The sync has to come before the caller's rename, or a power cut could leave the final name
    // on a file whose contents never reached the disk.
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    // The error is held in a variable because unlink may overwrite errno.
    if (error) {
        ::unlink(file.c_str());
        return file.string() + ": " + errorText(error);
    }
    return std::nullopt;
}

/// A rename is only lasting once the folder that holds the names is synced too.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Splits "11.2" into {11, 2}. An empty text, "11.", ".1", "11..2", "11a", a negative part or one
// too large for int gives nothing, and so does a tenth part.
std::optional<std::vector<int>> versionParts(std::string_view v) {
    std::vector<int> parts;
    const char* p = v.data();
    const char* end = v.data() + v.size();
    while (p < end) {
        int n = 0;
        const auto [next, ec] = std::from_chars(p, end, n);
        if (ec != std::errc() || n < 0 || (next < end && *next != '.') || parts.size() > 8)
            return std::nullopt;
        parts.push_back(n);
        p = next < end ? next + 1 : next;
        if (next < end && p == end)
            return std::nullopt; // a trailing dot
    }
    if (parts.empty())
        return std::nullopt;
    return parts;
}

ProfileMessage message(const char* header, const char* text, std::string detail) {
    return ProfileMessage{header, text, std::move(detail)};
}

} // namespace

std::optional<bool> isNewerVersion(std::string_view a, std::string_view b) {
    auto pa = versionParts(a), pb = versionParts(b);
    if (!pa || !pb)
        return std::nullopt;
    // Vectors compare part by part as numbers, so "11.10" is higher than "11.9". When one is the
    // start of the other the longer wins: "11.1.0" is higher than "11.1".
    return *pa > *pb;
}

ProfileStore::ProfileStore(std::filesystem::path folder, std::string version)
    : folder_(std::move(folder)), version_(std::move(version)) {
    std::error_code code;
    // A failure here needs no check of its own: opening the lock file then fails too and supplies
    // the reason.
    std::filesystem::create_directories(folder_, code);
    // The lock sits on a file of its own because save renames the book's files, and a flock
    // belongs to the opened file, not to its name.
    const std::filesystem::path lockFile = folder_ / "profile.lock";
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        whyNotWritable_ = lockFile.string() + ": " + errorText(errno);
        return;
    }
    // LOCK_NB makes a second copy go on at once instead of waiting for the first to end. Only
    // EWOULDBLOCK means that another holds the lock; errno is read before close can change it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        heldByAnother_ = errno == EWOULDBLOCK;
        whyNotWritable_ = lockFile.string() + ": " + errorText(errno);
        ::close(fd);
        return;
    }
    lock_ = fd;
}

ProfileStore::~ProfileStore() {
    if (lock_ >= 0)
        ::close(lock_); // the lock goes with it
}

// Fills `book` only for Good, and `why` for Damaged and Newer.
ProfileStore::Verdict ProfileStore::read(const std::filesystem::path& file, const BookLimits& limits, ProfileBook& book,
                                         std::string& why) {
    std::error_code code;
    if (!std::filesystem::exists(file, code))
        return Verdict::Missing;
    const auto size = std::filesystem::file_size(file, code);
    if (code || size > kFileLimits.maxBytes) {
        why = code ? code.message() : "the file is too large";
        return Verdict::Damaged;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        why = "cannot be read";
        return Verdict::Damaged;
    }
    const auto json = readJson(text.str(), &why, kFileLimits);
    if (!json)
        return Verdict::Damaged;
    // The version is judged before the contents, so that a newer game's file counts as Newer even
    // if its layout is unknown here.
    const JsonValue* version = json->find("version");
    const std::string* versionText = version ? version->string() : nullptr;
    const auto newer = versionText ? isNewerVersion(*versionText, version_) : std::nullopt;
    // This is also reached when version_ itself is no dotted version; every file that parses would
    // then count as damaged.
    if (!newer) {
        why = "no version that a game writes";
        return Verdict::Damaged;
    }
    if (*newer) {
        why = "written by a newer game (" + *versionText + ")";
        return Verdict::Newer;
    }
    auto loaded = bookFromJson(*json, limits, &why);
    if (!loaded)
        return Verdict::Damaged;
    book = std::move(*loaded);
    return Verdict::Good;
}

void ProfileStore::setAside(const std::filesystem::path& file, const char* kind, std::string& detail) {
    if (!writable())
        return; // the copy that writes will see to it
    // Looks for the first free number, so earlier set-asides stay: with profile-damaged-1.json
    // present, the next is profile-damaged-2.json.
    for (int n = 1; n < 10000; ++n) {
        const std::filesystem::path aside =
            folder_ / ("profile-" + std::string(kind) + "-" + std::to_string(n) + ".json");
        std::error_code code;
        if (std::filesystem::exists(aside, code))
            continue;
        // A hard link never replaces a file that exists, so two set-asides cannot meet on one name.
        if (::link(file.c_str(), aside.c_str()) == 0 && ::unlink(file.c_str()) == 0) {
            syncFolder(folder_);
            detail += "; set aside as " + aside.filename().string();
            return;
        }
        // EEXIST means the name was taken after the check above, so the next number is tried;
        // another error would only repeat.
        if (errno != EEXIST)
            break;
    }
    // A file that cannot be put aside must not be written over either.
    detail += "; it could not be set aside, so nothing will be saved";
    whyNotWritable_ = "a damaged save could not be set aside";
    ::close(lock_);
    // With lock_ at -1 writable() is false for the rest of the run, since only the constructor
    // takes the lock.
    lock_ = -1;
}

ProfileBook ProfileStore::load(const BookLimits& limits, std::vector<ProfileMessage>& messages) {
    if (heldByAnother_)
        messages.push_back(message("PROFILE_SECOND_COPY_HEADER", "PROFILE_SECOND_COPY", whyNotWritable_));
    std::string detail;
    bool newer = false, bad = false;
    // A damaged saved file with a good copy gives the "restored" message, a newer one with a good
    // copy the "newer" message, and two unusable files the "lost" header. If both are missing, a
    // new book comes back with no message about it.
    for (const auto& file : {savedFile(), lastGoodCopy()}) {
        ProfileBook book;
        std::string why;
        const Verdict verdict = read(file, limits, book, why);
        if (verdict == Verdict::Good) {
            if (bad)
                messages.push_back(newer ? message("PROFILE_NEWER_HEADER", "PROFILE_NEWER", detail)
                                         : message("PROFILE_RESTORED_HEADER", "PROFILE_RESTORED", detail));
            return book;
        }
        // A missing file is not bad: a save cut off between its two renames leaves only the last
        // good copy, which is then used without a message.
        if (verdict == Verdict::Missing)
            continue;
        bad = true;
        newer = newer || verdict == Verdict::Newer;
        detail += (detail.empty() ? "" : "; ") + file.filename().string() + ": " + why;
        setAside(file, verdict == Verdict::Newer ? "newer" : "damaged", detail);
    }
    if (bad)
        messages.push_back(message("PROFILE_LOST_HEADER", newer ? "PROFILE_NEWER" : "PROFILE_LOST", detail));
    return ProfileBook{};
}

bool ProfileStore::save(const ProfileBook& book, std::vector<ProfileMessage>& messages) {
    std::optional<std::string> failure;
    if (!writable()) {
        // load has already told the player about the second copy.
        if (heldByAnother_)
            return false;
        failure = whyNotWritable_;
    } else {
        // The new file lies in the same folder because a rename cannot cross file systems.
        const std::filesystem::path fresh = folder_ / "profile.json.new";
        failure = writeSynced(fresh, writeJson(bookToJson(book, version_)));
        // ENOENT is the normal case of a first save, when there is no saved file to keep yet. The
        // old file moves only after the new one is fully on the disk.
        if (!failure && ::rename(savedFile().c_str(), lastGoodCopy().c_str()) != 0 && errno != ENOENT)
            failure = savedFile().string() + ": " + errorText(errno);
        if (!failure && ::rename(fresh.c_str(), savedFile().c_str()) != 0)
            failure = fresh.string() + ": " + errorText(errno);
        if (failure)
            ::unlink(fresh.c_str());
        else
            syncFolder(folder_);
    }
    if (failure) {
        // Three failed saves in a row give one message; a save that works clears failing_, so a
        // later failure is told again.
        if (!failing_)
            messages.push_back(message("PROFILE_SAVE_FAILED_HEADER", "PROFILE_SAVE_FAILED", *failure));
        failing_ = true;
        return false;
    }
    failing_ = false;
    return true;
}

} // namespace crumb
