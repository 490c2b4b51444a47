// The game in its window: the platform's devices handed to the game, and the frame loop.

#include <SDL.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/AudioDevice.h"
#include "engine/Languages.h"
#include "engine/VideoSource.h"
#include "game/Game.h"
#include "game/screens/MenuSettings.h"
#include "platform/DeviceLocale.h"
#include "platform/PangoTextShaper.h"
#include "platform/RsvgRasterizer.h"
#include "platform/SdlAudioDevice.h"
#include "platform/SdlWindow.h"
#include "platform/TheoraVideoSource.h"

namespace {

using namespace crumb;

// Also the reason a minimised window can be polled slowly: the 50 ms wait in the loop stays under
// this limit, so no game time is cut off there.
constexpr Millis kLongestStep = 100; // a stall of seconds must not make the game jump
constexpr Uint64 kFrameBudget = 16;  // without vsync the loop must not spin

struct Options {
    std::filesystem::path data;
    std::string language;
    std::uint64_t seed = 0; // 0: a new game each time
};

// A name that was asked for must be a known one, since the lookup's result is used without a test;
// main checks this before it calls run. Without a name the device's locale decides, and English is
// left when that matches no language.
std::string chooseLanguage(const std::string& asked) {
    if (!asked.empty())
        return std::string(languageNamed(asked)->name);
    if (auto device = languageForLocale(deviceLocale()))
        return std::string(device->name);
    return "English";
}

/// The platform's folder for what the game keeps of its players; nothing when it has none.
std::optional<std::filesystem::path> saveFolder() {
    char* path = SDL_GetPrefPath("Quillmere", "Crumbella");
    if (!path)
        return std::nullopt;
    std::filesystem::path folder(path);
    // SDL allocated this string and leaves it to the caller to free; the path above has its own
    // copy by now.
    SDL_free(path);
    return folder;
}

/// What the window shows, as the log tells it: the scene, and the level while one is played ("game shift1_1").
std::string showing(Game& game) {
    std::string what = game.engine().scenes().currentName();
    // Without a campaign the flow is null, and outside the Level stage no level name is added, so
    // the scene's name stands alone.
    if (CampaignFlow* flow = game.campaign(); flow && flow->stage() == CampaignFlow::Stage::Level)
        what += " " + flow->level().name;
    return what;
}

int run(const Options& options) {
    Log log;
    // Zero counts as no seed, so giving --seed 0 also starts a new game each time.
    const std::uint64_t seed = options.seed ? options.seed : SDL_GetPerformanceCounter();
    Game game(log, Game::Options{options.data, chooseLanguage(options.language), seed});
    if (auto folder = saveFolder())
        game.keepProfilesIn(std::move(*folder));
    RsvgRasterizer rasterizer;
    PangoTextShaper text;
    std::unique_ptr<SdlWindow> window;
    // A silent device holds the place until the sound step has run, because the first set of
    // devices already takes a pointer to it and openVideo dereferences it.
    std::unique_ptr<AudioDevice> audio = std::make_unique<NullAudioDevice>();
    Engine& engine = game.engine();
    bool running = true;

    // Built afresh on each call, because the canvas and audio entries are plain pointers to
    // objects that startup replaces. Whoever changes window or audio must call setDevices again,
    // or the engine keeps the old pointers.
    auto devices = [&] {
        Devices d;
        d.canvas = window ? &window->canvas() : nullptr;
        d.rasterizer = &rasterizer;
        d.text = &text;
        d.audio = audio.get();
        // Captures the audio variable itself and not the device of the moment, so a video opened
        // after startup plays through the device that is current then.
        d.openVideo = [&](const std::filesystem::path& file) -> std::unique_ptr<VideoSource> {
            return std::make_unique<TheoraVideoSource>(file, *audio, log);
        };
        d.setFullScreen = [&](bool on) {
            if (window)
                window->setFullScreen(on);
        };
        d.openUrl = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
        // Only lowers the flag: the frame in progress is finished before the loop ends.
        d.quit = [&running] { running = false; };
        return d;
    };
    // At this point the canvas is still null; the two startup steps below fill in the window and
    // the real sound.
    engine.setDevices(devices());
    std::string whyNot;
    game.startup().add("GameWindow", [&](const Record&) {
        window = SdlWindow::open(whyNot);
        engine.setDevices(devices());
    });
    game.startup().add("SoundManager", [&](const Record&) {
        audio = openAudioDevice(log);
        engine.setDevices(devices());
    });
    game.start();
    // The step reports failure only through the empty pointer and whyNot, so the test has to wait
    // until start has returned. The loop below uses window without testing it.
    if (!window) {
        std::fprintf(stderr, "crumbella: cannot open a window: %s\n", whyNot.c_str());
        return 1;
    }

    bool minimised = false;
    std::string shown;
    Uint64 last = SDL_GetTicks64();
    while (running) {
        for (const auto& event : window->poll()) {
            switch (event.kind) {
            case WindowEvent::Kind::Pointer:
                // A press on a bar is dropped, but moves and releases pass, so a drag that ends
                // over a bar still ends. In 1920x1080 pixels the left bar is 240 wide: a press at
                // pixel 100 lies at layout x of about -99.6 and is ignored.
                if (event.pointer.inLayout || event.pointer.phase != PointerEvent::Phase::Down)
                    game.pointer(event.pointer);
                break;
            case WindowEvent::Kind::Key:
                game.key(event.key);
                break;
            case WindowEvent::Kind::Minimised:
                minimised = true;
                break;
            case WindowEvent::Kind::Restored:
                minimised = false;
                break;
            case WindowEvent::Kind::Quit:
                running = false;
                break;
            case WindowEvent::Kind::ToggleFullScreen:
                // The settings keep the key's choice; before there are any, the window alone changes.
                if (!toggleFullScreen(engine))
                    window->setFullScreen(!window->fullScreen());
                break;
            default:
                break;
            }
        }
        const Uint64 now = SDL_GetTicks64();
        // After a stall of 3000 ms the game advances by 100; the other 2900 are dropped and not
        // caught up, since last moves on to now regardless.
        game.frame(std::min<Millis>(static_cast<Millis>(now - last), kLongestStep));
        last = now;
        // One line each time the screen changes, so that a report of a fault says where the player was.
        if (std::string screen = showing(game); screen != shown) {
            shown = std::move(screen);
            log.info("showing " + shown);
        }
        // The game has already advanced this frame, so its time goes on while minimised; only the
        // drawing is skipped.
        if (minimised) {
            SDL_Delay(50); // nothing to draw: wait for the window to come back
            continue;
        }
        game.render();
        window->showSystemPointer(!engine.scenes().hidesSystemPointer());
        window->canvas().present();
        // Covers the game's step, the drawing and present. With 5 ms spent the loop sleeps 11;
        // when present has itself waited for the screen, little or nothing is left to sleep.
        const Uint64 spent = SDL_GetTicks64() - now;
        if (spent < kFrameBudget)
            SDL_Delay(static_cast<Uint32>(kFrameBudget - spent));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Crumbella - Nolla's Springtide Memories"};
    Options options;
    // The folder set at build time is the default, which --data overwrites only when it is given.
    options.data = std::filesystem::path(CRUMBELLA_DATA_DIR);
    app.add_option("--data", options.data, "the game's data folder");
    app.add_option("--language", options.language,
                   "Dutch, English, French, German, Italian, Portuguese, Spanish "
                   "or Swedish (default: the device's)");
    app.add_option("--seed", options.seed, "the seed of the game's random numbers");
    // The macro returns from main by itself on a bad option or after printing the help.
    CLI11_PARSE(app, argc, argv);

    // Must come before run, because chooseLanguage relies on the name being known.
    if (!options.language.empty() && !languageNamed(options.language)) {
        std::fprintf(stderr, "crumbella: no language '%s'; the game speaks", options.language.c_str());
        // The names are printed with an explicit length, so they need not end in a null character.
        for (const auto& l : kLanguages)
            std::fprintf(stderr, " %.*s", static_cast<int>(l.name.size()), l.name.data());
        std::fprintf(stderr, "\n");
        return 2;
    }
    // One file that the game's data must contain stands for the whole folder, so a wrong path is
    // told plainly before any window opens.
    if (!std::filesystem::is_regular_file(options.data / "script/Application.desc")) {
        std::fprintf(stderr, "crumbella: no game data in %s\n", options.data.string().c_str());
        return 1;
    }
    // An exception that leaves run ends as one line on stderr and exit code 1, the same code as
    // for missing data or no window.
    try {
        return run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "crumbella: %s\n", e.what());
        return 1;
    }
}
