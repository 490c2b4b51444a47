#include "game/screens/GameMenus.h"

#include <cctype>

#include "engine/Engine.h"
#include "framework/Classes.h"
#include "game/level/CruLevel.h"
#include "game/screens/CampaignScreens.h"
#include "game/screens/GameScene.h"
#include "game/screens/MenuSettings.h"

namespace crumb {

namespace {

CruLevel* levelOf(Node& node) {
    auto* scene = dynamic_cast<GameScene*>(Scene::of(node));
    return scene ? scene->level() : nullptr;
}

/// The text of a key's letter in the language, "p" for pause.
bool isKey(const Engine& engine, const KeyEvent& event, std::string_view id, std::string_view fallback) {
    if (event.kind != KeyEvent::Kind::Text)
        return false;
    const std::string letter = engine.texts().getString(id).value_or(std::string(fallback));
    return event.text == letter || (event.text.size() == 1 && letter.size() == 1 &&
                                    std::tolower(static_cast<unsigned char>(event.text[0])) == letter[0]);
}

} // namespace

void DialogMenu::bind(Classes& classes) {
    classes.derive<DialogMenu>("DialogMenu", "MenuDialog");
    classes.derive<DialogPause>("DialogPause", "MenuDialog");
    classes.derive<DialogPremium>("DialogPremium", "MenuDialog");
}

void DialogMenu::onShow() {
    if ((level_ = levelOf(*this)))
        level_->incPaused();
}

void DialogMenu::onClose() {
    if (level_)
        level_->decPaused();
    level_ = nullptr;
    MenuDialog::onClose();
}

void DialogMenu::handleCommand(const std::string& command, Node& sender) {
    Engine& e = engine();
    if (command == "BUTTON_SETTINGS") {
        openOver("settings");
    } else if (command == "BUTTON_HELP") {
        openOver("help");
    } else if (command == "BUTTON_CALENDAR") {
        ask("TEXT_GOTO_CALENDAR_HEADER", "TEXT_GOTO_CALENDAR", [&e] { leaveDayForCalendar(e); });
    } else if (command == "BUTTON_MENU") {
        ask("TEXT_GOTO_MAINMENU_HEADER", "TEXT_GOTO_MAINMENU", [&e] { leaveDayForMenu(e); });
    } else if (command == "BUTTON_RESUME") {
        close();
    } else {
        MenuDialog::handleCommand(command, sender);
    }
}

void DialogPause::onShow() {
    if ((level_ = levelOf(*this)))
        level_->incPaused();
    engine().sound().pauseMusic(true);
}

void DialogPause::onClose() {
    if (level_)
        level_->decPaused();
    level_ = nullptr;
    engine().sound().pauseMusic(false);
    MenuDialog::onClose();
}

bool DialogPause::onMouseLeftDown(Point) {
    close();
    return true;
}

bool DialogPause::onKey(const KeyEvent& event) {
    if (isKey(engine(), event, "GAME_KEY_PAUSE", "p") || event.kind != KeyEvent::Kind::Text) {
        close();
        return true;
    }
    return false;
}

void DialogPremium::handleCommand(const std::string& command, Node& sender) {
    if (command == "BUTTON_GUIDE") {
        tell("TEXT_GUIDE_HEADER", "TEXT_GUIDE", [this] { openPage("guideURL"); });
    } else if (command == "BUTTON_BLOG") {
        ask("TEXT_PREMIUM_BLOG_HEADER", "TEXT_PREMIUM_BLOG", [this] { openPage("tovikBlogURL"); });
    } else if (command == "BUTTON_SCREEN") {
        // A screen saver cannot be installed from here: the offer ends in the message that it failed.
        ask("TEXT_PREMIUM_SCREEN_HEADER", "TEXT_PREMIUM_SCREEN",
            [this] { tell("TEXT_PREMIUM_SCREEN_HEADER", "TEXT_PREMIUM_SCREEN_1"); });
    } else if (command == "BUTTON_CONCEPT") {
        openOver("concept");
    } else {
        MenuDialog::handleCommand(command, sender);
    }
}

void DialogPremium::openPage(const std::string& constant) {
    const Value url = engine().env().global(constant);
    const auto& open = engine().devices().openUrl;
    if (url.isString() && open && open(url.asString()))
        return;
    tell("CTEXT_NOT_AVAILABLE_HEADER", "CTEXT_NOT_AVAILABLE");
}

void openGameMenu(GameScene& scene) {
    if (!scene.topDialog())
        openMenuDialog(scene, "ingame_menu");
}

bool gameKey(GameScene& scene, const KeyEvent& event) {
    Engine& engine = scene.engine();
    if (isKey(engine, event, "GAME_KEY_PAUSE", "p")) {
        if (!scene.topDialog())
            openMenuDialog(scene, "paused");
        return true;
    }
    if (isKey(engine, event, "GAME_KEY_MENU", "m") || event.kind == KeyEvent::Kind::Escape) {
        openGameMenu(scene);
        return true;
    }
    if (isKey(engine, event, "GAME_KEY_SOUND", "s")) {
        toggleSound(engine);
        return true;
    }
    return false;
}

} // namespace crumb
