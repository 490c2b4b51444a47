/*
 * Keeps a list of players in memory and passes volume and window settings to the devices. Names
 * and difficulties lie in two parallel vectors, and current_ is an index into both, or -1 when
 * there is nobody. Adding and removing players must therefore change both vectors and current_
 * together. The free functions find the profile through the engine's globals and do without one
 * when it is absent.
 */
#include "game/screens/MenuProfile.h"

#include <algorithm>
#include <cctype>

#include "engine/AudioDevice.h"
#include "engine/Engine.h"

namespace crumb {

namespace {

// The cast to unsigned char matters: isspace() is undefined for negative values, which bytes of
// non-ASCII text can be where char is signed.
std::string trimmed(std::string_view s) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return std::string(s);
}

// Compares byte by byte without regard to case. The four-iterator form of std::equal also compares
// lengths, so "Ann" and "Anna" differ.
bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::string MenuProfile::currentName() const {
    const auto names = playerNames();
    const int i = currentPlayer();
    return i >= 0 && i < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(i)] : std::string();
}

// Trims before checking, so "  " counts as empty and " ann " clashes with "Ann".
std::optional<NameRefusal> MenuProfileInMemory::refuseName(std::string_view typed) const {
    const std::string name = trimmed(typed);
    if (name.empty())
        return NameRefusal{"CTEXT_ENTER_NAME", "TEXT_NAME_EMPTY"};
    for (const auto& other : names_)
        if (sameName(other, name))
            return NameRefusal{"CTEXT_PLAYER_EXISTS_HEADER", "CTEXT_PLAYER_EXISTS"};
    return std::nullopt;
}

// The name is checked in full before anything changes, so a refusal leaves the list and the
// current player as they were. The trimmed name is stored, and a difficulty outside 0 to 2 is
// clamped: 5 becomes 2.
std::optional<NameRefusal> MenuProfileInMemory::addPlayer(std::string_view typed, int difficulty) {
    if (auto refusal = refuseName(typed))
        return refusal;
    names_.push_back(trimmed(typed));
    difficulties_.push_back(std::clamp(difficulty, 0, 2));
    current_ = static_cast<int>(names_.size()) - 1;
    return std::nullopt;
}

void MenuProfileInMemory::choosePlayer(int index) {
    if (index >= 0 && index < static_cast<int>(names_.size()))
        current_ = index;
}

// Keeps current_ on the same player when an earlier one goes: with current_ 2, removing index 0
// makes it 1. Removing the current player falls back to the first one left, or to -1 when the list
// is empty.
void MenuProfileInMemory::removePlayer(int index) {
    if (index < 0 || index >= static_cast<int>(names_.size()))
        return;
    names_.erase(names_.begin() + index);
    difficulties_.erase(difficulties_.begin() + index);
    if (current_ == index)
        current_ = names_.empty() ? -1 : 0;
    else if (current_ > index)
        --current_;
}

MenuProfile* menuProfileOf(Engine& engine) {
    return dynamic_cast<MenuProfile*>(engine.env().global("menuProfile").object().get());
}

// Muting sends 0 to the device but leaves the settings untouched, so the volumes can come back.
// Without a profile the sound counts as not muted.
void applySettings(Engine& engine, const MenuSettings& settings) {
    const MenuProfile* profile = menuProfileOf(engine);
    const bool muted = profile && profile->muted;
    if (AudioDevice* audio = engine.devices().audio) {
        audio->setEffectsVolume(muted ? 0 : settings.soundVolume);
        audio->setMusicVolume(muted ? 0 : settings.musicVolume);
    }
    if (engine.devices().setFullScreen)
        engine.devices().setFullScreen(settings.fullScreen);
}

} // namespace crumb

namespace crumb {

void toggleSound(Engine& engine) {
    MenuProfile* profile = menuProfileOf(engine);
    if (!profile)
        return;
    profile->muted = !profile->muted;
    applySettings(engine, profile->settings());
}

} // namespace crumb
