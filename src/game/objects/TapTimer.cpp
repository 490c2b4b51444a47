/*
 * Finds a dial's pointer sprite by name when the level is initialised, then turns it whenever
 * setFraction is called.
 */
#include "game/objects/TapTimer.h"

#include "framework/Classes.h"
#include "game/level/CruLevel.h"

namespace crumb {

void TapTimer::bind(Classes& classes) {
    classes.derive<TapTimer>("TapTimer", "Object")
        .field("pointerId", &TapTimer::pointerId)
        .method("setFraction", &TapTimer::setFraction);
}

void TapTimer::onLevelInitialized() {
    LevelObject::onLevelInitialized();
    CruLevel* l = level();
    if (auto* found = l ? dynamic_cast<SpriteExt*>(l->getSpriteExt(pointerId)) : nullptr)
        pointer = Ref<SpriteExt>(std::static_pointer_cast<SpriteExt>(found->shared_from_this()));
}

// A fraction of 0.25 gives 90 degrees; values are not clamped, and without a pointer sprite
// nothing happens.
void TapTimer::setFraction(double fraction) {
    if (SpriteExt* p = pointer.get())
        p->rotation = 360 * fraction;
}

} // namespace crumb
