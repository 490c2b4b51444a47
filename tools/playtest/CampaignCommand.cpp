#include <CLI/CLI.hpp>
#include <iostream>

#include "DumpJson.h"
#include "HeadlessGame.h"
#include "LevelRun.h"
#include "PlayCommand.h"
#include "game/campaign/CampaignFlow.h"
#include "game/level/CruLevel.h"
#include "game/screens/GameScene.h"

namespace crumb::playtest {

namespace {

using Stage = CampaignFlow::Stage;
constexpr int kMostTries = 3;

int difficultyNumber(const std::string& name) {
    return name == "easy" ? 0 : name == "hard" ? 2 : 1;
}

nlohmann::ordered_json messagesOf(Profiles& profiles) {
    auto out = nlohmann::ordered_json::array();
    for (const ProfileMessage& m : profiles.takeMessages())
        out.push_back(m.text + ": " + m.detail);
    return out;
}

/// Plays the flow's level, or passes it over when the game has no file for it; prints its line.
bool playFlowLevel(HeadlessGame& headless, GameScene& scene, CampaignFlow& flow, const RigOptions& options,
                   const PlayRequest& request) {
    const LevelInfo level = flow.level();
    nlohmann::ordered_json line;
    bool bad = false;
    if (!std::filesystem::exists(options.data / level.file)) {
        line["level"] = level.name;
        line["played"] = false;
        flow.passOver();
    } else {
        LevelRun run = runLevel(headless, scene, request, level.file, level.name, flow.levelProfile());
        line = std::move(run.line);
        bad = run.bad;
        if (run.level && run.level->finished())
            flow.finishLevel(reportOf(*run.level));
        else
            flow.leaveLevel();
        if (flow.stage() == Stage::DayResult) {
            const DayOutcome& outcome = flow.outcome();
            line["won"] = outcome.won;
            line["best"] = outcome.best;
            line["credits"] = outcome.creditsEarned;
            line["trophies"] = outcome.trophies;
        }
    }
    line["number"] = level.number;
    line["messages"] = messagesOf(flow.profiles());
    std::cout << dumpLine(line) << std::endl;
    return bad;
}

} // namespace

int playCampaign(const RigOptions& options, const PlayRequest& request) {
    RecordingLog log;
    HeadlessGame headless(log, options, request.seed);
    if (!request.saveDir.empty())
        headless.game().keepProfilesIn(request.saveDir);
    Engine& engine = headless.engine();
    headless.game().start();
    engine.scenes().show("game", "");
    auto* scene = dynamic_cast<GameScene*>(engine.scenes().current());
    CampaignFlow* flow = headless.game().campaign();
    if (!scene || !flow) {
        std::cerr << "play: the scenes describe no game scene, or the components no player manager\n";
        return contentAtFault;
    }
    // Until the menus exist, the rig chooses the player and goes from screen to screen by the flow itself.
    Profiles& profiles = flow->profiles();
    if (!profiles.current() && !profiles.players().empty())
        profiles.choosePlayer(0);
    if (!profiles.current())
        profiles.addPlayer(request.player, difficultyNumber(request.difficulty));
    flow->begin();
    int played = 0, triesOfOneLevel = 0, lastLevel = 0;
    bool bad = false;
    while (request.mostLevels == 0 || played < request.mostLevels) {
        const Stage stage = flow->stage();
        if (stage == Stage::Level) {
            // A player who cannot win a day would try it for ever.
            triesOfOneLevel = flow->level().number == lastLevel ? triesOfOneLevel + 1 : 1;
            lastLevel = flow->level().number;
            if (triesOfOneLevel > kMostTries)
                break;
            bad = playFlowLevel(headless, *scene, *flow, options, request) || bad;
            ++played;
        } else if (stage == Stage::DayResult) {
            flow->proceed();
        } else if (stage != Stage::Calendar || !flow->playNext()) {
            break;
        }
    }
    const PlayerProfile* player = flow->player();
    const LevelInfo* next = player ? flow->rules().level(player->currentLevel) : nullptr;
    nlohmann::ordered_json line;
    line["campaign"] = flow->stage() == Stage::GameOver ? "over" : "going";
    line["levels"] = played;
    line["next"] = next ? nlohmann::ordered_json(next->name) : nlohmann::ordered_json(nullptr);
    line["credits"] = player ? player->credits : 0;
    line["trophies"] =
        player ? std::vector<int>(player->trophiesWon.begin(), player->trophiesWon.end()) : std::vector<int>{};
    line["saved"] = profiles.keeps();
    line["messages"] = messagesOf(profiles);
    std::cout << dumpLine(line) << std::endl;
    return bad ? contentAtFault : ok;
}

} // namespace crumb::playtest
