#pragma once

#include "engine/KeyEvent.h"
#include "engine/Pointer.h"

namespace crumb {

/// What the window tells the game.
struct WindowEvent {
    enum class Kind { Pointer, Key, Minimised, Restored, Quit, ToggleFullScreen };
    Kind kind = Kind::Quit;
    PointerEvent pointer; ///< for Pointer
    KeyEvent key{};       ///< for Key
};

} // namespace crumb
