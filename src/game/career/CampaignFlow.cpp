/*
 * Moves the player between calendar, levels, results and fireworks, and writes what each day
 * brought into the shared `Progress`. `play` starts a level and `dayStarted` hooks up its tally;
 * `dayOver` records the end, and `resultChosen` then either repeats the day or goes through
 * `afterDay` and `goOn` to the next screen. Story levels skip the result dialog. `playing_` ties
 * the end of a level to the one that was started, while `celebrate_` holds trophies until their
 * fireworks have been shown.
 */
#include "game/career/CampaignFlow.h"

#include <algorithm>
#include <charconv>

#include "engine/Dialog.h"
#include "engine/Engine.h"
#include "game/campaign/Campaign.h"
#include "game/career/DayWatcher.h"
#include "game/events/Event.h"
#include "game/level/CruLevel.h"
#include "game/screens/GameScene.h"

namespace crumb {

namespace {

constexpr std::string_view kGlobal = "campaignFlow";
constexpr int kRestaurants = 5;
constexpr int kCollectibles = 10;

/// "shift2_7" of a level file: restaurant 2, day 7.
std::optional<LevelPlace> shiftPlace(std::string_view file) {
    if (const auto slash = file.find_last_of('/'); slash != std::string_view::npos)
        file.remove_prefix(slash + 1);
    if (!file.starts_with("shift"))
        return std::nullopt;
    LevelPlace place;
    const char* p = file.data() + 5;
    const char* end = file.data() + file.size();
    auto [afterRoom, e1] = std::from_chars(p, end, place.restaurant);
    if (e1 != std::errc() || afterRoom == end || *afterRoom != '_')
        return std::nullopt;
    // Parsing stops at the first character that is no digit, so a file extension after the day
    // does no harm here.
    auto [afterDay, e2] = std::from_chars(afterRoom + 1, end, place.day);
    if (e2 != std::errc())
        return std::nullopt;
    return place;
}

} // namespace

CampaignFlow::CampaignFlow(Engine& engine, std::shared_ptr<Progress> progress)
    : engine_(engine), progress_(std::move(progress)) {
    chosen_ = progress_->currentLevel();
    shownRestaurant_ = placeOf(chosen_).restaurant;
}

CampaignFlow* CampaignFlow::of(Engine& engine) {
    return dynamic_cast<CampaignFlow*>(engine.env().global(kGlobal).object().get());
}

void CampaignFlow::install(Engine& engine, const std::shared_ptr<CampaignFlow>& flow) {
    // Handed over as a weak pointer: the caller has to keep its own shared pointer for as long as
    // the flow is needed.
    engine.env().setGlobal(kGlobal, Value(std::weak_ptr<Object>(flow)));
}

int CampaignFlow::levelCount() const {
    return static_cast<int>(Campaign(engine_.env()).levelCount());
}

std::string CampaignFlow::levelFile(int level) const {
    // A negative number would turn into a huge index in the unsigned cast below.
    if (level < 1)
        return {};
    return Campaign(engine_.env()).levelFile(static_cast<std::size_t>(level)).value_or("");
}

LevelPlace CampaignFlow::placeOf(int level) const {
    if (auto place = shiftPlace(levelFile(level)))
        return *place;
    // The opening story belongs to the first restaurant, the closing one (and past it) to the last.
    return LevelPlace{level <= 1 ? 1 : kRestaurants, 0};
}

std::optional<int> CampaignFlow::levelOf(int restaurant, int day) const {
    if (auto n = Campaign(engine_.env()).levelIndexFromShift(restaurant, day))
        return static_cast<int>(*n);
    return std::nullopt;
}

int CampaignFlow::restaurantsReached() const {
    // Progress can stand one past the last level once the closing story is over, hence the cap.
    // The inner maximum keeps the number at 1 or more when the campaign lists no levels.
    const int furthest = std::min(progress_->furthestLevel(), std::max(1, levelCount()));
    return std::clamp(placeOf(furthest).restaurant, 1, kRestaurants);
}

void CampaignFlow::showRestaurant(int restaurant) {
    shownRestaurant_ = std::clamp(restaurant, 1, restaurantsReached());
    const int current = progress_->currentLevel();
    // The campaign's current day is preselected in its own restaurant; elsewhere, or while a story
    // is due, the choice falls on the restaurant's first day.
    if (placeOf(current).restaurant == shownRestaurant_ && !placeOf(current).story())
        chosen_ = current;
    else
        chosen_ = levelOf(shownRestaurant_, 1).value_or(current);
}

bool CampaignFlow::choose(int level) {
    if (level < 1 || level > std::min(progress_->furthestLevel(), levelCount()) || placeOf(level).story())
        return false;
    chosen_ = level;
    return true;
}

bool CampaignFlow::exists(const std::string& file) const {
    return !file.empty() && !engine_.env().resolve(file).empty();
}

void CampaignFlow::showCalendar() {
    const int current = progress_->currentLevel();
    // A story that is due plays in place of the calendar. If its file is absent, `play` advances
    // the progress and calls back here, so several absent stories in a row are passed over one by
    // one.
    if (current <= levelCount() && placeOf(current).story()) {
        play(current);
        return;
    }
    // Once the game is over, the calendar offers the last restaurant's days to play again.
    chosen_ = current <= levelCount() ? current : levelOf(kRestaurants, 10).value_or(1);
    shownRestaurant_ = placeOf(chosen_).restaurant;
    engine_.scenes().show("interstitial");
}

void CampaignFlow::backToCalendar() {
    engine_.scenes().show("interstitial");
}

void CampaignFlow::showShop() {
    engine_.scenes().show("shop");
}

void CampaignFlow::showTrophies() {
    engine_.scenes().show("trophy");
}

bool CampaignFlow::showMenu() {
    const Record* scenes = engine_.env().global("scenes").record();
    const Record* menu = scenes ? scenes->get(Key("selection")).record() : nullptr;
    // Checked before showing, so that the caller gets false and the current scene stays when the
    // menu has no entry or its class is unknown.
    if (!menu || !engine_.classes().getClass(menu->get(Key("class")).asString()))
        return false;
    engine_.scenes().show("selection");
    return true;
}

void CampaignFlow::play(int level) {
    std::string file = levelFile(level);
    const LevelPlace place = placeOf(level);
    if (!exists(file)) {
        if (place.story()) { // a story that is not written yet is passed over
            if (level == progress_->currentLevel())
                progress_->setCurrentLevel(level + 1);
            if (level < levelCount())
                showCalendar();
            return;
        }
        if (standIn.empty() || !exists(standIn)) {
            engine_.log().error("the day " + file + " cannot be played: its file is not there");
            return;
        }
        file = standIn;
    }
    // Keeps the day's own number even when `standIn` supplied the file, so `dayOver` records the
    // result under the day that was chosen.
    playing_ = level;
    replay_ = level < progress_->currentLevel();
    engine_.scenes().show("game", "gameTransition");
    // The scene just requested is fetched as the coming one, because the level has to be started
    // in it and not in the scene being left.
    auto* scene = dynamic_cast<GameScene*>(engine_.scenes().coming());
    if (!scene)
        return;
    const int restaurant = place.restaurant;
    // Captures the progress pointer and the restaurant by value, so the callback does not depend
    // on this call's locals after `play` returns.
    auto bought = [progress = progress_, restaurant](std::string_view upgrade) {
        return progress->isObjectBought(upgrade, restaurant);
    };
    // Stays null unless the level's start returns, in which case the day's hooks are not set up.
    CruLevel* started = nullptr;
    engine_.guard("starting " + file, [&] { started = &scene->play(file, difficulty, bought); });
    if (started)
        dayStarted(*scene, *started);
}

void CampaignFlow::dayStarted(GameScene& scene, CruLevel& level) {
    // The tally starts afresh before the hooks that add to it are set, so a repeated day does not
    // carry over counts from the attempt before. The hooks capture `this`, so the flow must
    // outlive their use by the level.
    today_ = DayTally{};
    level.trophies.checkTrophyGoalReached = [this](int goal) { reachTrophy(goal); };
    level.trophies.setComboTrophy = [this](bool three) { today_.checkout(three); };
    level.trophies.incGrowProducts = [this] { ++today_.productsGrown; };
    level.trophies.incTimesNotSpilled = [this] { ++today_.timesNotSpilled; };
    for (int id : progress_->totals().collectibles)
        level.finds().foundQuillmereObject(id);
    scene.newChild(Record{{"class", "DayWatcher"}, {"name", "dayWatcher"}});
    if (level.isGamePlayLevel)
        if (auto banner = scene.createDialog("shift_start"))
            scene.openDialog(std::move(banner));
}

void CampaignFlow::reachTrophy(int trophy) {
    if (progress_->reach(trophy, today_))
        celebrate_.push_back(trophy);
}

void CampaignFlow::dayOver(GameScene& scene, CruLevel& level) {
    const int current = progress_->currentLevel();
    if (!level.isGamePlayLevel) {
        // A story seen again must not move the campaign on; the same test guards the won days
        // below.
        if (playing_ == current)
            progress_->setCurrentLevel(current + 1);
        lastWon_ = true;
        afterDay();
        return;
    }
    const double target = level.targetScore("target").asNumber(0);
    // Without an expert score of its own, a day uses the target: with a target of 500 and no
    // expert score, 500 points earn both. Without a target, 0 points are enough to win.
    const double expert = level.targetScore("expert").asNumber(target);
    DayOutcome outcome;
    outcome.score = level.score;
    outcome.won = static_cast<double>(level.score) >= target;
    outcome.expert = static_cast<double>(level.score) >= expert;
    outcome.noneLost = level.service().angry() == 0;
    progress_->finishDay(levelFile(playing_), outcome);

    // These totals are assigned at the end, replacing whatever the tally held for them, while
    // `productsGrown` and `timesNotSpilled` keep what the hooks counted during play.
    today_.groupsServed = level.service().served();
    today_.twoGroupCheckouts = level.service().combos2();
    today_.threeGroupCheckouts = level.service().combos3();
    // A negative score counts as 0, so a day that ends at -40 takes nothing off the points.
    today_.points = std::max<std::int64_t>(0, level.score);
    if (const auto* finds = dynamic_cast<const FindsInMemory*>(&level.finds()))
        today_.miceFound = finds->miceFound();
    const Event* event = level.event();
    today_.eventsWon = event && event->completed && event->won ? 1 : 0;
    for (int id = 1; id <= kCollectibles; ++id)
        if (level.finds().hasFoundQuillmereObject(id))
            today_.collectibles.insert(id);
    // Comes after the tally is complete, since the awards are judged on it. These trophies queue
    // behind those reached during play.
    for (int trophy : progress_->award(today_))
        celebrate_.push_back(trophy);

    lastWon_ = outcome.won;
    if (outcome.won && playing_ == current)
        progress_->setCurrentLevel(current + 1);
    if (auto result = scene.createDialog("shift_result"))
        scene.openDialog(std::move(result));
}

void CampaignFlow::resultChosen(Choice choice) {
    // Trophies already in `celebrate_` stay queued through a retry; their fireworks wait until the
    // player moves on.
    if (choice == Choice::TryAgain)
        play(playing_);
    else
        afterDay();
}

void CampaignFlow::afterDay() {
    if (!celebrate_.empty()) {
        fireworksTrophy_ = celebrate_.front();
        celebrate_.pop_front();
        // Tells `fireworksOver` to continue the campaign afterwards instead of returning to the
        // trophy screen.
        fireworksToTrophies_ = false;
        engine_.scenes().show("firework");
        return;
    }
    goOn();
}

void CampaignFlow::goOn() {
    if (progress_->currentLevel() > levelCount()) {
        // The closing story has been told: the game's end, then the main menu.
        Scene* scene = engine_.scenes().current();
        // The child check keeps a second call from opening another end dialog over the first.
        if (scene && !scene->getChild("game_end"))
            if (auto end = scene->createDialog("game_end"))
                scene->openDialog(std::move(end));
        return;
    }
    showCalendar();
}

void CampaignFlow::showFireworks(int trophy) {
    fireworksTrophy_ = trophy;
    fireworksToTrophies_ = true;
    engine_.scenes().show("firework");
}

void CampaignFlow::fireworksOver() {
    // Works through the queue one trophy per call: with three won, `afterDay` shows the first, two
    // calls here show the others, and the third call leaves the fireworks.
    if (!celebrate_.empty()) {
        fireworksTrophy_ = celebrate_.front();
        celebrate_.pop_front();
        engine_.scenes().show("firework");
        return;
    }
    if (fireworksToTrophies_)
        showTrophies();
    else
        goOn();
}

} // namespace crumb
