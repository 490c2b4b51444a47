#include "game/screens/CampaignScreens.h"

#include <algorithm>

#include "engine/Dialog.h"
#include "engine/Engine.h"
#include "game/campaign/CampaignFlow.h"
#include "game/campaign/LevelReport.h"
#include "game/level/CruLevel.h"
#include "game/screens/GameScene.h"

namespace crumb {

namespace {

constexpr std::string_view kGlobal = "campaignScreens";
constexpr int kRestaurants = 5;
using Stage = CampaignFlow::Stage;

} // namespace

CampaignScreens* CampaignScreens::of(Engine& engine) {
    return dynamic_cast<CampaignScreens*>(engine.env().global(kGlobal).object().get());
}

void CampaignScreens::install() {
    engine_.env().setGlobal(kGlobal, Value(weak_from_this()));
}

bool CampaignScreens::sceneExists(const char* name) const {
    const Record* scenes = engine_.env().global("scenes").record();
    const Record* scene = scenes ? scenes->get(Key(name)).record() : nullptr;
    return scene && engine_.classes().getClass(scene->get(Key("class")).asString());
}

bool CampaignScreens::hasMenu() const {
    return sceneExists("selection");
}

void CampaignScreens::begin() {
    flow_.begin();
    show();
}

void CampaignScreens::show() {
    switch (flow_.stage()) {
    case Stage::Menu:
    case Stage::ChoosePlayer:
        if (!celebrate() && hasMenu())
            engine_.scenes().show("selection");
        return;
    case Stage::Level:
        if (!celebrate())
            showLevel();
        return;
    case Stage::Calendar:
        if (!celebrate())
            showCalendar();
        return;
    case Stage::DayResult:
        // The result shows over the day that has just ended; its trophies follow it.
        if (Scene* scene = engine_.scenes().incoming(); scene && !scene->getChild("shift_result"))
            if (auto result = scene->createDialog("shift_result"))
                scene->openDialog(std::move(result));
        return;
    case Stage::GameOver:
        if (!celebrate())
            showGameOver();
        return;
    }
}

bool CampaignScreens::celebrate() {
    for (int trophy : flow_.takeNewTrophies())
        toCelebrate_.push_back(trophy);
    if (toCelebrate_.empty() || !sceneExists("firework"))
        return false;
    fireworksTrophy_ = toCelebrate_.front();
    toCelebrate_.pop_front();
    engine_.scenes().show("firework");
    return true;
}

void CampaignScreens::showLevel() {
    const LevelInfo level = flow_.level();
    bool there = false;
    engine_.guard("finding " + level.file, [&] { there = !engine_.env().resolve(level.file).empty(); });
    if (!there) {
        // A level the game does not have yet is passed over, as a story would be.
        engine_.log().info("the campaign passes over " + level.file + ": the game has no such file");
        flow_.passOver();
        show();
        return;
    }
    engine_.scenes().show("game", "gameTransition");
    auto* scene = dynamic_cast<GameScene*>(engine_.scenes().incoming());
    if (!scene)
        return;
    CruLevel* started = nullptr;
    engine_.guard("starting " + level.file, [&] { started = &scene->play(level.file, flow_.levelProfile()); });
    if (!started)
        return;
    scene->newChild(Record{{"class", "DayWatcher"}, {"name", "dayWatcher"}});
    if (started->isGamePlayLevel)
        if (auto banner = scene->createDialog("shift_start"))
            scene->openDialog(std::move(banner));
}

void CampaignScreens::showCalendar() {
    // Coming from a day, the calendar picks the next one; once the game is over, the last day to play again.
    const PlayerProfile* player = flow_.player();
    const int current = player ? player->currentLevel : 1;
    chosen_ = current;
    for (int n = std::min(current, flow_.rules().levelCount()); n >= 1; --n)
        if (const LevelInfo* info = levelInfo(n); info && !info->story) {
            chosen_ = n;
            break;
        }
    const LevelInfo* info = levelInfo(chosen_);
    shownRestaurant_ = std::clamp(info ? info->restaurant : 1, 1, kRestaurants);
    engine_.scenes().show("interstitial");
}

void CampaignScreens::showGameOver() {
    Scene* scene = engine_.scenes().incoming();
    // After the closing story the end shows over its scene; coming back to the game, over the calendar.
    if (!dynamic_cast<GameScene*>(scene) && engine_.scenes().currentName() != "interstitial") {
        engine_.scenes().show("interstitial");
        scene = engine_.scenes().incoming();
    }
    if (scene && !scene->getChild("game_end"))
        if (auto end = scene->createDialog("game_end"))
            scene->openDialog(std::move(end));
}

const LevelInfo* CampaignScreens::levelInfo(int level) const {
    return flow_.rules().level(level);
}

std::optional<int> CampaignScreens::levelOf(int restaurant, int day) const {
    for (int n = 1; n <= flow_.rules().levelCount(); ++n)
        if (const LevelInfo* info = levelInfo(n); info->restaurant == restaurant && info->day == day && !info->story)
            return n;
    return std::nullopt;
}

int CampaignScreens::restaurantsReached() const {
    const PlayerProfile* player = flow_.player();
    const int furthest = std::min(player ? player->furthestLevel : 1, flow_.rules().levelCount());
    const LevelInfo* info = levelInfo(furthest);
    return std::clamp(info ? info->restaurant : 1, 1, kRestaurants);
}

void CampaignScreens::showRestaurant(int restaurant) {
    shownRestaurant_ = std::clamp(restaurant, 1, restaurantsReached());
    const PlayerProfile* player = flow_.player();
    const LevelInfo* current = player ? levelInfo(player->currentLevel) : nullptr;
    if (current && current->restaurant == shownRestaurant_ && !current->story)
        chosen_ = current->number;
    else if (auto first = levelOf(shownRestaurant_, 1))
        chosen_ = *first;
}

bool CampaignScreens::choose(int level) {
    const PlayerProfile* player = flow_.player();
    const LevelInfo* info = levelInfo(level);
    if (!player || !info || info->story || level > player->furthestLevel)
        return false;
    chosen_ = level;
    return true;
}

void CampaignScreens::playChosen() {
    if (flow_.replay(chosen_) || flow_.playNext())
        show();
}

void CampaignScreens::showShop() {
    engine_.scenes().show("shop");
}

void CampaignScreens::showTrophies() {
    engine_.scenes().show("trophy");
}

void CampaignScreens::backToCalendar() {
    engine_.scenes().show("interstitial");
}

bool CampaignScreens::showMenu() {
    if (!hasMenu())
        return false;
    flow_.toMenu();
    show();
    return true;
}

void CampaignScreens::dayOver(GameScene&, CruLevel& level) {
    flow_.finishLevel(reportOf(level));
    show();
}

void CampaignScreens::resultChosen(Choice choice) {
    if (flow_.stage() != Stage::DayResult)
        return;
    const int day = flow_.outcome().level.number;
    flow_.proceed();
    if (choice == Choice::TryAgain && flow_.stage() == Stage::Calendar)
        flow_.replay(day);
    show();
}

void CampaignScreens::showFireworks(int trophy) {
    fireworksTrophy_ = trophy;
    fireworksToCabinet_ = true;
    engine_.scenes().show("firework");
}

void CampaignScreens::fireworksOver() {
    if (std::exchange(fireworksToCabinet_, false)) {
        showTrophies();
        return;
    }
    show();
}

} // namespace crumb
