#include "game/objects/Character.h"

#include "framework/Classes.h"

namespace crumb {

void Character::bind(Classes& classes) {
    classes.host<Character>("Character", "Object")
        .field("workActive", &Character::workActive)
        .field("blockWork", &Character::blockWork)
        .field("waitPosition", &Character::waitPosition)
        .field("stationaryActive", &Character::stationaryActive)
        .getter("isWorkActive", [](const Character& c) { return c.isWorkActive(); });
}

bool Character::isWorkActive() const {
    if (!workActive)
        return false;
    return !waitPosition || stationaryActive;
}

} // namespace crumb
