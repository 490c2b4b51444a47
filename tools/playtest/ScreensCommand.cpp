/*
 * Drives one headless game through its menus, dialogs and a day with scripted taps and keys,
 * taking pictures on the way. The four walking functions share one MenuWalk and must run in the
 * order `screens` calls them, since each begins on the screen where the one before it stopped.
 * They return nothing: what the walk lists as failures joins the engine's errors in the JSON line
 * printed last, and that list also decides the exit code.
 */
#include "ScreensCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "DumpJson.h"
#include "HeadlessGame.h"
#include "MenuWalk.h"
#include "Players.h"
#include "engine/Dialog.h"
#include "engine/Scene.h"
#include "game/level/CruLevel.h"
#include "game/screens/GameScene.h"

namespace crumb::playtest {

namespace {

using Walk = MenuWalk;

// Needs a game that has no player yet, as the name entry is expected before anything is tapped. It
// ends with the player list closed again.
void throughPlayers(Walk& w) {
    w.expectDialog("name_entry");
    w.shot("name_entry");
    w.type("anna");
    w.shot("name_typed");
    w.tap("BUTTON_OK");
    w.expectDialog("difficulty");
    w.shot("difficulty");
    w.tap("BUTTON_MEDIUM");
    w.hover("BUTTON_PLAY", 900);
    w.shot("selection");
    w.tap("BUTTON_CHANGEPLAYER");
    w.tap("BUTTON_NEW");
    // The same name a second time, so that a notice is expected here and not the choice of
    // difficulty.
    w.type("anna");
    w.tap("BUTTON_OK");
    w.expectDialog("notice");
    w.shot("name_taken");
    w.tap("BUTTON_OK");
    // One backspace for each letter of "anna", which still stands in the entry after the notice;
    // without them the next name would become "annabo".
    w.tap("KEY_BACKSPACE");
    w.tap("KEY_BACKSPACE");
    w.tap("KEY_BACKSPACE");
    w.tap("KEY_BACKSPACE");
    w.type("bo");
    w.tap("BUTTON_OK");
    w.tap("BUTTON_HARD");
    // Both "anna" and "bo" exist by now, so removing one still leaves a player for the rest of the
    // walk.
    w.tap("BUTTON_CHANGEPLAYER");
    w.expectDialog("players");
    w.shot("players");
    w.tap("PLAYER_1");
    w.tap("BUTTON_DELETE");
    w.expectDialog("question");
    w.shot("remove_player");
    w.tap("BUTTON_YES");
    w.shot("players_after_removal");
    w.tap("BUTTON_OK");
}

// Opens the settings twice: the second picture shows whether the changes confirmed with OK in the
// first were kept.
void throughSettings(Walk& w) {
    w.tap("BUTTON_SETTINGS");
    w.expectDialog("settings");
    w.shot("settings");
    // A slider needs a place and not just a name: the tap goes to a fifth of its width and half
    // its height, so 40 along one that is 200 wide. `toWorld` turns that point into the
    // coordinates the hands tap in.
    if (Node* music = w.menu().find("SLIDER_MUSIC"))
        w.hands().tap(music->toWorld({music->width * 0.2, music->height / 2}));
    w.tap("CHECK_HINTS");
    w.tap("CHECK_FULLSCREEN");
    w.tap("BUTTON_OK");
    w.tap("BUTTON_SETTINGS");
    w.shot("settings_kept");
    w.tap("BUTTON_OK");
}

void throughHelpAndExtras(Walk& w) {
    w.tap("BUTTON_HELP");
    w.expectDialog("help");
    // Six pages take five taps on the next button; the last page is photographed and then left by
    // the back button.
    for (int page = 1; page <= 6; ++page) {
        w.shot("help_" + std::to_string(page));
        if (page < 6)
            w.tap("BUTTON_NEXT");
    }
    w.tap("BUTTON_BACK");
    w.tap("BUTTON_EXTRA");
    w.expectDialog("premium_menu");
    w.shot("extras");
    w.tap("BUTTON_GUIDE");
    w.shot("guide_notice");
    w.tap("BUTTON_OK");
    w.shot("page_not_opened");
    w.tap("BUTTON_OK");
    w.tap("BUTTON_SCREEN");
    w.shot("screensaver_question");
    w.tap("BUTTON_YES");
    w.shot("screensaver_failed");
    w.tap("BUTTON_OK");
    w.tap("BUTTON_CONCEPT");
    for (int page = 1; page <= 3; ++page) {
        w.shot("concept_" + std::to_string(page));
        if (page < 3)
            w.tap("BUTTON_NEXT");
    }
    w.tap("BUTTON_BACK");
    w.tap("BUTTON_BLOG");
    w.shot("blog_question");
    w.tap("BUTTON_NO");
    w.tap("BUTTON_BACK");
    w.tap("LOGO");
    w.expectDialog("credits");
    // The waits add up, so the three pictures come after about 3000, 12000 and 32000 of running
    // credits.
    w.run(3000);
    w.shot("credits_start");
    w.run(9000);
    w.shot("credits_photo");
    w.run(20000);
    w.shot("credits_later");
    // The middle of the 1024 by 768 layout; the credits are left by a tap on a point, not on a
    // named button.
    w.hands().tap({512, 384});
    w.run(400);
    w.tap("BUTTON_EXIT");
    w.shot("quit_question");
    w.tap("BUTTON_NO");
}

// Goes from the menu through the opening story and the calendar into a day, and back to the menu.
// When no level is reached, its play-through is skipped and the remaining steps still run.
void throughDay(Walk& w) {
    w.tap("BUTTON_PLAY", 100);
    // The campaign opens with its story, skipped here; the calendar follows, and from it the farmyard's first day.
    if (GameScene* story = w.reachLevel()) {
        w.run(1500);
        w.shot("opening_story");
        w.playThrough(*story, "good");
    }
    w.reach("interstitial");
    w.run(1500);
    w.shot("calendar");
    w.tap("BUTTON_PLAY", 100);
    GameScene* day = w.reachLevel();
    w.run(1500);
    w.shot("day_story");
    // The guided tour is declined, and the day opens.
    if (day)
        w.playThrough(*day, "good", [](CruLevel& level) { return level.shiftStarted() && !level.inStoryMode(); });
    w.run(3000);
    w.shot("day");
    w.tap("BUTTON_INGAME_MENU");
    w.expectDialog("ingame_menu");
    w.shot("ingame_menu");
    w.tap("BUTTON_CALENDAR");
    w.shot("calendar_question");
    // Declined, because the steps below still need the running day.
    w.tap("BUTTON_NO");
    w.tap("BUTTON_SETTINGS");
    w.shot("settings_in_day");
    w.tap("BUTTON_OK");
    w.tap("BUTTON_RESUME");
    w.key({KeyEvent::Kind::Text, "p"});
    w.expectDialog("paused");
    w.shot("paused");
    // Any dialog left open would stand in the way of the next step, so the pause is tapped away
    // before more keys are sent.
    w.hands().tap({512, 384});
    w.run(400);
    w.key({KeyEvent::Kind::Text, "s"});
    w.key({KeyEvent::Kind::Text, "m"});
    w.expectDialog("ingame_menu");
    w.tap("BUTTON_MENU");
    w.shot("mainmenu_question");
    w.tap("BUTTON_YES", 100);
    w.reach("selection");
    w.run(500);
    w.shot("back_in_menu");
}

} // namespace

// The parser writes into `out` and `options` when it runs, so both must outlive the parse. The
// returned command tells the caller whether it was chosen.
CLI::App* addScreensCommand(CLI::App& app, RigOptions& options, std::filesystem::path& out) {
    CLI::App* command =
        app.add_subcommand("screens", "goes through every screen and dialog by pointer, photographing each");
    command->add_option("--out", out, "the folder for the pictures")->required();
    addRigOptions(*command, options);
    return command;
}

int screens(const RigOptions& options, const std::filesystem::path& out) {
    RecordingLog log;
    HeadlessGame game(log, options);
    Walk w(game, out);
    game.game().start();
    w.run(1800);
    w.shot("splash");
    w.reach("load");
    w.run(2500);
    w.shot("intro");
    w.hands().tap({512, 300});
    w.reach("selection");
    w.run(1500);
    throughPlayers(w);
    throughSettings(w);
    throughHelpAndExtras(w);
    throughDay(w);

    nlohmann::ordered_json line;
    line["screens"] = w.shots();
    // A copy, since the walk's own failures are appended to the engine's errors.
    std::vector<std::string> errors = game.engine().errors();
    errors.insert(errors.end(), w.failures().begin(), w.failures().end());
    line["errors"] = errors;
    line["missing"] = std::vector<std::string>(game.engine().resources().missing().begin(),
                                               game.engine().resources().missing().end());
    // Reported only; the pages asked for do not affect the exit code, while one error or one
    // missing resource is enough to change it.
    line["pagesAsked"] = game.pagesOpened();
    std::cout << dumpLine(line) << std::endl;
    return errors.empty() && line["missing"].empty() ? ok : contentAtFault;
}

} // namespace crumb::playtest
