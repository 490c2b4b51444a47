#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/EventTranslator.h"
#include "platform/SdlCanvas.h"
#include "platform/WindowEvent.h"

struct SDL_Window;
struct SDL_Renderer;

namespace crumb {

/// The game's window: resizable, sharp on high-density screens, full screen on alt+enter or F11.
class SdlWindow {
public:
    /// Opens the window, or gives nothing and a one-line reason (no display, no renderer).
    static std::unique_ptr<SdlWindow> open(std::string& whyNot);
    /// A window of that size in pixels.
    static std::unique_ptr<SdlWindow> open(std::string& whyNot, int width, int height);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    SdlCanvas& canvas() { return *canvas_; }
    /// The drawable's size in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    /// The events since the last call, the full-screen key among them: the game decides and keeps what it does.
    std::vector<WindowEvent> poll();
    void setFullScreen(bool on);
    bool fullScreen() const;
    /// Shows or hides the system's mouse pointer over the window (hidden while the game draws its own).
    void showSystemPointer(bool shown);

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer);
    WindowGeometry geometry() const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlCanvas> canvas_;
    EventTranslator translator_;
    bool pointerShown_ = true;
};

} // namespace crumb
