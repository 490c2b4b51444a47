/*
 * Registers the `play` subcommand and runs what it asks for. The parser writes straight into the
 * caller's RigOptions and PlayRequest, and `play` reads them afterwards, either handing over to
 * `playCampaign` or taking the named levels in order. Each level gets its own log, headless game
 * and player profile, so nothing in those objects carries over from one level to the next. A
 * level's outcome is one line on standard output, while complaints go to standard error, and the
 * return value is an exit code.
 */
#include "PlayCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <optional>
#include <utility>

#include "DumpJson.h"
#include "EarnedUpgrades.h"
#include "HeadlessGame.h"
#include "LevelRun.h"
#include "game/campaign/CampaignRules.h"
#include "game/screens/GameScene.h"
#include "game/screens/SceneShop.h"

namespace crumb::playtest {

namespace {

// Turns the word into a fraction: "easy" gives 0, "hard" gives 1, and whatever else, "normal"
// included, gives 0.5. No name is rejected here; the option's own check does that.
Difficulty difficultyNamed(const std::string& name, double fineTuning) {
    const double frac = name == "easy" ? 0 : name == "hard" ? 1 : 0.5;
    return {frac, fineTuning};
}

/// The restaurant and day of a campaign day's level ("shift4_7"), or nothing for a story or a test level.
std::optional<std::pair<int, int>> campaignDay(const std::string& levelName) {
    const LevelInfo info = CampaignRules::describe(0, levelName);
    // Both numbers must be at least 1, so a name described with restaurant 0 or day 0 counts as no
    // campaign day.
    if (info.story || info.restaurant < 1 || info.day < 1)
        return std::nullopt;
    return std::make_pair(info.restaurant, info.day);
}

int playLevel(const RigOptions& options, const PlayRequest& request, const std::string& levelName) {
    RecordingLog log;
    HeadlessGame headless(log, options, request.seed);
    Engine& engine = headless.engine();
    headless.game().start();
    engine.scenes().show("game", "");
    // The cast gives null when there is no current scene or it is of another type, and the level
    // then ends before anything is played.
    auto* scene = dynamic_cast<GameScene*>(engine.scenes().current());
    if (!scene) {
        std::cerr << "play: the scenes describe no game scene\n";
        return contentAtFault;
    }
    LevelProfile player;
    player.difficulty = difficultyNamed(request.difficulty, request.fineTuning);
    std::vector<std::string> bought;
    // Without a campaign day there is no restaurant to look up, so `bought` stays empty and
    // `hasUpgrade` is left as the profile had it, even for "all" or "earned".
    if (const auto day = campaignDay(levelName); day && request.upgrades != "none") {
        if (request.upgrades == "all")
            for (const ShopUpgrade& u : restaurantUpgrades(engine.env(), day->first))
                bought.push_back(u.id);
        else
            bought = earnedUpgrades(engine.env(), day->first, day->second);
        // The list is captured by copy: the profile's function stays valid on its own, and
        // `bought` is still there for the report below.
        player.hasUpgrade = [bought](std::string_view id) {
            return std::find(bought.begin(), bought.end(), id) != bought.end();
        };
    }
    LevelRun run = runLevel(headless, *scene, request, "script/shifts/" + levelName, levelName, player);
    // Written even when the list is empty, so a story played with "earned" reports an empty list,
    // while "none" leaves the key out.
    if (request.upgrades != "none")
        run.line["upgrades"] = bought;
    // `std::endl` flushes, so this level's line is out before the next level starts.
    std::cout << dumpLine(run.line) << std::endl;
    return run.bad ? contentAtFault : ok;
}

} // namespace

// The options keep references to `options` and `request`, so both must outlive the parsing. A flag
// that is not given leaves the member's default in place.
CLI::App* addPlayCommand(CLI::App& app, RigOptions& options, PlayRequest& request) {
    CLI::App* play = app.add_subcommand("play", "plays levels by pointer, as a kind of player would");
    auto* levels = play->add_option("LEVEL", request.levels, "levels under script/shifts/");
    auto* campaign = play->add_flag("--campaign", request.campaign, "plays the campaign from its start, or resumes it");
    levels->excludes(campaign);
    play->add_option("--save-dir", request.saveDir, "where the campaign is saved and resumed from")->needs(campaign);
    // The range starts at 1, so the default of 0, no limit, is had only by leaving the option out.
    play->add_option("--levels", request.mostLevels, "the most levels the campaign plays")
        ->needs(campaign)
        ->check(CLI::Range(1, 1000));
    play->add_option("--player", request.player, "good, slow, idle or monkey")
        ->check(CLI::IsMember({"good", "slow", "idle", "monkey"}));
    play->add_option("--difficulty", request.difficulty, "easy, normal or hard")
        ->check(CLI::IsMember({"easy", "normal", "hard"}));
    play->add_option("--fine-tuning", request.fineTuning, "the campaign's fine-tuning, 0 (easiest) to 1")
        ->check(CLI::Range(0.0, 1.0))
        ->excludes(campaign);
    play->add_option("--seed", request.seed, "the game's seed");
    play->add_option("--step", request.stepMs, "milliseconds a frame")->check(CLI::Range(1, 1000));
    play->add_flag("--skip-story", request.skipStory, "skips every story");
    play->add_option("--shots", request.shots, "a folder for screenshots");
    play->add_option("--shot-every", request.shotEveryMs, "milliseconds between screenshots")
        ->check(CLI::Range(16, 600000));
    play->add_option("--cards", request.cards, "how the serving players meet the card game: solve, time-out or leave")
        ->check(CLI::IsMember({"solve", "time-out", "leave"}));
    play->add_option("--tutorial", request.tutorial, "whether the players take a guided tour when offered: yes or no")
        ->check(CLI::IsMember({"yes", "no"}));
    play->add_option("--upgrades", request.upgrades,
                     "which of the restaurant's upgrades a day has: none, earned (by reaching every earlier "
                     "target) or all")
        ->check(CLI::IsMember({"none", "earned", "all"}))
        ->excludes(campaign);
    play->add_option("--finish-at", request.finishAt, "finishes the shift at this game time in ms, mid-timeline");
    addRigOptions(*play, options);
    return play;
}

int play(const RigOptions& options, const PlayRequest& request) {
    if (request.campaign)
        return playCampaign(options, request);
    if (request.levels.empty()) {
        std::cerr << "play: give LEVEL... or --campaign\n";
        return inputUnreadable;
    }
    // A failing level does not stop the run: the levels after it are still played, and the largest
    // code of all is returned.
    int worst = ok;
    for (const std::string& level : request.levels)
        worst = std::max(worst, playLevel(options, request, level));
    return worst;
}

} // namespace crumb::playtest
