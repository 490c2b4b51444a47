#pragma once

#include <string_view>

#include "framework/Point.h"

namespace crumb {

/// The way a walker faces on the screen, as its puppet's views are drawn.
enum class Heading { Down, Up, Left, Right };

/// "down", "up", "left" or "right".
std::string_view headingName(Heading heading);

/// The heading of a move across the screen (y grows downwards). A move as much sideways as up or down faces
/// sideways. A move of length 0 has none; this gives Down for it.
Heading headingOf(Point move);

} // namespace crumb
