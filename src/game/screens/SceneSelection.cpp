#include "game/screens/SceneSelection.h"

#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Video.h"
#include "framework/Classes.h"
#include "game/screens/GameScene.h"
#include "game/screens/MenuDialog.h"
#include "game/screens/MenuProfile.h"

namespace crumb {

void SceneSelection::bind(Classes& classes) {
    classes.derive<SceneSelection>("SceneSelection", "Scene");
}

void SceneSelection::onEnter() {
    engine().sound().setMusicAndMood("SELECTION:music", "", false);
    if (auto* video = dynamic_cast<Video*>(getChild("video"))) {
        video->loop = true;
        video->play();
    }
    onTap(getChild("BUTTON_PLAY"), [this] { play(); });
    onTap(getChild("BUTTON_HELP"), [this] { openMenuDialog(*this, "help"); });
    onTap(getChild("BUTTON_SETTINGS"), [this] { openMenuDialog(*this, "settings"); });
    onTap(getChild("BUTTON_CHANGEPLAYER"), [this] { openMenuDialog(*this, "players"); });
    onTap(getChild("BUTTON_EXTRA"), [this] { openMenuDialog(*this, "premium_menu"); });
    // The game's name leads to the people who made it.
    if (Node* logo = getChild("LOGO")) {
        logo->clickable = true;
        logo->set("tooltip", Value("TEXT_CREDITS_TOOLTIP"));
        onTap(logo, [this] { openMenuDialog(*this, "credits"); });
    }
    onTap(getChild("BUTTON_EXIT"), [this] {
        auto* question = dynamic_cast<DialogQuestion*>(openMenuDialog(*this, "question"));
        if (question)
            question->put("CTEXT_QUIT_HEADER", "CTEXT_QUESTION_QUIT", [this] {
                if (engine().devices().quit)
                    engine().devices().quit();
            });
    });
    entered_ = true;
    greet();
    MenuProfile* profile = menuProfileOf(engine());
    if (profile && profile->currentPlayer() < 0)
        choosePlayer();
}

void SceneSelection::greet() {
    auto* label = dynamic_cast<Label*>(getChild("PLAYER_NAME"));
    MenuProfile* profile = menuProfileOf(engine());
    if (!label || !profile)
        return;
    const std::string player = profile->currentName();
    if (player.empty()) {
        label->setText("");
        return;
    }
    // Some languages end the welcome with their own comma and blank.
    std::string welcome = engine().texts().getString("CTEXT_WELCOME").value_or("");
    if (!welcome.empty() && welcome.back() != ' ')
        welcome += ' ';
    label->setText(welcome + player);
}

void SceneSelection::choosePlayer() {
    MenuProfile* profile = menuProfileOf(engine());
    const bool anyone = profile && !profile->playerNames().empty();
    openMenuDialog(*this, anyone ? "players" : "name_entry");
}

void SceneSelection::play() {
    MenuProfile* profile = menuProfileOf(engine());
    if (profile && profile->currentPlayer() < 0) {
        choosePlayer();
        return;
    }
    startPlaying(engine());
}

void SceneSelection::update(Millis dt) {
    if (!entered_)
        return;
    greet();
    tooltips_.update(engine(), *this, dt);
}

void SceneSelection::drawOver(Canvas& canvas, const Affine&, float) const {
    tooltips_.draw(canvas);
}

void startPlaying(Engine& engine) {
    const Record* scenes = engine.env().global("scenes").record();
    if (scenes && scenes->get(Key("interstitial")).record()) {
        engine.scenes().show("interstitial");
        return;
    }
    MenuProfile* profile = menuProfileOf(engine);
    const std::string level = profile ? profile->nextLevel() : "script/shifts/shift1_1";
    engine.scenes().show("game", "gameTransition");
    if (auto* game = dynamic_cast<GameScene*>(engine.scenes().incoming()))
        game->play(level);
}

} // namespace crumb
