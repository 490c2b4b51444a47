#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "MenuHands.h"
#include "Players.h"
#include "engine/KeyEvent.h"
#include "engine/Millis.h"

namespace crumb {
class CruLevel;
class GameScene;
} // namespace crumb

namespace crumb::playtest {

class HeadlessGame;

/// A person going through the screens by pointer and keys, frame by frame; what could not be done is kept as a
/// failure rather than stopping the walk.
class MenuWalk {
public:
    /// Pictures go to `out` (none without a folder).
    explicit MenuWalk(HeadlessGame& game, std::filesystem::path out = {});

    void run(Millis ms);
    /// Runs until the scene of that name shows with no transition over it; false (a failure) when it never does.
    bool reach(const std::string& scene, Millis most = 20000);
    /// Runs until a day (or story level) stands ready in the game scene, with no transition over it; nullptr (a
    /// failure) when none comes.
    GameScene* reachLevel(Millis most = 20000);
    /// Plays the level of the scene as the player of that kind would, skipping its stories, until it has finished
    /// or, when `until` is given, until that holds.
    void playThrough(GameScene& scene, const std::string& player, const std::function<bool(CruLevel&)>& until = {},
                     Millis most = 10 * 60 * 1000);
    /// Taps the control of that name, then lets the game run.
    bool tap(const std::string& name, Millis after = 400);
    void type(const std::string& word);
    void key(KeyEvent event, Millis after = 400);
    /// The dialog on top of the screen shown, or "" when none is open.
    std::string topDialog() const;
    void expectDialog(const std::string& name);
    /// Closes the notices on top of the screen, one after another; gives the text id of each.
    std::vector<std::string> closeNotices();
    void shot(const std::string& name);
    void hover(const std::string& name, Millis ms);
    void fail(const std::string& what) { failures_.push_back(what); }
    std::string where() const;

    Hands& hands() { return hands_; }
    MenuHands& menu() { return menu_; }
    const std::vector<std::string>& failures() const { return failures_; }
    int shots() const { return shots_; }

private:
    HeadlessGame& game_;
    Hands hands_;
    MenuHands menu_;
    std::filesystem::path out_;
    std::vector<std::string> failures_;
    int shots_ = 0;
};

} // namespace crumb::playtest
