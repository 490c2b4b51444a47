/*
 * Runs the main menu: its buttons open dialogs over the scene or start the campaign. Entry sets up
 * the video and the taps, greets the player and shows notices about the profiles, and asks for a
 * player only after those. From then on each update writes the greeting anew, so it follows
 * whatever a dialog changes in the current profile, and shows new notices when no dialog is open.
 */
#include "game/screens/SceneSelection.h"

#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Video.h"
#include "framework/Classes.h"
#include "game/profile/Profiles.h"
#include "game/screens/CampaignScreens.h"
#include "game/screens/MenuDialog.h"
#include "game/screens/MenuSettings.h"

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
        // The quit function is handed to the question rather than run here, and it does nothing
        // where the device offers no way to quit.
        if (question)
            question->put("CTEXT_QUIT_HEADER", "CTEXT_QUESTION_QUIT", [this] {
                if (engine().devices().quit)
                    engine().devices().quit();
            });
    });
    // Updates before this point return at once, so neither greeting nor notices can come ahead of
    // the setup.
    entered_ = true;
    greet();
    // What went wrong with the saved game is told first; then, without a player, the game asks for one.
    showProfileNotices(*this, [this] {
        Profiles* profiles = profilesOf(engine());
        if (profiles && !profiles->current())
            choosePlayer();
    });
}

void SceneSelection::greet() {
    auto* label = dynamic_cast<Label*>(getChild("PLAYER_NAME"));
    Profiles* profiles = profilesOf(engine());
    if (!label || !profiles)
        return;
    const std::string player = profiles->current() ? profiles->current()->name : std::string();
    if (player.empty()) {
        label->setText("");
        return;
    }
    // Some languages end the welcome with their own comma and blank.
    std::string welcome = engine().texts().getString("CTEXT_WELCOME").value_or("");
    // "Welcome" gets a blank before the name, while a text that already ends in one is left alone.
    // An empty welcome leaves just the name.
    if (!welcome.empty() && welcome.back() != ' ')
        welcome += ' ';
    label->setText(welcome + player);
}

void SceneSelection::choosePlayer() {
    Profiles* profiles = profilesOf(engine());
    // With no profiles, or none with a player in them, there is nothing to choose from, so a new
    // name is asked for.
    const bool anyone = profiles && !profiles->players().empty();
    openMenuDialog(*this, anyone ? "players" : "name_entry");
}

void SceneSelection::play() {
    // A campaign that can't start is taken to lack a player.
    if (!playCampaign(engine()))
        choosePlayer();
}

void SceneSelection::update(Millis dt) {
    if (!entered_)
        return;
    greet();
    // A save that fails later waits for the menu to be told.
    if (!topDialog() && profilesOf(engine()) && !profilesOf(engine())->messages().empty())
        showProfileNotices(*this);
    tooltips_.update(engine(), *this, dt);
}

void SceneSelection::drawOver(Canvas& canvas, const Affine&, float) const {
    tooltips_.draw(canvas);
}

} // namespace crumb
