#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <set>

#include "DumpJson.h"
#include "HeadlessGame.h"
#include "LevelRun.h"
#include "MenuWalk.h"
#include "PlayCommand.h"
#include "ScreenPlayer.h"
#include "engine/Dialog.h"
#include "engine/Rasterizer.h"
#include "game/campaign/CampaignFlow.h"
#include "game/level/CruLevel.h"
#include "game/screens/CampaignScreens.h"
#include "game/screens/GameScene.h"
#include "game/screens/SceneTrophy.h"

namespace crumb::playtest {

namespace {

using Stage = CampaignFlow::Stage;
/// A player who cannot win a day would try it for ever.
constexpr int kMostTries = 3;
/// A run that has not come to its end after this much game time has not finished.
constexpr Millis kMostGameTime = 8 * 60 * 60 * 1000;
/// After its level ends, a day's result comes within this time.
constexpr Millis kResultWait = 3000;
/// A screen is pictured once it has stood this long, after its slides and fades; a player who is being pictured
/// looks a little longer than that before tapping.
constexpr Millis kSettleTime = 1000;
constexpr Millis kLookWhilePictured = 1300;
constexpr std::string_view kPassedOver = "campaign: passed over ";

std::string difficultyButton(const std::string& name) {
    return name == "easy" ? "BUTTON_EASY" : name == "hard" ? "BUTTON_HARD" : "BUTTON_MEDIUM";
}

/// What is on the screen, as a picture's name: the scene, the restaurant of the calendar, the dialogs open over it
/// and how a day's result went.
std::string screenName(Engine& engine, CampaignScreens& screens) {
    Scene* scene = engine.scenes().current();
    std::string name = engine.scenes().currentName();
    if (!scene)
        return name;
    if (name == "interstitial") {
        // The calendar again with each day played: it shows the player's results.
        int played = 0;
        const PlayerProfile* player = screens.flow().player();
        for (int day = 1; player && day <= 10; ++day)
            if (auto level = screens.levelOf(screens.shownRestaurant(), day))
                played += player->result(screens.levelInfo(*level)->file) ? 1 : 0;
        name += "-restaurant" + std::to_string(screens.shownRestaurant());
        if (played > 0)
            name += "-played" + std::to_string(played);
    }
    if (name == "firework")
        name += "-trophy" + std::to_string(screens.fireworksTrophy());
    if (auto* cabinet = dynamic_cast<SceneTrophy*>(scene))
        name += "-trophy" + std::to_string(cabinet->selected());
    if (const PlayerProfile* player = screens.flow().player(); player && name == "shop") {
        name += "-restaurant" + std::to_string(screens.shownRestaurant());
        if (auto bought = player->upgrades.find(screens.shownRestaurant()); bought != player->upgrades.end())
            name += "-bought" + std::to_string(bought->second.size());
    }
    for (const auto& child : scene->children())
        if (auto* dialog = dynamic_cast<Dialog*>(child.get()); dialog && dialog->isOpen()) {
            name += "-" + dialog->dialogName;
            if (dialog->dialogName == "shift_result" && screens.flow().stage() == Stage::DayResult)
                name += screens.flow().outcome().won ? "-won" : "-lost";
        }
    return name;
}

/// Whether the screen stands still: no transition, the calendar's restaurant changed and its controls slid in.
bool standsStill(Engine& engine) {
    Scene* scene = engine.scenes().current();
    if (!scene || engine.scenes().inTransition() || scene->getChild("BLACK_SHEET"))
        return false;
    for (const char* control : {"CALENDAR", "RESTAURANT_SELECTION", "GUIBAR"})
        if (Node* node = scene->getChild(control); node && node->isAnimating())
            return false;
    return true;
}

/// Pictures each screen once, when it has settled.
class ScreenPictures {
public:
    ScreenPictures(HeadlessGame& headless, std::filesystem::path folder)
        : headless_(headless), folder_(std::move(folder)) {}

    /// Once a frame, with what is on the screen and whether it stands still.
    void look(Millis now, const std::string& screen, bool still) {
        if (folder_.empty() || screen == "game")
            return; // the day itself is pictured every so often, as `play` does
        if (screen != last_ || !still) {
            last_ = screen;
            since_ = now;
        }
        if (now - since_ < kSettleTime || taken_.contains(screen))
            return;
        taken_.insert(screen);
        headless_.game().render();
        std::filesystem::create_directories(folder_);
        char number[16];
        std::snprintf(number, sizeof number, "screen-%02zu-", taken_.size());
        headless_.rasterizer().writePng(headless_.canvas().readPixels(), folder_ / (number + screen + ".png"));
        order_.push_back(screen);
    }
    const std::vector<std::string>& taken() const { return order_; }

private:
    HeadlessGame& headless_;
    std::filesystem::path folder_;
    std::string last_;
    Millis since_ = 0;
    std::set<std::string> taken_;
    std::vector<std::string> order_;
};

/// The person at the screens: from the splash to the main menu's play, the notices of the saved game closed on the
/// way and whenever they come up.
class CampaignWalk {
public:
    CampaignWalk(HeadlessGame& headless, RecordingLog& log, const PlayRequest& request)
        : log_(log), request_(request), walk_(headless) {}

    /// The splash, the intro tapped away, the notices, a new player when there is none, and the main menu's play.
    bool intoTheGame() {
        if (!walk_.reach("load"))
            return false;
        walk_.run(1000);
        walk_.hands().tap({512, 300});
        if (!walk_.reach("selection"))
            return false;
        walk_.run(1200);
        noticesClosed();
        if (walk_.topDialog() == "players") { // players, but none chosen: the first plays
            walk_.tap("PLAYER_1");
            walk_.tap("BUTTON_OK");
        } else if (walk_.topDialog() == "name_entry") {
            walk_.type(request_.player);
            walk_.tap("BUTTON_OK");
            walk_.expectDialog("difficulty");
            walk_.tap(difficultyButton(request_.difficulty));
        }
        return walk_.tap("BUTTON_PLAY", 16);
    }

    /// Closes the notices on top of the screen; true when there were any.
    bool noticesClosed() {
        std::vector<std::string> seen = walk_.closeNotices();
        notices_.insert(notices_.end(), seen.begin(), seen.end());
        return !seen.empty();
    }

    /// The levels that the game passed over since the last call, as the log names them.
    std::vector<std::string> passedOver() {
        std::vector<std::string> names;
        for (; logRead_ < log_.lines.size(); ++logRead_) {
            const std::string& text = log_.lines[logRead_].text;
            if (text.rfind(kPassedOver, 0) == 0)
                names.push_back(text.substr(kPassedOver.size(), text.find(',') - kPassedOver.size()));
        }
        return names;
    }

    std::vector<std::string> takeNotices() { return std::exchange(notices_, {}); }
    Hands& hands() { return walk_.hands(); }
    const std::vector<std::string>& failures() const { return walk_.failures(); }

private:
    RecordingLog& log_;
    const PlayRequest& request_;
    MenuWalk walk_;
    std::size_t logRead_ = 0;
    std::vector<std::string> notices_;
};

} // namespace

int playCampaign(const RigOptions& options, const PlayRequest& request) {
    RecordingLog log;
    HeadlessGame headless(log, options, request.seed);
    if (!request.saveDir.empty())
        headless.game().keepProfilesIn(request.saveDir);
    Engine& engine = headless.engine();
    const auto wallStart = std::chrono::steady_clock::now();
    headless.game().start();
    CampaignFlow* flow = headless.game().campaign();
    CampaignScreens* screens = headless.game().screens();
    if (!flow || !screens) {
        std::cerr << "play: the components describe no player manager\n";
        return contentAtFault;
    }
    CampaignWalk walk(headless, log, request);
    ScreenPlayer screenPlayer(request.player == "good");
    if (!request.shots.empty())
        screenPlayer.lookTime = kLookWhilePictured;
    ScreenPictures pictures(headless, request.shots);
    std::unique_ptr<LevelWatch> watch;
    // The level watched; a level of a later day may stand where an ended one stood, so it is held weakly.
    std::weak_ptr<Object> watched;
    int watchedNumber = 0, played = 0, tries = 0, lastNumber = 0;
    std::vector<std::string> scenesSeen;
    // When the level watched ended; -1 before.
    Millis now = 0, waitingSince = -1;
    bool bad = !walk.intoTheGame(), gaveUp = false;

    auto printLine = [&](nlohmann::ordered_json line, int number) {
        if (number > 0)
            line["number"] = number;
        line["notices"] = walk.takeNotices();
        std::cout << dumpLine(line) << std::endl;
        ++played;
    };
    auto reportPassedOver = [&] {
        for (const std::string& name : walk.passedOver()) {
            int number = 0;
            for (int n = 1; n <= flow->rules().levelCount(); ++n)
                if (flow->rules().level(n)->name == name)
                    number = n;
            printLine({{"level", name}, {"played", false}}, number);
        }
    };
    auto enough = [&] { return request.mostLevels > 0 && played >= request.mostLevels; };
    RunStart since = RunStart::now(engine);

    while (!bad && now < kMostGameTime) {
        reportPassedOver();
        const std::string& sceneName = engine.scenes().currentName();
        if (scenesSeen.empty() || scenesSeen.back() != sceneName)
            scenesSeen.push_back(sceneName);
        auto* game = dynamic_cast<GameScene*>(engine.scenes().current());
        CruLevel* level = game && !engine.scenes().inTransition() ? game->level() : nullptr;
        if (level && watched.lock().get() != level && !level->finished() && flow->stage() == Stage::Level) {
            if (enough())
                break;
            watched = level->weak_from_this();
            watchedNumber = flow->level().number;
            tries = watchedNumber == lastNumber ? tries + 1 : 1;
            lastNumber = watchedNumber;
            if (tries > kMostTries) {
                gaveUp = true;
                break;
            }
            watch = std::make_unique<LevelWatch>(headless, request, flow->level().name, since);
            watch->start(*game, level);
            screenPlayer.dayStarted();
        }
        pictures.look(now, screenName(engine, *screens), standsStill(engine));
        if (watch && !watch->over()) {
            watch->step();
            now += request.stepMs;
            continue;
        }
        if (watch) {
            // The level has ended: its line once the flow has taken it in.
            waitingSince = waitingSince < 0 ? now : waitingSince;
            const bool takenIn = flow->stage() != Stage::Level || flow->level().number != watchedNumber;
            if (takenIn || now - waitingSince > kResultWait) {
                LevelRun run = watch->result();
                if (flow->stage() == Stage::DayResult) {
                    const DayOutcome& outcome = flow->outcome();
                    run.line["won"] = outcome.won;
                    run.line["best"] = outcome.best;
                    run.line["credits"] = outcome.creditsEarned;
                    run.line["trophies"] = outcome.trophies;
                }
                bad = run.bad || !takenIn || bad;
                printLine(std::move(run.line), watchedNumber);
                watch.reset();
                waitingSince = -1;
                since = RunStart::now(engine);
                gaveUp = !takenIn;
                if (enough() || gaveUp)
                    break;
            }
        }
        // The end of the game waits while the last day's fireworks play; its credits come on the calendar.
        Scene* scene = engine.scenes().current();
        if (flow->stage() != Stage::GameOver && scene && !engine.scenes().inTransition() && !watch) {
            if (!walk.noticesClosed())
                screenPlayer.step(now, *scene, sceneName, walk.hands(), *screens);
            if (screenPlayer.nothingToPlay())
                break;
        }
        headless.game().frame(request.stepMs);
        now += request.stepMs;
    }
    reportPassedOver();

    const PlayerProfile* player = flow->player();
    const LevelInfo* next = player ? flow->rules().level(player->currentLevel) : nullptr;
    // What went wrong outside the levels' lines: the walk, the screens, and a level that did not load.
    std::vector<std::string> errors(engine.errors().begin() + static_cast<std::ptrdiff_t>(since.errors),
                                    engine.errors().end());
    errors.insert(errors.end(), walk.failures().begin(), walk.failures().end());
    for (const std::string& what : walk.hands().unreachable())
        errors.push_back("the player could not reach " + what);
    for (const std::string& what : screenPlayer.unreachable())
        errors.push_back("the player could not reach " + what);
    nlohmann::ordered_json line;
    line["campaign"] = flow->stage() == Stage::GameOver || (player && !next) ? "over" : "going";
    line["levels"] = played;
    line["next"] = next ? nlohmann::ordered_json(next->name) : nlohmann::ordered_json(nullptr);
    line["player"] = player ? nlohmann::ordered_json(player->name) : nlohmann::ordered_json(nullptr);
    line["difficulty"] = player ? player->difficulty : -1;
    line["credits"] = player ? player->credits : 0;
    line["trophies"] =
        player ? std::vector<int>(player->trophiesWon.begin(), player->trophiesWon.end()) : std::vector<int>{};
    line["upgrades"] = nlohmann::ordered_json::object();
    if (player)
        for (const auto& [restaurant, bought] : player->upgrades)
            line["upgrades"][std::to_string(restaurant)] = std::vector<std::string>(bought.begin(), bought.end());
    line["gaveUp"] = gaveUp;
    line["saved"] = flow->profiles().keeps();
    line["notices"] = walk.takeNotices();
    std::vector<std::string> messages;
    for (const ProfileMessage& m : flow->profiles().messages())
        messages.push_back(m.text + ": " + m.detail);
    line["messages"] = messages; // what the screens were never shown
    line["scenes"] = scenesSeen;
    line["shots"] = pictures.taken();
    line["errors"] = errors;
    std::vector<std::string> missing;
    for (const std::string& what : engine.resources().missing())
        if (!since.missing.contains(what))
            missing.push_back(what);
    line["missing"] = missing;
    line["gameMs"] = now;
    line["wallMs"] =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - wallStart).count();
    std::cout << dumpLine(line) << std::endl;
    bad = bad || now >= kMostGameTime || !errors.empty() || !missing.empty();
    return bad ? contentAtFault : ok;
}

} // namespace crumb::playtest
