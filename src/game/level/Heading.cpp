/*
 * Picks one of four facings from a move's larger axis, and gives a facing its name.
 */
#include "game/level/Heading.h"

#include <cmath>

namespace crumb {

std::string_view headingName(Heading heading) {
    switch (heading) {
    case Heading::Up:
        return "up";
    case Heading::Left:
        return "left";
    case Heading::Right:
        return "right";
    case Heading::Down:
        break;
    }
    return "down";
}

Heading headingOf(Point move) {
    // Without the zero test a move of (0, 0) would pass 0 >= 0 and face right; (3, -3) does face
    // right.
    if (move.x != 0 && std::fabs(move.x) >= std::fabs(move.y))
        return move.x < 0 ? Heading::Left : Heading::Right;
    return move.y < 0 ? Heading::Up : Heading::Down;
}

} // namespace crumb
