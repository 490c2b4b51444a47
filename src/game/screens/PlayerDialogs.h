#pragma once

#include <string>

#include "game/screens/MenuDialog.h"

namespace crumb {

class TextField;

/// The settings: sound and music volume, full screen and hints. Each change takes effect at once and is kept.
class DialogSettings : public MenuDialog {
public:
    static void bind(Classes& classes);
    void onShow() override;
};

/// The choice of player: a list of names to tap, a new name, removal after a question, and OK to play as the
/// one chosen.
class DialogPlayers : public MenuDialog {
public:
    static void bind(Classes& classes);
    void onShow() override;
    void handleCommand(const std::string& command, Node& sender) override;

    int rows = 6;
    double rowHeight = 46;

private:
    void list();
    int chosen_ = -1;
    Node* list_ = nullptr;
};

/// A new player's name, typed with the keyboard or the keys on the screen; then the difficulty.
class DialogNameEntry : public MenuDialog {
public:
    static void bind(Classes& classes);
    void onShow() override;
    void handleCommand(const std::string& command, Node& sender) override;
    bool onKey(const KeyEvent& event) override;

private:
    void type(const KeyEvent& event);
    void accept();
    TextField* field_ = nullptr;
};

/// The three difficulties of a new player; the player is made when one is chosen.
class DialogDifficulty : public MenuDialog {
public:
    static void bind(Classes& classes);
    void handleCommand(const std::string& command, Node& sender) override;

    std::string playerName;
};

} // namespace crumb
