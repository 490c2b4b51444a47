#pragma once

#include <string>

#include "game/screens/MenuDialog.h"

namespace crumb {

class CruLevel;
class GameScene;

/// The in-game menu: settings, help, the calendar and the main menu (each after a question), and resume. The
/// day stands still while it is open.
class DialogMenu : public MenuDialog {
public:
    static void bind(Classes& classes);
    void onShow() override;
    void onClose() override;
    void handleCommand(const std::string& command, Node& sender) override;

private:
    CruLevel* level_ = nullptr;
};

/// The day paused: it stands still, and so does its music, until a tap or the pause key.
class DialogPause : public MenuDialog {
public:
    static void bind(Classes& classes);
    void onShow() override;
    void onClose() override;
    bool onMouseLeftDown(Point at) override;
    bool onKey(const KeyEvent& event) override;

private:
    CruLevel* level_ = nullptr;
};

/// The extras: the strategy guide and the studio's blog in the browser after their notices, the concept drawings,
/// and the screen saver, which this game cannot install and says so.
class DialogPremium : public MenuDialog {
public:
    static void bind(Classes& classes);
    void handleCommand(const std::string& command, Node& sender) override;

private:
    void openPage(const std::string& constant);
};

/// What the keys of a day do: p pauses, m opens the menu, s turns the sound off and on. True when the key was one
/// of them.
bool gameKey(GameScene& scene, const KeyEvent& event);
/// Opens the in-game menu over a day, unless a dialog is open already.
void openGameMenu(GameScene& scene);

} // namespace crumb
