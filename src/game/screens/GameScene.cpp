#include "game/screens/GameScene.h"

#include <algorithm>
#include <utility>

#include "engine/Dialog.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "framework/Classes.h"
#include "game/events/EventCursor.h"
#include "game/hud/EventBar.h"
#include "game/hud/ScoreBar.h"
#include "game/hud/TrayView.h"
#include "game/level/CruLevel.h"
#include "game/screens/GameMenus.h"
#include "game/screens/MenuDialog.h"

namespace crumb {

namespace {
constexpr Millis kHudFade = 300;
}

void GameScene::bind(Classes& classes) {
    classes.derive<GameScene>("GameScene", "Scene");
}

void GameScene::init(const Record& desc) {
    Scene::init(desc);
    auto hud = newChild(Record{{"class", "GameNode"}, {"name", "hud"}, {"width", 1024}, {"height", 768}});
    hud_ = hud.get();
    hud_->newChild(Record{{"class", "Sprite"},
                          {"name", "bar"},
                          {"image", "HUD_BAR:gamescene"},
                          {"x", 0},
                          {"y", kBarTop},
                          {"width", 1024},
                          {"height", 768 - kBarTop}});
    auto tray =
        hud_->newChild(Record{{"class", "TrayView"}, {"name", "tray"}, {"x", 512}, {"y", 736}, {"anchor", "center"}});
    tray_ = dynamic_cast<TrayView*>(tray.get());
    auto score =
        hud_->newChild(Record{{"class", "ScoreBar"}, {"name", "score"}, {"x", 16}, {"y", 736}, {"anchor", "left"}});
    score_ = dynamic_cast<ScoreBar*>(score.get());
    auto day = hud_->newChild(Record{{"class", "Label"},
                                     {"name", "day"},
                                     {"font", "FONT_HUD_DAY:gamescene"},
                                     {"x", 735},
                                     {"y", 736},
                                     {"anchor", "center"}});
    day_ = dynamic_cast<Label*>(day.get());
    auto eventBar =
        hud_->newChild(Record{{"class", "EventBar"}, {"name", "eventBar"}, {"x", 792}, {"y", 736}, {"anchor", "left"}});
    event_ = dynamic_cast<EventBar*>(eventBar.get());
    addMenuButton();
}

CruLevel& GameScene::play(std::string_view levelFile, Difficulty difficulty,
                          const LevelLoader::HasUpgrade& hasUpgrade) {
    LevelProfile player;
    player.difficulty = difficulty;
    player.hasUpgrade = hasUpgrade;
    return play(levelFile, player);
}

CruLevel& GameScene::play(std::string_view levelFile, const LevelProfile& player) {
    if (level_)
        level_->removeFromParent();
    level_ = LevelLoader(engine()).load(levelFile, player);
    addChild(level_);
    level_->sendToBack();
    if (Node* background = child("background"))
        background->sendToBack();
    if (tray_)
        tray_->attach(*level_);
    if (score_)
        score_->follow(*level_);
    if (event_)
        event_->follow(*level_);
    if (day_) {
        const int dayNumber = level_->roomAndShift().second;
        day_->setText(dayNumber > 0
                          ? engine().texts().format("GAME_SHIFT_FORMAT", {static_cast<double>(dayNumber)}).value_or("")
                          : std::string());
    }
    level_->begin();
    return *level_;
}

void GameScene::update(Millis dt) {
    if (!level_)
        return;
    if (level_->finished() && whenFinished)
        std::exchange(whenFinished, nullptr)(*level_);
    // The bar goes while a story plays, and comes back after it.
    const double target = level_->inStoryMode() ? 0.0 : 1.0;
    const double step = static_cast<double>(dt) / static_cast<double>(kHudFade);
    hud_->alpha = hud_->alpha < target ? std::min(target, hud_->alpha + step) : std::max(target, hud_->alpha - step);
    hud_->visible = hud_->alpha > 0;
}

bool GameScene::onPointer(const PointerEvent& event) {
    for (const auto& child : children())
        if (auto* dialog = dynamic_cast<Dialog*>(child.get()); dialog && dialog->isOpen() && dialog->modal)
            return false;
    return level_ && level_->onPointer(event);
}

void GameScene::addMenuButton() {
    const Value setup =
        engine().env().global("setups").record() ? engine().env().global("setups").record()->get(Key("btn")) : Value();
    auto button = hud_->newChild(Record{{"class", "Button"},
                                        {"name", "BUTTON_INGAME_MENU"},
                                        {"image", "BUTTON_INGAME_MENU:gamescene"},
                                        {"tooltip", "CTOOLTIP_INGAME_MENU"},
                                        {"setup", setup},
                                        {"x", 988},
                                        {"y", 736},
                                        {"anchor", "center"}});
    onTap(button.get(), [this] { openGameMenu(*this); });
}

bool GameScene::onKey(const KeyEvent& event) {
    return Scene::onKey(event) || (level_ && gameKey(*this, event));
}

void GameScene::onUnhandledTap(Point) {
    if (level_)
        level_->resetSelectedObject();
}

std::optional<CursorLook> GameScene::cursorAt(Point at, Node* under) const {
    if (!level_ || level_->inStoryMode() || level_->paused())
        return std::nullopt;
    const bool overRoom = under ? level_->contains(under) : at.y < kBarTop || !hud_->visible;
    return overRoom ? eventCursor(level_->event(), under) : std::nullopt;
}

} // namespace crumb
