#pragma once

#include "engine/Step.h"
#include "framework/Ref.h"
#include "game/objects/Object.h"

namespace crumb {

/// A firefly that drifts about its place: its fly swings across and up and down on two waves of their own,
/// whose sizes and lengths change at random from stretch to stretch. A tap anywhere in the square that the fly
/// can reach counts as a tap on the firefly.
class Firefly : public LevelObject {
public:
    static void bind(Classes& classes);
    /// The keys of an object (its picture, its animation) are the fly's; the firefly itself shows nothing.
    void init(const Record& desc) override;
    /// Whether a point of the firefly's own units lies in the square that the fly can reach.
    bool hitTest(Point local) const override;

    double minRadius = 10;
    double maxRadius = 50;
    double minDuration = 600;
    double maxDuration = 3000;

    LevelObject* fly() const { return fly_.get(); }
    /// Half the side of the square that takes taps.
    double reach() const;

private:
    /// Keeps one coordinate of the fly swinging, stretch after stretch.
    void swing(Wave::Axis axis);

    Ref<LevelObject> fly_;
};

} // namespace crumb
