#pragma once

#include <stdexcept>

#include "game/level/CruLevel.h"

namespace crumb {

/// The level that a level hook of a day's file is called on.
inline CruLevel& levelOf(Object* self) {
    auto* l = dynamic_cast<CruLevel*>(self);
    if (!l)
        throw std::runtime_error("a level hook called without its level");
    return *l;
}

} // namespace crumb
