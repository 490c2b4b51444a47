#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Scene.h"
#include "game/level/LevelLoader.h"

namespace crumb {

class CruLevel;
class EventBar;
class Label;
class ScoreBar;
class TrayView;

/// The scene of a day: the level and, over it, the head-up bar with the score, the tray and the day. The bar
/// steps aside while a story plays.
class GameScene : public Scene {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;

    /// Loads the level file (a path under the data folder) and starts it.
    CruLevel& play(std::string_view levelFile, Difficulty difficulty = {},
                   const LevelLoader::HasUpgrade& hasUpgrade = {});
    /// The same for the player: the level with their difficulty and upgrades, using their profile.
    CruLevel& play(std::string_view levelFile, const LevelProfile& player);
    CruLevel* level() const { return level_.get(); }
    /// Called once, in the frame in which the level has finished.
    std::function<void(CruLevel&)> whenFinished;

    void update(Millis dt) override;
    void onUnhandledTap(Point at) override;
    /// The day's event sees the pointer before the room does, unless a dialog is open over the day.
    bool onPointer(const PointerEvent& event) override;
    /// A dialog's keys first, then the day's own: pause, menu and sound.
    bool onKey(const KeyEvent& event) override;
    /// The day's event may draw the pointer over the room, not over the bar, a story or a dialog.
    std::optional<CursorLook> cursorAt(Point at, Node* under) const override;

    static constexpr double kBarTop = 704;

private:
    void addMenuButton();
    std::shared_ptr<CruLevel> level_;
    Node* hud_ = nullptr;
    TrayView* tray_ = nullptr;
    ScoreBar* score_ = nullptr;
    EventBar* event_ = nullptr;
    Label* day_ = nullptr;
};

} // namespace crumb
