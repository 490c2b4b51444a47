/*
 * Turns the stage of the campaign's flow into scenes. Whatever ends a screen (a day's end, a
 * choice on its result, the last firework) moves the flow on where needed and calls show(), which
 * repeats showStage until a screen is up. celebrate() may put a firework scene in front of the
 * stage's own screen without touching the flow, so the next show() finds the same stage again. The
 * calendar's pick is set afresh by showCalendar and survives a visit to the shop or the trophies.
 * The free functions at the end reach the one installed object through a global of the engine's
 * environment and cope with its absence.
 */
#include "game/screens/CampaignScreens.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Animate.h"
#include "engine/Dialog.h"
#include "engine/Engine.h"
#include "game/campaign/CampaignFlow.h"
#include "game/campaign/LevelReport.h"
#include "game/level/CruLevel.h"
#include "game/screens/GameScene.h"
#include "game/screens/MenuDialog.h"
#include "game/screens/MenuSettings.h"

namespace crumb {

namespace {

constexpr std::string_view kGlobal = "campaignScreens";
constexpr int kRestaurants = 5;
/// The closed restaurant stays on the screen for a moment before what comes next.
constexpr double kAfterDay = 1500;
/// More steps without a screen than the campaign has levels would be a flow that goes round.
constexpr int kMostSteps = 256;
using Stage = CampaignFlow::Stage;

// Opens the message at `next` and leaves the rest to the dialog's closing, which calls this again
// with next + 1. The shared list lives on in that handler after the caller has returned. `then`
// runs past the last message, and also when the dialog cannot be opened, so that the campaign goes
// on without notices.
void notice(Scene& scene, std::shared_ptr<std::vector<ProfileMessage>> messages, std::size_t next,
            std::function<void()> then) {
    auto* dialog = next < messages->size() ? dynamic_cast<DialogNotice*>(openMenuDialog(scene, "notice")) : nullptr;
    if (!dialog) {
        if (then)
            then();
        return;
    }
    const ProfileMessage& m = (*messages)[next];
    scene.engine().log().warning("profile: " + m.text + ": " + m.detail);
    dialog->put(m.header, m.text);
    dialog->whenClosed = [&scene, messages, next, then = std::move(then)] { notice(scene, messages, next + 1, then); };
}

} // namespace

CampaignScreens* CampaignScreens::of(Engine& engine) {
    // The cast gives nullptr when the global is unset or holds another kind of object, which
    // callers take to mean that no campaign is running.
    return dynamic_cast<CampaignScreens*>(engine.env().global(kGlobal).object().get());
}

void CampaignScreens::install() {
    // The global gets a weak reference and so doesn't keep this object alive. A shared_ptr must
    // already own the object here, or the reference is empty.
    engine_.env().setGlobal(kGlobal, Value(weak_from_this()));
}

// Transitions are looked up here too, as they are described in the same table as the scenes.
bool CampaignScreens::described(const char* name) const {
    const Record* scenes = engine_.env().global("scenes").record();
    return scenes && scenes->get(Key(name)).record();
}

bool CampaignScreens::sceneExists(const char* name) const {
    const Record* scenes = engine_.env().global("scenes").record();
    const Record* scene = scenes ? scenes->get(Key(name)).record() : nullptr;
    return scene && engine_.classes().getClass(scene->get(Key("class")).asString());
}

bool CampaignScreens::hasFile(const std::string& file) const {
    const auto found = engine_.resources().dataFile(file);
    return found && std::filesystem::is_regular_file(*found);
}

void CampaignScreens::showScene(const char* name, const char* transition) {
    SceneManager& scenes = engine_.scenes();
    // A scene that already stands on the screen is not started again. During a transition the
    // current one may be on its way out, so it is shown anew.
    if (scenes.currentName() == name && !scenes.inTransition())
        return;
    scenes.show(name, described(transition) ? transition : "defaultTransition");
}

// On false no scene has been shown, and the caller has to have a player chosen first.
bool CampaignScreens::play() {
    flow_.begin();
    if (flow_.stage() == Stage::ChoosePlayer)
        return false;
    // The game is over: what is left are the days to play again, on the calendar.
    if (flow_.stage() == Stage::GameOver)
        flow_.proceed();
    show();
    return true;
}

// A step without a screen has moved the flow on, so several missing levels in a row are passed
// over in one call. When the steps run out, the scene on the screen stays.
void CampaignScreens::show() {
    for (int step = 0; step < kMostSteps; ++step)
        if (showStage())
            return;
}

bool CampaignScreens::showStage() {
    switch (flow_.stage()) {
    case Stage::Menu:
    case Stage::ChoosePlayer:
        // When a firework comes up first, the flow stays at its stage, and fireworksOver leads
        // back here for the screen itself.
        if (!celebrate())
            showScene("selection");
        return true;
    case Stage::Level:
        // The file is checked before the fireworks, so that trophies are followed by a screen that
        // can really come.
        if (!hasFile(flow_.level().file)) {
            engine_.log().info("campaign: passed over " + flow_.level().name + ", a level the game lacks");
            flow_.passOver();
            return false;
        }
        if (!celebrate())
            startLevel();
        return true;
    case Stage::Calendar: {
        // A next day that the game lacks is passed over: the calendar cannot offer it.
        const PlayerProfile* player = flow_.player();
        const LevelInfo* next = player ? levelInfo(player->currentLevel) : nullptr;
        // Returning false makes show() look at the stage again, now that the flow has moved. If
        // playNext refuses, the calendar shows all the same.
        if (next && !hasFile(next->file) && flow_.playNext())
            return false;
        if (!celebrate())
            showCalendar();
        return true;
    }
    case Stage::DayResult:
        // The result shows over the day that has just ended; its trophies follow it.
        if (Scene* scene = engine_.scenes().incoming(); scene && !scene->getChild("shift_result"))
            if (auto result = scene->createDialog("shift_result"))
                scene->openDialog(std::move(result));
        return true;
    case Stage::GameOver:
        if (!celebrate())
            showEnding();
        return true;
    }
    return true;
}

// Collects the new trophies behind those still waiting and starts the show of the first. With two
// won, the first call shows one, fireworksOver calls show() and the second follows, and the third
// call finds the queue empty and lets the stage's screen come.
bool CampaignScreens::celebrate() {
    for (int trophy : flow_.takeNewTrophies())
        toCelebrate_.push_back(trophy);
    if (toCelebrate_.empty() || !sceneExists("firework"))
        return false;
    // Set before the scene is shown, so that fireworksTrophy() already answers with the right one
    // when the scene asks.
    fireworksTrophy_ = toCelebrate_.front();
    toCelebrate_.pop_front();
    engine_.scenes().show("firework");
    return true;
}

void CampaignScreens::startLevel() {
    // Each day gets a scene of its own, so that the one before fades out whole.
    engine_.scenes().show("game", "gameTransition");
    // The scene just asked for is still coming in, so it is fetched as the incoming one; current()
    // may still give the one before.
    auto* scene = dynamic_cast<GameScene*>(engine_.scenes().incoming());
    if (!scene)
        return;
    // Stays nullptr when play() throws inside the guard, which is how the failed load is noticed
    // below.
    CruLevel* level = nullptr;
    engine_.guard("loading " + flow_.level().name,
                  [&] { level = &scene->play(flow_.level().file, flow_.levelProfile()); });
    if (!level) {
        leaveDayForMenu(); // the fault is logged; the player is not left before an empty room
        return;
    }
    scene->whenFinished = [this](CruLevel& ended) { dayEnded(ended); };
    scene->newChild(Record{{"class", "DayWatcher"}, {"name", "dayWatcher"}});
}

void CampaignScreens::dayEnded(CruLevel& level) {
    // A day counts once: after finishLevel the stage is no longer Level, and a second call or one
    // after leaving the day ends here.
    if (flow_.stage() != Stage::Level)
        return;
    flow_.finishLevel(reportOf(level));
    Scene* scene = Scene::of(level);
    if (!scene)
        return;
    // The result is already in the flow and just its showing waits. The repeat stops at its first
    // run, which makes it a single delay of 1500 ms.
    doEvery(*scene, kAfterDay, [this, scene] {
        // The player may have left the day through its menu meanwhile.
        if (engine_.scenes().current() == scene && !engine_.scenes().inTransition())
            showProfileNotices(*scene, [this] { show(); });
        return Repeat::stop();
    });
}

void CampaignScreens::showEnding() {
    // Moved on before anything shows, so that a later show() finds the next stage and not the
    // ending again.
    flow_.proceed();
    if (!sceneExists("interstitial")) {
        flow_.toMenu();
        showScene("selection", "endGameTransition");
        return;
    }
    const Record* dialogs = engine_.env().global("dialogs").record();
    // The credits are due when there is a dialog to show them; the flag waits until
    // takeCreditsDue() fetches it.
    creditsDue_ = dialogs && dialogs->get(Key("credits")).isRecord();
    showCalendar("endGameTransition");
}

void CampaignScreens::showCalendar(const char* transition) {
    if (!sceneExists("interstitial")) {
        showScene("selection");
        return;
    }
    // Coming from a day, the calendar picks the next one; once the game is over, the last day there is to play again.
    const PlayerProfile* player = flow_.player();
    const int current = player ? player->currentLevel : 1;
    chosen_ = current;
    // Walks back from the current level to one that is no story and has its file. The current
    // level itself is taken even without a file. With 50 levels and the player at 51, the search
    // starts at 50, and if that is a story it goes on to 49. If nothing fits, the current number
    // stays picked.
    for (int n = std::min(current, flow_.rules().levelCount()); n >= 1; --n)
        if (const LevelInfo* info = levelInfo(n); info && !info->story && (n == current || hasFile(info->file))) {
            chosen_ = n;
            break;
        }
    const LevelInfo* info = levelInfo(chosen_);
    shownRestaurant_ = std::clamp(info ? info->restaurant : 1, 1, kRestaurants);
    engine_.scenes().show("interstitial", described(transition) ? transition : "defaultTransition");
}

void CampaignScreens::leaveDayForCalendar() {
    flow_.leaveLevel();
    // A day that had already ended stands at its result; going on from there skips the result and
    // leads to what follows it.
    if (flow_.stage() == Stage::DayResult)
        flow_.proceed();
    show();
}

void CampaignScreens::leaveDayForMenu() {
    flow_.leaveLevel();
    flow_.toMenu();
    show();
}

const LevelInfo* CampaignScreens::levelInfo(int level) const {
    return flow_.rules().level(level);
}

// The first match in campaign order wins. Stories are passed over, since they may carry the same
// restaurant and day without being a square of the calendar.
std::optional<int> CampaignScreens::levelOf(int restaurant, int day) const {
    for (int n = 1; n <= flow_.rules().levelCount(); ++n)
        if (const LevelInfo* info = levelInfo(n); info->restaurant == restaurant && info->day == day && !info->story)
            return n;
    return std::nullopt;
}

int CampaignScreens::restaurantsReached() const {
    const PlayerProfile* player = flow_.player();
    // The furthest level may lie past the last one once the campaign is done, and the cap keeps
    // the lookup on a real level. Without a player the answer rests on level 1.
    const int furthest = std::min(player ? player->furthestLevel : 1, flow_.rules().levelCount());
    const LevelInfo* info = levelInfo(furthest);
    return std::clamp(info ? info->restaurant : 1, 1, kRestaurants);
}

void CampaignScreens::showRestaurant(int restaurant) {
    // A restaurant beyond those reached becomes the last one reached. If it has neither the
    // current level nor a first day, the pick stays as it was.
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
    // The level's file is not looked at here: a day may be picked that canPlayChosen() then
    // refuses to play.
    if (!player || !info || info->story || level > player->furthestLevel)
        return false;
    chosen_ = level;
    return true;
}

bool CampaignScreens::canPlayChosen() const {
    const LevelInfo* info = levelInfo(chosen_);
    return info && hasFile(info->file);
}

bool CampaignScreens::playLevel(int level) {
    const PlayerProfile* player = flow_.player();
    // The current level goes on with the campaign through playNext, and any other number is a
    // replay. Without a player it goes to replay as well.
    return player && level == player->currentLevel ? flow_.playNext() : flow_.replay(level);
}

void CampaignScreens::playChosen() {
    if (canPlayChosen() && playLevel(chosen_))
        show();
}

void CampaignScreens::showShop() {
    engine_.scenes().show("shop");
}

void CampaignScreens::showTrophies() {
    engine_.scenes().show("trophy");
}

void CampaignScreens::backToCalendar() {
    // Shown directly and not through showCalendar, which would pick the restaurant and day afresh.
    engine_.scenes().show("interstitial");
}

bool CampaignScreens::hasMenu() const {
    return sceneExists("selection");
}

void CampaignScreens::showMenu() {
    if (!hasMenu())
        return;
    flow_.toMenu();
    show();
}

void CampaignScreens::resultChosen(Choice choice) {
    if (flow_.stage() != Stage::DayResult)
        return;
    // Read before proceed(), while the outcome is still that of the day just played.
    const int day = flow_.outcome().level.number;
    flow_.proceed();
    // Trying again starts from the calendar stage, so it is dropped when the flow has gone
    // elsewhere, to the game's end for example. Next and Calendar take the same way here: the flow
    // decides what follows.
    if (choice == Choice::TryAgain && flow_.stage() == Stage::Calendar)
        playLevel(day);
    show();
}

void CampaignScreens::showFireworks(int trophy) {
    fireworksTrophy_ = trophy;
    fireworksToCabinet_ = true;
    engine_.scenes().show("firework");
}

void CampaignScreens::fireworksOver() {
    // Reading the flag also clears it, so that a show from the cabinet doesn't send the next
    // trophy won there too.
    if (std::exchange(fireworksToCabinet_, false)) {
        showTrophies();
        return;
    }
    show();
}

bool playCampaign(Engine& engine) {
    CampaignScreens* screens = CampaignScreens::of(engine);
    // Without a campaign the answer is true, as there is no player to be chosen.
    return !screens || screens->play();
}

void showCampaign(Engine& engine) {
    if (CampaignScreens* screens = CampaignScreens::of(engine))
        screens->show();
}

void leaveDayForCalendar(Engine& engine) {
    if (CampaignScreens* screens = CampaignScreens::of(engine))
        screens->leaveDayForCalendar();
    else
        engine.scenes().show("selection");
}

void leaveDayForMenu(Engine& engine) {
    if (CampaignScreens* screens = CampaignScreens::of(engine))
        screens->leaveDayForMenu();
    else
        engine.scenes().show("selection");
}

void showProfileNotices(Scene& scene, std::function<void()> then) {
    Profiles* profiles = profilesOf(scene.engine());
    // Taken from the profiles in one go, so a message is not shown again by the next call.
    auto messages = std::make_shared<std::vector<ProfileMessage>>();
    if (profiles)
        *messages = profiles->takeMessages();
    notice(scene, std::move(messages), 0, std::move(then));
}

} // namespace crumb
