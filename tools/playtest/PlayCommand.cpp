#include "PlayCommand.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <iostream>

#include "CampaignRun.h"
#include "Checksum.h"
#include "DumpJson.h"
#include "HeadlessGame.h"
#include "Players.h"
#include "RoomView.h"
#include "engine/Rasterizer.h"
#include "game/customers/CustomerGroup.h"
#include "game/events/Event.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/screens/GameScene.h"

namespace crumb::playtest {

namespace {

/// A level that has not ended after this much game time has not finished.
constexpr Millis kMostGameTime = 30 * 60 * 1000;
constexpr Millis kChecksumEvery = 1000;

Difficulty difficultyNamed(const std::string& name) {
    const double frac = name == "easy" ? 0 : name == "hard" ? 1 : 0.5;
    return {frac, 0.5};
}

/// What the course of the game looks like at a moment, for the checksum.
void sample(Checksum& sum, CruLevel& level) {
    sum.add(level.score);
    for (const auto& item : level.tray().items())
        sum.add(item.product);
    for (CustomerGroup* g : level.seating().groups()) {
        sum.add(groupStateName(g->state()));
        sum.add(g->mood().hearts());
    }
    if (Character* hero = level.hero()) {
        sum.add(static_cast<std::int64_t>(std::lround(hero->x)));
        sum.add(static_cast<std::int64_t>(std::lround(hero->y)));
    }
}

nlohmann::ordered_json scoreOrNull(const Value& v) {
    return v.isNumber() ? nlohmann::ordered_json(v.asNumber()) : nlohmann::ordered_json(nullptr);
}

int playLevel(const RigOptions& options, const PlayRequest& request, const std::string& levelName) {
    RecordingLog log;
    HeadlessGame headless(log, options, request.seed);
    Engine& engine = headless.engine();
    auto player = Player::make(request.player, request.seed, request.skipStory);
    const auto wallStart = std::chrono::steady_clock::now();

    headless.game().start();
    engine.scenes().show("game", "");
    auto* scene = dynamic_cast<GameScene*>(engine.scenes().current());
    if (!scene) {
        std::cerr << "play: the scenes describe no game scene\n";
        return contentAtFault;
    }
    CruLevel* level = nullptr;
    engine.guard("loading " + levelName,
                 [&] { level = &scene->play("script/shifts/" + levelName, difficultyNamed(request.difficulty)); });
    Checksum sum;
    Millis now = 0;
    Hands hands(headless.game());
    if (level) {
        RoomView view(*scene, *level);
        Millis nextSample = 0, nextShot = 0;
        int shot = 0;
        while (!level->finished() && now < kMostGameTime) {
            player->step(now, view, hands);
            headless.game().frame(request.stepMs);
            now += request.stepMs;
            if (now >= nextSample) {
                nextSample += kChecksumEvery;
                sample(sum, *level);
            }
            if (!request.shots.empty() && now >= nextShot) {
                nextShot += request.shotEveryMs;
                headless.game().render();
                std::filesystem::create_directories(request.shots);
                char file[64];
                std::snprintf(file, sizeof file, "%s-%03d.png", levelName.c_str(), shot++);
                headless.rasterizer().writePng(headless.canvas().readPixels(), request.shots / file);
            }
        }
    }
    const auto wallMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - wallStart).count();

    nlohmann::ordered_json line;
    line["level"] = levelName;
    line["finished"] = level && level->finished();
    line["score"] = level ? level->score : 0;
    line["target"] = level && level->isGamePlayLevel ? scoreOrNull(level->targetScore("target")) : nullptr;
    line["expert"] = level && level->isGamePlayLevel ? scoreOrNull(level->targetScore("expert")) : nullptr;
    const Event* event = level ? level->event() : nullptr;
    line["event"] = event && event->completed ? nlohmann::ordered_json(event->won ? "won" : "lost")
                                              : nlohmann::ordered_json(nullptr);
    line["served"] = level ? level->service().served() : 0;
    line["leftAngry"] = level ? level->service().angry() : 0;
    line["scenes"] = level ? level->storiesPlayed() : std::vector<std::string>{};
    line["lines"] = level ? level->linesShown() : std::vector<std::string>{};
    std::vector<std::string> errors = engine.errors();
    for (const std::string& what : hands.unreachable())
        errors.push_back("the player could not reach " + what);
    line["errors"] = errors;
    line["missing"] =
        std::vector<std::string>(engine.resources().missing().begin(), engine.resources().missing().end());
    line["gameMs"] = now;
    line["wallMs"] = wallMs;
    line["checksum"] = sum.hex();
    std::cout << dumpLine(line) << std::endl;
    const bool bad = !line["finished"].get<bool>() || !errors.empty() || !line["missing"].empty();
    return bad ? contentAtFault : ok;
}

} // namespace

CLI::App* addPlayCommand(CLI::App& app, RigOptions& options, PlayRequest& request) {
    CLI::App* play = app.add_subcommand("play", "plays levels by pointer, as a kind of player would");
    play->add_option("LEVEL", request.levels, "levels under script/shifts/");
    play->add_flag("--campaign", request.campaign, "the whole game, through its screens");
    play->add_option("--stand-in", request.standIn, "for the campaign: a level played for each day not there yet");
    play->add_option("--days", request.days, "for the campaign: the days to play before the run ends");
    play->add_option("--player", request.player, "good, slow, idle or monkey")
        ->check(CLI::IsMember({"good", "slow", "idle", "monkey"}));
    play->add_option("--difficulty", request.difficulty, "easy, normal or hard")
        ->check(CLI::IsMember({"easy", "normal", "hard"}));
    play->add_option("--seed", request.seed, "the game's seed");
    play->add_option("--step", request.stepMs, "milliseconds a frame")->check(CLI::Range(1, 1000));
    play->add_flag("--skip-story", request.skipStory, "skips every story");
    play->add_option("--shots", request.shots, "a folder for screenshots");
    play->add_option("--shot-every", request.shotEveryMs, "milliseconds between screenshots")
        ->check(CLI::Range(16, 600000));
    addRigOptions(*play, options);
    return play;
}

int play(const RigOptions& options, const PlayRequest& request) {
    if (request.campaign)
        return playCampaign(options, request);
    if (request.levels.empty()) {
        std::cerr << "play: name a LEVEL, or --campaign\n";
        return inputUnreadable;
    }
    int worst = ok;
    for (const std::string& level : request.levels)
        worst = std::max(worst, playLevel(options, request, level));
    return worst;
}

} // namespace crumb::playtest
