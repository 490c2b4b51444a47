/*
 * Plays one level with a simulated player in steps of game time and sums up its course in one JSON
 * line. The watch is built before the level is loaded, so its starting state and wall clock take
 * in the loading too; start then hands it the level, step runs until over says so, and result
 * reads everything out. Each step feeds the checksum, the card game watch, the source use and the
 * screenshots. A level that could not be loaded still gives a line, and its run counts as bad.
 */
#include "LevelRun.h"

#include <chrono>
#include <cmath>

#include "Checksum.h"
#include "HeadlessGame.h"
#include "Players.h"
#include "RoomView.h"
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
    // The position is rounded to whole units, so 10.4 goes in as 10 and tiny differences in the
    // arithmetic seldom reach the checksum.
    if (Character* hero = level.hero()) {
        sum.add(static_cast<std::int64_t>(std::lround(hero->x)));
        sum.add(static_cast<std::int64_t>(std::lround(hero->y)));
    }
}

/// The memories of the album that the day captured and missed, by number.
nlohmann::ordered_json memoriesOf(CruLevel& level) {
    nlohmann::ordered_json out{{"captured", nlohmann::ordered_json::array()},
                               {"missed", nlohmann::ordered_json::array()}};
    // Only this kind of profile is asked about its memories; with another, both arrays stay empty.
    // A memory that is both captured and missed is listed as captured.
    auto* kept = dynamic_cast<MemoriesInMemory*>(&level.memories());
    for (int index = 1; kept && index <= 25; ++index) {
        if (kept->hasMemory(index))
            out["captured"].push_back(index);
        else if (kept->hasMissed(index))
            out["missed"].push_back(index);
    }
    return out;
}

// Null tells a level without such a score from one whose score is 0.
nlohmann::ordered_json scoreOrNull(const Value& v) {
    return v.isNumber() ? nlohmann::ordered_json(v.asNumber()) : nlohmann::ordered_json(nullptr);
}

} // namespace

RunStart RunStart::now(Engine& engine) {
    return {engine.errors().size(),
            std::set<std::string>(engine.resources().missing().begin(), engine.resources().missing().end())};
}

// The watch keeps references to the game and the request, so both must outlive it.
LevelWatch::LevelWatch(HeadlessGame& headless, const PlayRequest& request, std::string levelName, RunStart since)
    : headless_(headless), request_(request), levelName_(std::move(levelName)), since_(std::move(since)),
      hands_(headless.game()), wallStart_(std::chrono::steady_clock::now()) {
    // Any other word, and an empty one, means Solve.
    const CardPlay::Way cards = request.cards == "time-out" ? CardPlay::Way::TimeOut
                                : request.cards == "leave"  ? CardPlay::Way::Leave
                                                            : CardPlay::Way::Solve;
    // An empty text leaves the choice open with nullopt; otherwise "yes" is true and all other
    // words are false.
    const std::optional<bool> tour =
        request.tutorial.empty() ? std::nullopt : std::optional<bool>(request.tutorial == "yes");
    player_ = Player::make(request.player, request.seed, request.skipStory, cards, tour);
}

// Defined here because the header only declares RoomView, and unique_ptr needs the full type to
// delete it.
LevelWatch::~LevelWatch() = default;

// Without a level there is no view either; over is then true from the start, so step returns
// before using any of them.
void LevelWatch::start(GameScene& scene, CruLevel* level) {
    scene_ = &scene;
    level_ = level;
    if (level)
        view_ = std::make_unique<RoomView>(scene, *level);
}

bool LevelWatch::over() const {
    return !level_ || level_->finished() || now_ >= kMostGameTime;
}

void LevelWatch::step() {
    Engine& engine = headless_.engine();
    if (over())
        return;
    // The player acts first, so the frame that follows handles the taps.
    player_->step(now_, *view_, hands_);
    // True for just one step, the one that reaches finishAt. With finishAt 1000 and steps of 16 ms
    // it fires at 992, because 1008 is past the mark; at 1008 the first comparison fails. Zero
    // turns it off.
    if (request_.finishAt > 0 && now_ < request_.finishAt && now_ + request_.stepMs >= request_.finishAt)
        engine.guard("finishing the shift", [&] { level_->fireTrigger("finishShift", nullptr); });
    headless_.game().frame(request_.stepMs);
    now_ += request_.stepMs;
    cardGame_.look(*scene_);
    // The first sample comes after the first frame. The mark moves on by a fixed second, not from
    // the present time, so lateness does not add up: with steps of 16 ms the next samples fall at
    // 1008 and 2000.
    if (now_ >= nextSample_) {
        nextSample_ += kChecksumEvery;
        sample(sum_, *level_);
        sourceUse_.look(*level_);
    }
    // Without a folder for the shots nothing is rendered at all. File numbers start at 000.
    if (!request_.shots.empty() && now_ >= nextShot_) {
        nextShot_ += request_.shotEveryMs;
        headless_.game().render();
        std::filesystem::create_directories(request_.shots);
        char file[64];
        std::snprintf(file, sizeof file, "%s-%03d.png", levelName_.c_str(), shot_++);
        headless_.rasterizer().writePng(headless_.canvas().readPixels(), request_.shots / file);
    }
}

LevelRun LevelWatch::result() {
    Engine& engine = headless_.engine();
    CruLevel* level = level_;
    const auto wallMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - wallStart_).count();
    LevelRun run;
    run.level = level;
    nlohmann::ordered_json& line = run.line;
    // Each key is written even without a level, with null, 0 or an empty list, so that all lines
    // have the same shape.
    line["level"] = levelName_;
    line["finished"] = level && level->finished();
    line["score"] = level ? level->score : 0;
    line["target"] = level && level->isGamePlayLevel ? scoreOrNull(level->targetScore("target")) : nullptr;
    line["expert"] = level && level->isGamePlayLevel ? scoreOrNull(level->targetScore("expert")) : nullptr;
    const Event* event = level ? level->event() : nullptr;
    // An event that has not completed gives null, not "lost".
    line["event"] = event && event->completed ? nlohmann::ordered_json(event->won ? "won" : "lost")
                                              : nlohmann::ordered_json(nullptr);
    line["served"] = level ? level->service().served() : 0;
    line["leftAngry"] = level ? level->service().angry() : 0;
    line["scenes"] = level ? level->storiesPlayed() : std::vector<std::string>{};
    line["lines"] = level ? level->linesShown() : std::vector<std::string>{};
    line["cards"] =
        cardGame_.outcome().empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(cardGame_.outcome());
    line["memories"] = level ? memoriesOf(*level) : nlohmann::ordered_json(nullptr);
    // Skips what was there before the run: with 2 errors then and 5 now, the last three are
    // copied.
    std::vector<std::string> errors(engine.errors().begin() + static_cast<std::ptrdiff_t>(since_.errors),
                                    engine.errors().end());
    // What the player could not reach counts as an error too, and so makes the run bad.
    for (const std::string& what : hands_.unreachable())
        errors.push_back("the player could not reach " + what);
    line["errors"] = errors;
    std::vector<std::string> missing;
    for (const std::string& what : engine.resources().missing())
        if (!since_.missing.contains(what))
            missing.push_back(what);
    line["missing"] = missing;
    // Sources in the room that went into nothing a guest was given.
    line["unserved"] = level ? sourceUse_.unserved(*level) : std::vector<std::string>{};
    line["gameMs"] = now_;
    line["wallMs"] = wallMs;
    line["checksum"] = sum_.hex();
    // A lost event, a missed target or unserved sources do not make a run bad.
    run.bad = !line["finished"].get<bool>() || !errors.empty() || !missing.empty();
    return run;
}

LevelRun runLevel(HeadlessGame& headless, GameScene& scene, const PlayRequest& request, const std::string& levelFile,
                  const std::string& levelName, const LevelProfile& profile) {
    LevelWatch watch(headless, request, levelName, RunStart::now(headless.engine()));
    CruLevel* level = nullptr;
    headless.engine().guard("loading " + levelName, [&] { level = &scene.play(levelFile, profile); });
    watch.start(scene, level);
    while (!watch.over())
        watch.step();
    return watch.result();
}

} // namespace crumb::playtest
