/*
 * Puts a player's progress together by hand, then sends the campaign flow from screen to screen
 * and writes a picture of each. The screens draw on that shared progress, so the changes to it and
 * the calls on the flow have to stay in order. The last part starts a day and brings up its
 * banners one after another over the same game scene. The names of the pictures, the errors and
 * the missing resources end up in one JSON line.
 */
#include "BetweenCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "DumpJson.h"
#include "HeadlessGame.h"
#include "engine/Rasterizer.h"
#include "game/career/CampaignFlow.h"
#include "game/level/CruLevel.h"
#include "game/screens/GameScene.h"
#include "game/screens/InterstitialScene.h"

namespace crumb::playtest {

CLI::App* addBetweenCommand(CLI::App& app, RigOptions& options, BetweenRequest& request) {
    CLI::App* command = app.add_subcommand("between", "pictures of the screens between the days and the banners");
    command->add_option("--out", request.out, "the folder for the pictures")->required();
    addRigOptions(*command, options);
    return command;
}

int between(const RigOptions& options, const BetweenRequest& request) {
    RecordingLog log;
    HeadlessGame headless(log, options);
    Engine& engine = headless.engine();
    headless.game().start();
    CampaignFlow& flow = *headless.game().flow();
    // A reference into the flow, so what is changed here is what its screens go by.
    Progress& progress = flow.progress();
    // A player some way into the game: the farmyard's first days played, the orchard reached.
    for (int day = 1; day <= 4; ++day)
        progress.finishDay(flow.levelFile(day + 1), DayOutcome{400 + day * 300, day != 3, day == 2, day == 1});
    // Level 5 is set last, so it is the current one when the first calendar is shown.
    progress.setCurrentLevel(14);
    progress.setCurrentLevel(5);
    progress.buy("register", 1, 100);
    progress.award(DayTally{});
    progress.reach(7, DayTally{});

    std::filesystem::create_directories(request.out);
    nlohmann::ordered_json line;
    // Runs whole frames until the wait is covered, so that slides and fades can play out: 1800 ms
    // takes 113 frames, or 1808 ms. The first push_back turns the empty "shots" value into an
    // array.
    auto shoot = [&](const std::string& name, Millis wait) {
        for (Millis t = 0; t < wait; t += 16)
            headless.game().frame(16);
        headless.game().render();
        headless.rasterizer().writePng(headless.canvas().readPixels(), request.out / (name + ".png"));
        line["shots"].push_back(name);
    };
    flow.showCalendar();
    shoot("calendar_farmyard", 1800);
    for (int r = 2; r <= 5; ++r) {
        // A restaurant's picture on its own, as the calendar changes to it.
        flow.showRestaurant(r);
        if (auto* calendar = dynamic_cast<InterstitialScene*>(engine.scenes().current())) {
            (void)calendar;
            // Makes the restaurant's first day the current level, or level 1 if it has none,
            // before the calendar is shown again for the picture.
            progress.setCurrentLevel(flow.levelOf(r, 1).value_or(1));
            flow.showCalendar();
        }
        shoot("calendar_restaurant" + std::to_string(r), 2500);
    }
    // The loop above has moved the current level, so it is put back for the screens that follow.
    progress.setCurrentLevel(5);
    flow.showCalendar();
    flow.showShop();
    shoot("shop", 1200);
    flow.showTrophies();
    shoot("trophies", 1200);
    flow.showFireworks(5);
    shoot("fireworks", 2600);
    flow.choose(2);
    flow.standIn = "script/shifts/test_rest1.desc";
    flow.play(2);
    shoot("day_start", 1000);
    // Without a game scene and its level the banners are left out, and the exit code still rests
    // on errors and missing resources alone.
    if (auto* game = dynamic_cast<GameScene*>(engine.scenes().current()); game && game->level()) {
        for (Millis t = 0; t < 4000; t += 16)
            headless.game().frame(16);
        CruLevel& level = *game->level();
        // One level serves both results: its score is set by hand before each dayOver, 1900 for
        // the winning picture and 300 for the losing one.
        level.score = 1900;
        flow.dayOver(*game, level);
        shoot("day_won", 800);
        // The winning banner is taken down so that it does not stand in the losing picture.
        if (Node* result = game->getChild("shift_result"))
            result->removeFromParent();
        level.score = 300;
        flow.dayOver(*game, level);
        shoot("day_lost", 800);
        if (Node* result = game->getChild("shift_result"))
            result->removeFromParent();
        if (auto sign = game->createDialog("shift_close"))
            game->openDialog(std::move(sign));
        shoot("day_closed", 600);
        if (auto end = game->createDialog("game_end"))
            game->openDialog(std::move(end));
        shoot("game_end", 800);
    }
    line["errors"] = engine.errors();
    line["missing"] =
        std::vector<std::string>(engine.resources().missing().begin(), engine.resources().missing().end());
    std::cout << dumpLine(line) << std::endl;
    return engine.errors().empty() && line["missing"].empty() ? ok : contentAtFault;
}

} // namespace crumb::playtest
