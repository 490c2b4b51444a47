#pragma once

#include "framework/Ref.h"
#include "game/objects/Object.h"

namespace crumb {

/// The dial beside a tap: its pointer turns once round while the tap is worked.
class TapTimer : public LevelObject {
public:
    static void bind(Classes& classes);
    void onLevelInitialized() override;

    /// Turns the pointer to that part of a full turn.
    void setFraction(double fraction);

    /// The pointer sprite's name.
    std::string pointerId;
    Ref<SpriteExt> pointer;
};

} // namespace crumb
