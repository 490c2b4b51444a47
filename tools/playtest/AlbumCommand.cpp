/*
 * Runs one headless game through two phases in fixed steps of game time: a simulated player works
 * the level, then the rig itself taps its way through the memories dialog. Both phases share the
 * same game and scene, so the album opens over whatever state the level left behind. What each
 * step finds goes into one ordered JSON line, and the exit code is worked out from that line at
 * the end. Once the game scene is there, a step that fails therefore shows as a value in the
 * output and does not stop the run.
 */
#include "AlbumCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "DumpJson.h"
#include "HeadlessGame.h"
#include "Players.h"
#include "RoomView.h"
#include "game/level/CruLevel.h"
#include "game/memories/DialogMemories.h"
#include "game/memories/MemoryProfile.h"
#include "game/screens/GameScene.h"

namespace crumb::playtest {

namespace {

constexpr Millis kStep = 16;
// Caps a level that never finishes: 1,800,000 ms in steps of 16 is at most 112,500 frames.
constexpr Millis kMostGameTime = 30 * 60 * 1000;

/// The rig's own steps through the album, each photographed when shots are asked for.
class AlbumWalk {
public:
    // Both arguments are kept as references, so they must outlive the walk.
    AlbumWalk(HeadlessGame& headless, const AlbumRequest& request) : headless_(headless), request_(request) {}

    // Rounds up to whole frames: 400 ms is exactly 25 frames, while 300 ms takes 19 and so lasts
    // 304 ms.
    void wait(Millis ms) {
        for (Millis t = 0; t < ms; t += kStep)
            headless_.game().frame(kStep);
    }
    // Down and up arrive with no frame between them; the callers wait afterwards so that
    // animations can run before anything is read or pictured.
    void tap(Point at) {
        headless_.game().pointer({PointerEvent::Phase::Down, at, true});
        headless_.game().pointer({PointerEvent::Phase::Up, at, true});
    }
    // Aims at the node's centre, turned from its own coordinates into world ones. A null node is
    // skipped, so a button that is not found costs a tap and not a crash.
    void tap(const Node* node) {
        if (node)
            tap(node->toWorld({node->width / 2, node->height / 2}));
    }
    // Without a folder it returns before rendering. For level "a" and step "open" the file is
    // "a-album-open.png".
    void shot(const std::string& what) {
        if (request_.shots.empty())
            return;
        headless_.game().render();
        std::filesystem::create_directories(request_.shots);
        headless_.rasterizer().writePng(headless_.canvas().readPixels(),
                                        request_.shots / (request_.level + "-album-" + what + ".png"));
    }

private:
    HeadlessGame& headless_;
    const AlbumRequest& request_;
};

} // namespace

CLI::App* addAlbumCommand(CLI::App& app, RigOptions& options, AlbumRequest& request) {
    CLI::App* album = app.add_subcommand("album", "plays a level, then opens the memories album and goes through it");
    album->add_option("LEVEL", request.level, "a level under script/shifts/")->required();
    album->add_option("--player", request.player, "good, slow, idle or monkey")
        ->check(CLI::IsMember({"good", "slow", "idle", "monkey"}));
    album->add_option("--seed", request.seed, "the game's seed");
    album->add_option("--shots", request.shots, "a folder for screenshots of each step");
    addRigOptions(*album, options);
    return album;
}

int showAlbum(const RigOptions& options, const AlbumRequest& request) {
    RecordingLog log;
    HeadlessGame headless(log, options, request.seed);
    Engine& engine = headless.engine();
    headless.game().start();
    engine.scenes().show("game", "");
    auto* scene = dynamic_cast<GameScene*>(engine.scenes().current());
    if (!scene) {
        std::cerr << "album: the scenes describe no game scene\n";
        return contentAtFault;
    }
    CruLevel* level = nullptr;
    // The pointer is set only once play has returned, so the code below allows for a null level:
    // it skips the playing and the captured list but still tries the album.
    engine.guard("loading " + request.level, [&] { level = &scene->play("script/shifts/" + request.level); });
    nlohmann::ordered_json line;
    line["level"] = request.level;
    if (level) {
        auto player = Player::make(request.player, request.seed, false);
        Hands hands(headless.game());
        RoomView view(*scene, *level);
        for (Millis now = 0; !level->finished() && now < kMostGameTime; now += kStep) {
            player->step(now, view, hands);
            headless.game().frame(kStep);
        }
    }
    AlbumWalk walk(headless, request);
    // This shared pointer keeps the dialog alive after it closes, so the raw album pointer can
    // still be asked isRemoved at the end.
    std::shared_ptr<Dialog> made = scene->createDialog("memories");
    auto* album = dynamic_cast<DialogMemories*>(made.get());
    if (album) {
        scene->openDialog(made);
        walk.wait(400);
        walk.shot("open");
        line["pages"] = album->pages();
        line["opensOn"] = album->page();
        nlohmann::ordered_json captured = nlohmann::ordered_json::array();
        // Collects the captured numbers from 1 to 25 in rising order, so the front one used below
        // is the lowest: with 3 and 7 captured, "memory3" is tapped.
        for (int index = 1; level && index <= 25; ++index)
            if (level->memories().hasMemory(index))
                captured.push_back(index);
        line["captured"] = captured;
        walk.tap(album->child("next"));
        walk.wait(400);
        walk.shot("next");
        line["afterNext"] = album->page();
        walk.tap(album->child("prev"));
        walk.wait(400);
        line["afterPrev"] = album->page();
        if (!captured.empty()) {
            const int memory = captured.front().get<int>();
            walk.tap(album->getChild("memory" + std::to_string(memory)));
            walk.wait(300);
            walk.shot("question");
            // Read before "yes" is tapped, while the question should still be up.
            line["asked"] = album->asking();
            walk.tap(album->getChild("yes"));
            walk.wait(800);
            walk.shot("replay");
            line["replayed"] = album->replaying();
            walk.tap({512, 384});
            walk.wait(200);
        }
        walk.tap(album->child("back"));
        walk.wait(400);
        line["closed"] = album->isRemoved();
    }
    line["errors"] = engine.errors();
    line["missing"] =
        std::vector<std::string>(engine.resources().missing().begin(), engine.resources().missing().end());
    std::cout << dumpLine(line) << std::endl;
    // The order of the tests matters: "closed" is filled in only when there was an album, and
    // get<bool> on the null value left otherwise would throw.
    const bool bad = !album || !line["closed"].get<bool>() || !line["errors"].empty() || !line["missing"].empty();
    return bad ? contentAtFault : ok;
}

} // namespace crumb::playtest
