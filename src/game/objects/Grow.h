#pragma once

#include <memory>

#include "game/objects/IngredientButton.h"

namespace crumb {

class AnimationHandle;

/// A source that grows: while it prepares, its picture swells from `startGrowScale` to a ripe scale drawn afresh
/// each time from `endGrowScaleMin` to `endGrowScaleMax`; it may pop with a squash and stretch as it starts and
/// as it ripens, and shrinks to `decayGrowScale` while it decays. A strawberry plant, a pear on its tree. A tree
/// mirrors some of its fruit (`flipGrowth`), which the growth and the pops keep.
class Grow : public IngredientButton {
public:
    static void bind(Classes& classes);

    void onStartPreparing() override;
    void onBecomeAvailable() override;
    void onDecay() override;
    void update(Millis dt) override;

    /// The squash and stretch about the scale `s`: seven steps of 100 ms that end on `s`. The growth waits
    /// while it runs.
    void doPop(double s);

    double startGrowScale = 0;
    double endGrowScaleMin = 1;
    double endGrowScaleMax = 1;
    double endGrowScale = 1;
    /// Below 0: the picture keeps its ripe scale while it decays.
    double decayGrowScale = -1;
    bool popOnPrepare = false;
    bool popOnAvailable = false;
    bool flipGrowth = false;
    /// The time into the prepare phase from which the growth is measured: after a pop at its start.
    Millis scaleStartTime = 0;
    bool popping = false;

    static constexpr Millis kPopStep = 100;

private:
    /// Both axes at once, unmirrored.
    void setScale(double s);
    /// The scale between the start and the ripe scale, as far as the prepare phase has come.
    void grow();
    /// A new change of scale takes over from the one running.
    void stopScaling();

    std::shared_ptr<AnimationHandle> scaling_; ///< the pop or the shrink running
};

} // namespace crumb
