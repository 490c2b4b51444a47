#pragma once

#include "framework/Point.h"

namespace crumb {

/// One pointer for mouse and touch alike, in layout units.
struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    Point at;
};

} // namespace crumb
