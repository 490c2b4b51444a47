#pragma once

#include <string>

#include "game/objects/Object.h"

namespace crumb {

/// Works an appliance, usually a shelf, for the player: by itself whenever the appliance has work and none is
/// pending on it, or, with an operator sprite (a character or a picture of the room), each time that is tapped.
class Operator : public LevelObject {
public:
    static void bind(Classes& classes);
    void onLevelInitialized() override;

    void update(Millis dt) override;
    void onTick(Millis dt);
    /// Taps the appliance when it has work.
    void operate();
    bool hasWorkTodo();

    /// The appliance's name until the level starts, then the appliance (the operator itself when it is missing).
    Value appliance;
    /// The operator sprite's name until the level starts, then the sprite; nothing: the operator works by itself.
    Value operatorSprite;
    /// The appliance has work when its stock is empty, rather than when it says so.
    bool whenStockEmpty = false;
    /// The wait after a tap of its own before it tries again.
    Millis timeOut = 200;
    Millis timeOutTimer = 0;
};

} // namespace crumb
