/*
 * Brings up SDL's video system, a window, a renderer and a canvas in that order, and takes them
 * down in reverse. Each step that fails in `open` undoes the earlier ones, so a caller gets either
 * a complete window or nothing to tidy up. Afterwards `poll` drains SDL's queue through the
 * translator.
 */
#include "platform/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

namespace crumb {

namespace {

constexpr const char* kTitle = "Crumbella - Nolla's Springtide Memories";
constexpr int kFirstWidth = 960;
constexpr int kFirstHeight = 640;

/// SDL falls back on drivers that show nothing when it finds no display; those count only when asked for by name.
bool showsNothing(const char* driver) {
    if (!driver)
        return true;
    const std::string_view name = driver;
    if (name != "offscreen" && name != "dummy" && name != "evdev")
        return false;
    // The hint also reflects the SDL_VIDEODRIVER environment variable. It is compared whole, so a
    // list such as "x11,dummy" does not count as asking for "dummy".
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return !asked || name != asked;
}

std::string reason(std::string_view what, std::string_view detail) {
    std::string line = std::string(what) + ": " + std::string(detail);
    // SDL's messages may span lines, while callers are promised one.
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(std::string& whyNot) {
    return open(whyNot, kFirstWidth, kFirstHeight);
}

std::unique_ptr<SdlWindow> SdlWindow::open(std::string& whyNot, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = reason("cannot open a window", SDL_GetError());
        return nullptr;
    }
    if (const char* driver = SDL_GetCurrentVideoDriver(); showsNothing(driver)) {
        whyNot = reason("cannot open a window", "no display found");
        // SDL counts the users of a subsystem, so this gives back only the reference taken above.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        whyNot = reason("cannot open a window", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The software renderer is the second choice, and is asked for without vsync.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        whyNot = reason("cannot draw in the window", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer), canvas_(std::make_unique<SdlCanvas>(renderer)) {}

SdlWindow::~SdlWindow() {
    // The canvas's textures belong to the renderer, so the canvas goes first; left to the member's
    // own destruction, it would outlive the renderer.
    canvas_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::pixelWidth() const {
    return geometry().pixelWidth;
}

int SdlWindow::pixelHeight() const {
    return geometry().pixelHeight;
}

// Window units and pixels differ on high-density screens: a 960 by 640 window may have 1920 by
// 1280 pixels.
WindowGeometry SdlWindow::geometry() const {
    WindowGeometry g;
    SDL_GetWindowSize(window_, &g.windowWidth, &g.windowHeight);
    SDL_GetRendererOutputSize(renderer_, &g.pixelWidth, &g.pixelHeight);
    return g;
}

std::vector<WindowEvent> SdlWindow::poll() {
    std::vector<WindowEvent> events;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The sizes are read anew for each event, since the window may have been resized between
        // two of them.
        const std::optional<WindowEvent> w = translator_.translate(e, geometry());
        if (w)
            events.push_back(*w);
    }
    return events;
}

void SdlWindow::setFullScreen(bool on) {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::showSystemPointer(bool shown) {
    if (shown == pointerShown_)
        return;
    pointerShown_ = shown;
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

bool SdlWindow::fullScreen() const {
    // The desktop flag includes the bit of ordinary full screen, so the test for any common bit is
    // true for both kinds.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

} // namespace crumb
