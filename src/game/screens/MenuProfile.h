#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Object.h"

namespace crumb {

class Engine;

/// The settings that the menus show and change; they take effect at once and are kept.
struct MenuSettings {
    double soundVolume = 0.5; ///< 0 (off) to 1
    double musicVolume = 0.5;
    bool fullScreen = false;
    bool showHints = true;
    bool operator==(const MenuSettings&) const = default;
};

/// Why a name was refused: the text ids of the notice's header and text.
struct NameRefusal {
    std::string header;
    std::string text;
};

/// What the menus ask of the players' profiles: who plays, the list to choose from, and the settings. The game
/// puts one in the global `menuProfile`.
class MenuProfile : public Object {
public:
    virtual std::vector<std::string> playerNames() const = 0;
    /// The player who plays now, or -1.
    virtual int currentPlayer() const = 0;
    /// Adds a player with the difficulty (0 to 2) and makes them the one who plays; a refusal when the name is
    /// empty or taken.
    virtual std::optional<NameRefusal> addPlayer(std::string_view name, int difficulty) = 0;
    /// Why a name would be refused, or nothing when it may be added.
    virtual std::optional<NameRefusal> refuseName(std::string_view name) const = 0;
    virtual void choosePlayer(int index) = 0;
    virtual void removePlayer(int index) = 0;
    virtual MenuSettings settings() const = 0;
    virtual void setSettings(const MenuSettings& settings) = 0;
    /// The level file that play goes on with.
    virtual std::string nextLevel() const = 0;

    std::string currentName() const;

    /// The sound turned off for now (a key in the game): the settings keep their volumes to come back to.
    bool muted = false;
};

/// Players and settings kept for the run alone.
class MenuProfileInMemory : public MenuProfile {
public:
    std::vector<std::string> playerNames() const override { return names_; }
    int currentPlayer() const override { return current_; }
    std::optional<NameRefusal> addPlayer(std::string_view name, int difficulty) override;
    std::optional<NameRefusal> refuseName(std::string_view name) const override;
    void choosePlayer(int index) override;
    void removePlayer(int index) override;
    MenuSettings settings() const override { return settings_; }
    void setSettings(const MenuSettings& settings) override { settings_ = settings; }
    /// The campaign's first level that the game has; until the profile keeps the player's progress.
    std::string nextLevel() const override { return next_; }
    void setNextLevel(std::string level) { next_ = std::move(level); }

private:
    std::vector<std::string> names_;
    std::vector<int> difficulties_;
    int current_ = -1;
    MenuSettings settings_;
    std::string next_ = "script/shifts/shift1_1";
};

/// The profile that the menus use, or nullptr when the game has put none in place.
MenuProfile* menuProfileOf(Engine& engine);
/// Gives the settings to the devices: the volumes to the sound, full screen to the window.
void applySettings(Engine& engine, const MenuSettings& settings);
/// Turns all sound off, or back on at the volumes of the settings.
void toggleSound(Engine& engine);

} // namespace crumb
