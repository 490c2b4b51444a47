/*
 * Maps SDL events to window events: mouse and finger positions become pixels, then layout points
 * through the letterbox, while keys become commands or text. The finger being followed is the only
 * state kept between calls, so one translator must see the events of a window in order. Events
 * without a meaning for the game give nothing.
 */
#include "platform/EventTranslator.h"

#include <SDL.h>

#include "platform/Letterbox.h"

namespace crumb {

namespace {

// A point on a bar is still delivered, with coordinates outside the layout and the inside flag
// false; the receiver decides what to do with it.
WindowEvent pointerAt(PointerEvent::Phase phase, Point pixel, const WindowGeometry& g, bool touch = false) {
    const Point at = Letterbox::fit(g.pixelWidth, g.pixelHeight).toLayout(pixel);
    return {WindowEvent::Kind::Pointer, {phase, at, insideLayout(at), touch}};
}

/// Mouse coordinates are in the window's units, which are larger than pixels on a high-density screen.
Point mousePixel(int x, int y, const WindowGeometry& g) {
    // Avoids a division by zero while the window has no size; the pointer is then put at pixel
    // 0,0.
    if (g.windowWidth <= 0 || g.windowHeight <= 0)
        return {};
    // In a window 800 units wide with 1600 pixels, x 400 becomes pixel 800.
    return {static_cast<double>(x) * g.pixelWidth / g.windowWidth,
            static_cast<double>(y) * g.pixelHeight / g.windowHeight};
}

/// Touch coordinates are fractions of the window.
Point fingerPixel(float x, float y, const WindowGeometry& g) {
    return {static_cast<double>(x) * g.pixelWidth, static_cast<double>(y) * g.pixelHeight};
}

bool isFullScreenKey(const SDL_KeyboardEvent& key) {
    // A key held down would otherwise flip the mode back and forth.
    if (key.repeat)
        return false;
    const SDL_Keycode sym = key.keysym.sym;
    const bool enter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
    return sym == SDLK_F11 || (enter && (key.keysym.mod & KMOD_ALT));
}

std::optional<WindowEvent> keyEvent(KeyEvent::Kind kind, std::string text = {}) {
    WindowEvent w{WindowEvent::Kind::Key, {}};
    w.key = {kind, std::move(text)};
    return w;
}

/// The keys that edit or answer; letters come as typed text.
std::optional<WindowEvent> editingKey(const SDL_KeyboardEvent& key) {
    // Backspace may repeat to delete several letters, while a held Enter or Escape counts once, so
    // it cannot answer a following question as well.
    switch (key.keysym.sym) {
    case SDLK_BACKSPACE:
        return keyEvent(KeyEvent::Kind::Backspace);
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return key.repeat ? std::nullopt : keyEvent(KeyEvent::Kind::Enter);
    case SDLK_ESCAPE:
        return key.repeat ? std::nullopt : keyEvent(KeyEvent::Kind::Escape);
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<WindowEvent> EventTranslator::translate(const SDL_Event& e, const WindowGeometry& g) {
    using Phase = PointerEvent::Phase;
    switch (e.type) {
    case SDL_QUIT:
        return WindowEvent{WindowEvent::Kind::Quit, {}};
    case SDL_APP_WILLENTERBACKGROUND:
        return WindowEvent{WindowEvent::Kind::Minimised, {}};
    case SDL_APP_DIDENTERFOREGROUND:
        return WindowEvent{WindowEvent::Kind::Restored, {}};
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
            return WindowEvent{WindowEvent::Kind::Minimised, {}};
        if (e.window.event == SDL_WINDOWEVENT_RESTORED)
            return WindowEvent{WindowEvent::Kind::Restored, {}};
        return std::nullopt;
    case SDL_KEYDOWN:
        // Asked first, so that Alt+Enter switches the mode and is not also taken as Enter. Its
        // repeats fail this test but are dropped by editingKey.
        if (isFullScreenKey(e.key))
            return WindowEvent{WindowEvent::Kind::ToggleFullScreen, {}};
        return editingKey(e.key);
    case SDL_TEXTINPUT:
        return keyEvent(KeyEvent::Kind::Text, e.text.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL also reports touches as mouse events; letting these through would deliver each touch
        // twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return pointerAt(e.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, mousePixel(e.button.x, e.button.y, g),
                         g);
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID)
            return std::nullopt;
        return pointerAt(Phase::Move, mousePixel(e.motion.x, e.motion.y, g), g);
    case SDL_FINGERDOWN:
        if (finger_)
            return std::nullopt;
        finger_ = e.tfinger.fingerId;
        return pointerAt(Phase::Down, fingerPixel(e.tfinger.x, e.tfinger.y, g), g, true);
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Also true when no finger is followed, because an empty optional differs from every id.
        if (finger_ != e.tfinger.fingerId)
            return std::nullopt;
        const bool up = e.type == SDL_FINGERUP;
        // Frees the place for the next finger that goes down. One that was already resting on the
        // screen stays ignored until it is lifted and pressed again.
        if (up)
            finger_.reset();
        return pointerAt(up ? Phase::Up : Phase::Move, fingerPixel(e.tfinger.x, e.tfinger.y, g), g, true);
    }
    default:
        return std::nullopt;
    }
}

} // namespace crumb
