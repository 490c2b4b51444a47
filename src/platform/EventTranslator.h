#pragma once

#include <cstdint>
#include <optional>

#include "platform/WindowEvent.h"

union SDL_Event;

namespace crumb {

/// The window's size in its own coordinates (those of mouse events) and in pixels; they differ on high-density
/// screens.
struct WindowGeometry {
    int windowWidth = 0;
    int windowHeight = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

/// Turns SDL's events into the game's. Calls nothing of SDL, so that it can be tested with made-up events.
/// Mouse and touch become one pointer: the first finger down drives it until it lifts; further fingers and the
/// mouse events that SDL makes up from touches are ignored.
class EventTranslator {
public:
    std::optional<WindowEvent> translate(const SDL_Event& event, const WindowGeometry& geometry);

private:
    std::optional<std::int64_t> finger_;
};

} // namespace crumb
