#include "ScreensCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "DumpJson.h"
#include "HeadlessGame.h"
#include "MenuHands.h"
#include "Players.h"
#include "engine/Dialog.h"
#include "engine/Scene.h"
#include "game/level/CruLevel.h"
#include "game/screens/GameScene.h"
#include "game/screens/MenuProfile.h"

namespace crumb::playtest {

namespace {

constexpr Millis kStep = 16;

class Walk {
public:
    Walk(HeadlessGame& game, std::filesystem::path out)
        : game_(game), hands_(game.game()), menu_(game.engine(), hands_), out_(std::move(out)) {}

    void run(Millis ms) {
        for (Millis t = 0; t < ms; t += kStep)
            game_.game().frame(kStep);
    }
    /// Runs until the scene of that name shows with no transition over it.
    void reach(const std::string& scene, Millis most = 20000) {
        for (Millis t = 0; t < most; t += kStep) {
            auto& scenes = game_.engine().scenes();
            if (scenes.currentName() == scene && !scenes.inTransition())
                return;
            game_.game().frame(kStep);
        }
        fail("never reached the scene " + scene);
    }
    void tap(const std::string& name, Millis after = 400) {
        if (!menu_.tap(name))
            fail("could not tap " + name + " on " + where());
        run(after);
    }
    void type(const std::string& word) {
        if (!menu_.typeOnScreen(word))
            fail("could not type " + word);
        run(300);
    }
    void key(KeyEvent event, Millis after = 400) {
        game_.game().key(event);
        run(after);
    }
    void expectDialog(const std::string& name) {
        Scene* scene = game_.engine().scenes().current();
        Dialog* top = scene ? scene->topDialog() : nullptr;
        if (!top || top->dialogName != name)
            fail("expected the dialog " + name + " on " + where());
    }
    void shot(const std::string& name) {
        game_.game().render();
        std::filesystem::create_directories(out_);
        const auto file = out_ / (std::to_string(++shots_) + "-" + name + ".png");
        game_.rasterizer().writePng(game_.canvas().readPixels(), file);
        nlohmann::ordered_json line;
        line["screen"] = name;
        line["scene"] = game_.engine().scenes().currentName();
        line["file"] = file.string();
        std::cout << dumpLine(line) << std::endl;
    }
    void hover(const std::string& name, Millis ms) {
        if (Node* node = menu_.find(name))
            hands_.moveTo(node->toWorld({node->width / 2, node->height / 2}));
        run(ms);
    }
    void fail(const std::string& what) { failures_.push_back(what); }
    std::string where() const {
        Scene* scene = game_.engine().scenes().current();
        Dialog* top = scene ? scene->topDialog() : nullptr;
        return game_.engine().scenes().currentName() + (top ? "/" + top->dialogName : "");
    }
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
    w.type("anna");
    w.tap("BUTTON_OK");
    w.expectDialog("notice");
    w.shot("name_taken");
    w.tap("BUTTON_OK");
    w.tap("KEY_BACKSPACE");
    w.tap("KEY_BACKSPACE");
    w.tap("KEY_BACKSPACE");
    w.tap("KEY_BACKSPACE");
    w.type("bo");
    w.tap("BUTTON_OK");
    w.tap("BUTTON_HARD");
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

void throughSettings(Walk& w) {
    w.tap("BUTTON_SETTINGS");
    w.expectDialog("settings");
    w.shot("settings");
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
    w.run(3000);
    w.shot("credits_start");
    w.run(9000);
    w.shot("credits_photo");
    w.run(20000);
    w.shot("credits_later");
    w.hands().tap({512, 384});
    w.run(400);
    w.tap("BUTTON_EXIT");
    w.shot("quit_question");
    w.tap("BUTTON_NO");
}

void throughDay(Walk& w) {
    w.tap("BUTTON_PLAY", 100);
    w.reach("game");
    w.run(3000);
    w.shot("day");
    w.tap("BUTTON_INGAME_MENU");
    w.expectDialog("ingame_menu");
    w.shot("ingame_menu");
    w.tap("BUTTON_CALENDAR");
    w.shot("calendar_question");
    w.tap("BUTTON_NO");
    w.tap("BUTTON_SETTINGS");
    w.shot("settings_in_day");
    w.tap("BUTTON_OK");
    w.tap("BUTTON_RESUME");
    w.key({KeyEvent::Kind::Text, "p"});
    w.expectDialog("paused");
    w.shot("paused");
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
    std::vector<std::string> errors = game.engine().errors();
    errors.insert(errors.end(), w.failures().begin(), w.failures().end());
    line["errors"] = errors;
    line["missing"] = std::vector<std::string>(game.engine().resources().missing().begin(),
                                               game.engine().resources().missing().end());
    line["pagesAsked"] = game.pagesOpened();
    std::cout << dumpLine(line) << std::endl;
    return errors.empty() && line["missing"].empty() ? ok : contentAtFault;
}

} // namespace crumb::playtest
