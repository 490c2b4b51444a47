#include "LevelRun.h"

#include <chrono>
#include <cmath>

#include "Checksum.h"
#include "HeadlessGame.h"
#include "Players.h"
#include "RoomView.h"
#include "SourceUse.h"
#include "engine/Rasterizer.h"
#include "game/customers/CustomerGroup.h"
#include "game/events/Event.h"
#include "game/level/CruLevel.h"
#include "game/memories/MemoryProfile.h"
#include "game/objects/Character.h"
#include "game/screens/GameScene.h"

namespace crumb::playtest {

namespace {

/// A level that has not ended after this much game time has not finished.
constexpr Millis kMostGameTime = 30 * 60 * 1000;
constexpr Millis kChecksumEvery = 1000;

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

/// The memories of the album that the day captured and missed, by number.
nlohmann::ordered_json memoriesOf(CruLevel& level) {
    nlohmann::ordered_json out{{"captured", nlohmann::ordered_json::array()},
                               {"missed", nlohmann::ordered_json::array()}};
    auto* kept = dynamic_cast<MemoriesInMemory*>(&level.memories());
    for (int index = 1; kept && index <= 25; ++index) {
        if (kept->hasMemory(index))
            out["captured"].push_back(index);
        else if (kept->hasMissed(index))
            out["missed"].push_back(index);
    }
    return out;
}

nlohmann::ordered_json scoreOrNull(const Value& v) {
    return v.isNumber() ? nlohmann::ordered_json(v.asNumber()) : nlohmann::ordered_json(nullptr);
}

} // namespace

LevelRun runLevel(HeadlessGame& headless, GameScene& scene, const PlayRequest& request, const std::string& levelFile,
                  const std::string& levelName, const LevelProfile& profile) {
    Engine& engine = headless.engine();
    const std::size_t errorsBefore = engine.errors().size();
    const std::set<std::string> missingBefore(engine.resources().missing().begin(), engine.resources().missing().end());
    const CardPlay::Way cards = request.cards == "time-out" ? CardPlay::Way::TimeOut
                                : request.cards == "leave"  ? CardPlay::Way::Leave
                                                            : CardPlay::Way::Solve;
    const std::optional<bool> tour =
        request.tutorial.empty() ? std::nullopt : std::optional<bool>(request.tutorial == "yes");
    auto player = Player::make(request.player, request.seed, request.skipStory, cards, tour);
    const auto wallStart = std::chrono::steady_clock::now();

    CruLevel* level = nullptr;
    engine.guard("loading " + levelName, [&] { level = &scene.play(levelFile, profile); });
    Checksum sum;
    CardGameWatch cardGame;
    SourceUse sourceUse;
    Millis now = 0;
    Hands hands(headless.game());
    if (level) {
        RoomView view(scene, *level);
        Millis nextSample = 0, nextShot = 0;
        int shot = 0;
        while (!level->finished() && now < kMostGameTime) {
            player->step(now, view, hands);
            if (request.finishAt > 0 && now < request.finishAt && now + request.stepMs >= request.finishAt)
                engine.guard("finishing the shift", [&] { level->fireTrigger("finishShift", nullptr); });
            headless.game().frame(request.stepMs);
            now += request.stepMs;
            cardGame.look(scene);
            if (now >= nextSample) {
                nextSample += kChecksumEvery;
                sample(sum, *level);
                sourceUse.look(*level);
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

    LevelRun run;
    run.level = level;
    nlohmann::ordered_json& line = run.line;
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
    line["cards"] =
        cardGame.outcome().empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(cardGame.outcome());
    line["memories"] = level ? memoriesOf(*level) : nlohmann::ordered_json(nullptr);
    std::vector<std::string> errors(engine.errors().begin() + static_cast<std::ptrdiff_t>(errorsBefore),
                                    engine.errors().end());
    for (const std::string& what : hands.unreachable())
        errors.push_back("the player could not reach " + what);
    line["errors"] = errors;
    std::vector<std::string> missing;
    for (const std::string& what : engine.resources().missing())
        if (!missingBefore.contains(what))
            missing.push_back(what);
    line["missing"] = missing;
    // Sources in the room that went into nothing a guest was given.
    line["unserved"] = level ? sourceUse.unserved(*level) : std::vector<std::string>{};
    line["gameMs"] = now;
    line["wallMs"] = wallMs;
    line["checksum"] = sum.hex();
    run.bad = !line["finished"].get<bool>() || !errors.empty() || !missing.empty();
    return run;
}

} // namespace crumb::playtest
