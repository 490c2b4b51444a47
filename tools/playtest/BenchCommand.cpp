/*
 * Measures what a level costs in wall-clock time while game time moves on by a fixed 16 ms a
 * frame, however long the frame took. Loading and the first frame are timed apart, then each pass
 * of the loop adds one sample to the update times and one to the frame times. Percentiles are
 * taken only after the level ends, so sorting does not disturb the timed frames.
 */
#include "BenchCommand.h"

#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <iostream>
#include <vector>

#include "DumpJson.h"
#include "Players.h"
#include "RoomView.h"
#include "engine/AudioDevice.h"
#include "game/Game.h"
#include "game/level/CruLevel.h"
#include "game/screens/GameScene.h"
#include "platform/PangoTextShaper.h"
#include "platform/RsvgRasterizer.h"
#include "platform/SdlWindow.h"

namespace crumb::playtest {

namespace {

using Clock = std::chrono::steady_clock;
constexpr Millis kStep = 16;
constexpr Millis kMostGameTime = 30 * 60 * 1000;

// The clock is a steady one, so a change of the system time cannot bend a measurement.
double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes the samples by value, so sorting leaves the caller's list in order. The index is cut down
// to a whole number: for 200 values and p of 0.99, 0.99 * 199 is 197.01, which gives index 197,
// the third largest. p must lie between 0 and 1.
double percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    return values[index];
}

// This is the high-water mark of the whole process, loading included, not the memory in use at the
// moment of the call.
double peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

} // namespace

CLI::App* addBenchCommand(CLI::App& app, RigOptions& options, std::string& level) {
    CLI::App* command = app.add_subcommand("bench", "plays a level in a window and measures its frames");
    command->add_option("LEVEL", level, "a level under script/shifts/")->required();
    addRigOptions(*command, options);
    return command;
}

int bench(const RigOptions& options, const std::string& level) {
    Log log;
    log.setPriority(Log::Level::Warning);
    Game game(log, Game::Options{options.data, options.language, 1});
    RsvgRasterizer rasterizer;
    PangoTextShaper text;
    NullAudioDevice audio;
    std::string whyNot;
    auto window = SdlWindow::open(whyNot, 1024, 768);
    if (!window) {
        std::cerr << "bench: " << whyNot << "\n";
        return inputUnreadable;
    }
    Devices devices;
    devices.canvas = &window->canvas();
    devices.rasterizer = &rasterizer;
    devices.text = &text;
    devices.audio = &audio;
    game.engine().setDevices(devices);
    game.start();
    game.engine().scenes().show("game", "");
    auto* scene = dynamic_cast<GameScene*>(game.engine().scenes().current());
    if (!scene)
        return contentAtFault;

    const auto loadStart = Clock::now();
    CruLevel& played = scene->play("script/shifts/" + level);
    const double loadMs = msSince(loadStart);
    // The first frame is kept out of the samples, as any work done only once would distort them.
    const auto firstStart = Clock::now();
    game.frame(kStep);
    game.render();
    window->canvas().present();
    const double firstFrameMs = msSince(firstStart);

    auto player = Player::make("good", 1, false);
    Hands hands(game);
    RoomView view(*scene, played);
    std::vector<double> updates, frames;
    // Starts at one step because the first frame above has already moved the game on by that much.
    for (Millis now = kStep; !played.finished() && now < kMostGameTime; now += kStep) {
        window->poll();
        // Both samples count from here, after the window's events are polled: the update time
        // covers the player's step and the game's frame, and the frame time covers these plus
        // rendering and presenting.
        const auto start = Clock::now();
        player->step(now, view, hands);
        game.frame(kStep);
        updates.push_back(msSince(start));
        game.render();
        window->canvas().present();
        frames.push_back(msSince(start));
    }
    nlohmann::ordered_json line;
    line["firstFrameMs"] = firstFrameMs;
    line["loadMs"] = loadMs;
    line["updateP99Ms"] = percentile(updates, 0.99);
    line["frameP50Ms"] = percentile(frames, 0.5);
    line["frameP99Ms"] = percentile(frames, 0.99);
    // With no samples max_element returns the end, which must not be dereferenced.
    line["frameMaxMs"] = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
    line["peakRssMb"] = peakRssMb();
    std::cout << dumpLine(line) << std::endl;
    return game.engine().errors().empty() ? ok : contentAtFault;
}

} // namespace crumb::playtest
