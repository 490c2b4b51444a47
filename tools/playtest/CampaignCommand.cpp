#include <CLI/CLI.hpp>
#include <iostream>

#include "DumpJson.h"
#include "HeadlessGame.h"
#include "LevelRun.h"
#include "MenuWalk.h"
#include "PlayCommand.h"
#include "game/campaign/CampaignFlow.h"
#include "game/level/CruLevel.h"
#include "game/screens/GameScene.h"

namespace crumb::playtest {

namespace {

using Stage = CampaignFlow::Stage;
constexpr int kMostTries = 3;
/// How long the rig waits for the next screen after a day, or for the game to load one.
constexpr Millis kMostWait = 30000;
constexpr Millis kStep = 16;
constexpr std::string_view kPassedOver = "campaign: passed over ";

std::string difficultyButton(const std::string& name) {
    return name == "easy" ? "BUTTON_EASY" : name == "hard" ? "BUTTON_HARD" : "BUTTON_MEDIUM";
}

/// The person at the screens: from the splash to the main menu's play, and from one day to the next.
class CampaignWalk {
public:
    CampaignWalk(HeadlessGame& headless, RecordingLog& log, const PlayRequest& request)
        : headless_(headless), log_(log), request_(request), walk_(headless) {}

    /// The splash, the intro tapped away, the notices of the saved game, a new player when there is none, and
    /// the main menu's play.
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

    /// Waits for the game to show the next level, ready to play; nullptr when it leads elsewhere.
    GameScene* nextLevel(CampaignFlow& flow) {
        for (Millis t = 0; t < kMostWait; t += kStep) {
            SceneManager& scenes = headless_.engine().scenes();
            noticesClosed();
            auto* scene = dynamic_cast<GameScene*>(scenes.current());
            if (!scenes.inTransition() && flow.stage() == Stage::Level && scene && scene->level() &&
                !scene->level()->finished())
                return scene;
            if (!scenes.inTransition() && scenes.currentName() == "selection" && flow.stage() != Stage::Level)
                return nullptr;
            headless_.game().frame(kStep);
        }
        walk_.fail("no screen came after " + std::string(stageName(flow.stage())));
        return nullptr;
    }

    /// Runs until the game has told the flow how the level went.
    void levelTold(CampaignFlow& flow) {
        for (Millis t = 0; t < kMostWait && flow.stage() == Stage::Level; t += kStep)
            headless_.game().frame(kStep);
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
    const std::vector<std::string>& failures() const { return walk_.failures(); }

private:
    void noticesClosed() {
        for (std::string& id : walk_.closeNotices())
            notices_.push_back(std::move(id));
    }
    static std::string_view stageName(Stage stage) {
        switch (stage) {
        case Stage::Menu:
            return "the menu";
        case Stage::ChoosePlayer:
            return "the choice of player";
        case Stage::Level:
            return "a level";
        case Stage::Calendar:
            return "the calendar";
        case Stage::DayResult:
            return "a day's result";
        case Stage::GameOver:
            return "the game's end";
        }
        return "";
    }

    HeadlessGame& headless_;
    RecordingLog& log_;
    const PlayRequest& request_;
    MenuWalk walk_;
    std::size_t logRead_ = 0;
    std::vector<std::string> notices_;
};

void printPassedOver(CampaignWalk& walk, const CampaignRules& rules) {
    for (const std::string& name : walk.passedOver()) {
        nlohmann::ordered_json line;
        line["level"] = name;
        line["played"] = false;
        for (int n = 1; n <= static_cast<int>(rules.levelCount()); ++n)
            if (rules.level(n) && rules.level(n)->name == name)
                line["number"] = n;
        std::cout << dumpLine(line) << std::endl;
    }
}

} // namespace

int playCampaign(const RigOptions& options, const PlayRequest& request) {
    RecordingLog log;
    HeadlessGame headless(log, options, request.seed);
    if (!request.saveDir.empty())
        headless.game().keepProfilesIn(request.saveDir);
    Engine& engine = headless.engine();
    headless.game().start();
    CampaignFlow* flow = headless.game().campaign();
    if (!flow) {
        std::cerr << "play: the components describe no player manager\n";
        return contentAtFault;
    }
    CampaignWalk walk(headless, log, request);
    RunStart since = RunStart::now(engine);
    int played = 0, triesOfOneLevel = 0, lastLevel = 0;
    bool bad = !walk.intoTheGame();
    while (!bad && (request.mostLevels == 0 || played < request.mostLevels)) {
        GameScene* scene = walk.nextLevel(*flow);
        printPassedOver(walk, flow->rules());
        if (!scene)
            break;
        // A player who cannot win a day would try it for ever.
        const LevelInfo level = flow->level();
        triesOfOneLevel = level.number == lastLevel ? triesOfOneLevel + 1 : 1;
        lastLevel = level.number;
        if (triesOfOneLevel > kMostTries)
            break;
        LevelRun run = playLevel(headless, *scene, request, scene->level(), level.name, since);
        walk.levelTold(*flow);
        bad = run.bad || bad;
        ++played;
        nlohmann::ordered_json& line = run.line;
        if (flow->stage() == Stage::DayResult) {
            const DayOutcome& outcome = flow->outcome();
            line["won"] = outcome.won;
            line["best"] = outcome.best;
            line["credits"] = outcome.creditsEarned;
            line["trophies"] = outcome.trophies;
        }
        line["number"] = level.number;
        line["notices"] = walk.takeNotices();
        std::cout << dumpLine(line) << std::endl;
        since = RunStart::now(engine);
    }
    const PlayerProfile* player = flow->player();
    const LevelInfo* next = player ? flow->rules().level(player->currentLevel) : nullptr;
    nlohmann::ordered_json line;
    line["campaign"] = flow->stage() == Stage::GameOver || (player && !next) ? "over" : "going";
    line["levels"] = played;
    line["next"] = next ? nlohmann::ordered_json(next->name) : nlohmann::ordered_json(nullptr);
    line["player"] = player ? nlohmann::ordered_json(player->name) : nlohmann::ordered_json(nullptr);
    line["difficulty"] = player ? player->difficulty : -1;
    line["credits"] = player ? player->credits : 0;
    line["trophies"] =
        player ? std::vector<int>(player->trophiesWon.begin(), player->trophiesWon.end()) : std::vector<int>{};
    line["saved"] = flow->profiles().keeps();
    line["notices"] = walk.takeNotices();
    std::vector<std::string> messages;
    for (const ProfileMessage& m : flow->profiles().messages())
        messages.push_back(m.text + ": " + m.detail);
    line["messages"] = messages; // what the screens were never shown
    // What went wrong outside the levels' lines: the walk, and a level that did not load.
    std::vector<std::string> errors(engine.errors().begin() + static_cast<std::ptrdiff_t>(since.errors),
                                    engine.errors().end());
    errors.insert(errors.end(), walk.failures().begin(), walk.failures().end());
    line["errors"] = errors;
    std::cout << dumpLine(line) << std::endl;
    return bad || !errors.empty() ? contentAtFault : ok;
}

} // namespace crumb::playtest
