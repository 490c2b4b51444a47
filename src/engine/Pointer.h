#pragma once

#include "framework/Point.h"

namespace crumb {

/// A mouse button or a finger, as one pointer, in layout units.
struct PointerEvent {
    enum class Phase { Down, Move, Up };
    Phase phase = Phase::Move;
    Point at;
    /// False on the bars around the layout, where `at` lies beyond 0-1024 by 0-768.
    bool inLayout = true;
    /// A finger: it has no hover, and moves only while it is down.
    bool touch = false;
};

} // namespace crumb
