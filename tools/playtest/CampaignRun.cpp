/*
 * Plays the campaign without a window in one loop of fixed time steps, printing a line of JSON for
 * each finished day and a last one for the run. Each pass looks at the current scene, lets the
 * day's player act while a level is unfinished and the screen player act on other scenes, reports
 * a day that has just ended, and then advances the game by one frame. Both players act through the
 * same Hands, and neither acts during a scene transition.
 */
#include "CampaignRun.h"

#include <chrono>
#include <iostream>
#include <set>

#include "DumpJson.h"
#include "HeadlessGame.h"
#include "Players.h"
#include "RoomView.h"
#include "ScreenPlayer.h"
#include "engine/Rasterizer.h"
#include "game/career/CampaignFlow.h"
#include "game/level/CruLevel.h"
#include "game/screens/GameScene.h"

namespace crumb::playtest {

namespace {

/// A run that has not reached the end of what it was asked to play after this much game time has not finished.
constexpr Millis kMostGameTime = 8 * 60 * 60 * 1000;

Difficulty difficultyOf(const std::string& name) {
    // The first value is 0.0 for "easy" and 1.0 for "hard"; any other name, a misspelt one too,
    // gives 0.5.
    return {name == "easy" ? 0.0 : name == "hard" ? 1.0 : 0.5, 0.5};
}

nlohmann::ordered_json dayLine(CampaignFlow& flow, CruLevel& level) {
    nlohmann::ordered_json line;
    line["level"] = flow.levelFile(flow.playingLevel());
    line["played"] = level.get("name").asString();
    line["score"] = level.score;
    // A level that is not a gameplay level has no target to meet, so the line carries null rather
    // than a number.
    line["target"] = level.isGamePlayLevel ? nlohmann::ordered_json(level.targetScore("target").asNumber())
                                           : nlohmann::ordered_json(nullptr);
    line["won"] = flow.lastDayWon();
    line["credits"] = flow.progress().credits();
    return line;
}

} // namespace

int playCampaign(const RigOptions& options, const PlayRequest& request) {
    RecordingLog log;
    HeadlessGame headless(log, options, request.seed);
    Engine& engine = headless.engine();
    const auto wallStart = std::chrono::steady_clock::now();
    headless.game().start();
    CampaignFlow& flow = *headless.game().flow();
    flow.difficulty = difficultyOf(request.difficulty);
    if (!request.standIn.empty())
        flow.standIn = "script/shifts/" + request.standIn + ".desc";
    flow.showCalendar();

    Hands hands(headless.game());
    ScreenPlayer screens(request.player == "good");
    std::unique_ptr<Player> player;
    std::unique_ptr<RoomView> view;
    CruLevel* playing = nullptr;
    std::vector<std::string> scenesSeen;
    int daysPlayed = 0;
    bool reported = true;
    Millis now = 0, nextShot = 0;
    int shot = 0;
    auto done = [&] {
        return flow.progress().currentLevel() > flow.levelCount() ||
               (request.days > 0 && daysPlayed >= request.days && reported);
    };
    while (!done() && now < kMostGameTime) {
        Scene* scene = engine.scenes().current();
        const std::string& name = engine.scenes().currentName();
        if (scenesSeen.empty() || scenesSeen.back() != name)
            scenesSeen.push_back(name);
        auto* game = dynamic_cast<GameScene*>(scene);
        // While a transition runs the level counts as null, which also clears `playing`; a later
        // level is then noticed as new even if it has the same address.
        CruLevel* level = game && !engine.scenes().inTransition() ? game->level() : nullptr;
        if (level != playing) {
            playing = level;
            if (level) {
                // Each day gets a fresh player with its own repeatable seed: with seed 7, the
                // first day uses 7 and the second 8.
                player = Player::make(request.player, request.seed + static_cast<std::uint64_t>(daysPlayed),
                                      request.skipStory);
                view = std::make_unique<RoomView>(*game, *level);
                screens.dayStarted();
                reported = false;
            }
        }
        if (scene && !engine.scenes().inTransition()) {
            if (level && !level->finished())
                player->step(now, *view, hands);
            else
                screens.step(now, *scene, name, hands);
        }
        // A finished level can stay current for many frames, so `reported` keeps its day from
        // being counted and printed twice.
        if (level && level->finished() && !reported) {
            reported = true;
            ++daysPlayed;
            std::cout << dumpLine(dayLine(flow, *level)) << std::endl;
        }
        headless.game().frame(request.stepMs);
        now += request.stepMs;
        // At most one picture is taken per frame, after the frame has run. With steps of 16 ms and
        // a picture every 1000 ms, they fall at 16, 1008 and 2000 ms.
        if (!request.shots.empty() && now >= nextShot) {
            nextShot += request.shotEveryMs;
            headless.game().render();
            std::filesystem::create_directories(request.shots);
            char file[96];
            std::snprintf(file, sizeof file, "campaign-%04d-%s.png", shot++, name.c_str());
            headless.rasterizer().writePng(headless.canvas().readPixels(), request.shots / file);
        }
    }
    nlohmann::ordered_json line;
    line["campaign"] = true;
    line["finished"] = done();
    line["daysPlayed"] = daysPlayed;
    line["currentLevel"] = flow.progress().currentLevel();
    line["credits"] = flow.progress().credits();
    line["trophies"] = std::vector<int>(flow.progress().trophiesWon().begin(), flow.progress().trophiesWon().end());
    line["scenes"] = scenesSeen;
    std::vector<std::string> errors = engine.errors();
    for (const std::string& what : hands.unreachable())
        errors.push_back("the player could not reach " + what);
    for (const std::string& what : screens.unreachable())
        errors.push_back("the player could not reach " + what);
    line["errors"] = errors;
    line["missing"] =
        std::vector<std::string>(engine.resources().missing().begin(), engine.resources().missing().end());
    line["gameMs"] = now;
    line["wallMs"] =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - wallStart).count();
    std::cout << dumpLine(line) << std::endl;
    // A run stopped by the game time limit leaves done() false and so fails, even without errors
    // or missing resources.
    const bool bad = !done() || !errors.empty() || !line["missing"].empty();
    return bad ? contentAtFault : ok;
}

} // namespace crumb::playtest
