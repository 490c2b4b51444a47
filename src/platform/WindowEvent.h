#pragma once

#include "engine/Pointer.h"

namespace crumb {

/// What the window tells the game.
struct WindowEvent {
    enum class Kind { Pointer, Minimised, Restored, Quit, ToggleFullScreen };
    Kind kind = Kind::Quit;
    PointerEvent pointer; ///< for Pointer
};

} // namespace crumb
