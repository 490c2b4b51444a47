/*
 * Drives the scale of a source through its states. During the prepare phase update sets the scale
 * directly from the time passed, while pops and the shrink run as animations held in scaling_. The
 * popping flag keeps the two apart: as long as it is set, update moves the start of the growth
 * along instead of growing.
 */
#include "game/objects/Grow.h"

#include <algorithm>
#include <array>

#include "engine/Animate.h"
#include "engine/AnimationHandle.h"
#include "engine/Engine.h"
#include "framework/Classes.h"
#include "game/level/CruLevel.h"

namespace crumb {

namespace {

/// The squash and stretch of a pop: the scale's factors along x and y at the end of each step.
struct PopStep {
    double x;
    double y;
};
constexpr std::array<PopStep, 7> kPop = {
    {{1.10, 0.90}, {0.85, 1.15}, {1.20, 0.80}, {0.80, 1.20}, {1.15, 0.85}, {0.90, 1.10}, {1, 1}}};

} // namespace

void Grow::bind(Classes& classes) {
    classes.derive<Grow>("Grow", "IngredientButton")
        .field("startGrowScale", &Grow::startGrowScale)
        .field("endGrowScaleMin", &Grow::endGrowScaleMin)
        .field("endGrowScaleMax", &Grow::endGrowScaleMax)
        .field("endGrowScale", &Grow::endGrowScale)
        .field("decayGrowScale", &Grow::decayGrowScale)
        .field("popOnPrepare", &Grow::popOnPrepare)
        .field("popOnAvailable", &Grow::popOnAvailable)
        .field("flipGrowth", &Grow::flipGrowth)
        .field("scaleStartTime", &Grow::scaleStartTime)
        .field("popping", &Grow::popping)
        .method("doPop", &Grow::doPop);
}

void Grow::setScale(double s) {
    scaleX = scaleY = s;
}

void Grow::stopScaling() {
    if (scaling_)
        scaling_->cancel();
    scaling_.reset();
    // The pop's last step, which would clear the flag, is cancelled with the rest; a flag left set
    // would hold the growth back.
    popping = false;
}

void Grow::onStartPreparing() {
    IngredientButton::onStartPreparing();
    stopScaling();
    setScale(startGrowScale);
    // At a start scale of 0 every step of the pop would be 0 too.
    if (popOnPrepare && startGrowScale > 0)
        doPop(startGrowScale);
    // Drawn once for each prepare phase, so the growth and the ripe pop aim at the same size.
    endGrowScale = engine().random().draw(endGrowScaleMin, endGrowScaleMax);
}

void Grow::onBecomeAvailable() {
    IngredientButton::onBecomeAvailable();
    // The next prepare phase measures from its own beginning again, unless a pop delays it.
    scaleStartTime = 0;
    stopScaling();
    if (popOnAvailable)
        doPop(endGrowScale);
    else
        setScale(endGrowScale);
    if (CruLevel* l = level(); l && l->trophies.incGrowProducts)
        l->trophies.incGrowProducts();
}

void Grow::onDecay() {
    // Runs first, because it starts the decay animation whose length the shrink takes over.
    IngredientButton::onDecay();
    if (decayGrowScale < 0)
        return;
    stopScaling();
    const auto length = static_cast<Millis>(currentAnimationLength());
    scaling_ = animate(*this, {Step::scaleTo(decayGrowScale, length)});
}

void Grow::update(Millis dt) {
    IngredientButton::update(dt);
    // The base update may just have made the source available; growing on would then overwrite the
    // ripe scale or the pop.
    if (state() != ButtonState::Prepare)
        return;
    // A pop holds the growth back: it grows in the time that is left after it.
    if (popping)
        scaleStartTime = timeInState();
    else
        grow();
}

void Grow::grow() {
    // With a prepareDuration of 5000 and a pop that ended at 700, the span is 4300; at 2850 the
    // growth is half done. An empty span keeps the start scale.
    const double span = static_cast<double>(prepareDuration - scaleStartTime);
    const double f = span > 0 ? std::clamp(static_cast<double>(timeInState() - scaleStartTime) / span, 0.0, 1.0) : 0;
    setScale(lerp(f, startGrowScale, endGrowScale));
    if (flipGrowth)
        scaleX = -scaleX;
}

void Grow::doPop(double s) {
    stopScaling();
    // Set after stopScaling, which clears it.
    popping = true;
    // Only x is mirrored: at a scale of 0.5 the first step of a flipped fruit goes to -0.55 and
    // 0.45.
    const double mirror = flipGrowth ? -1 : 1;
    std::vector<Step> steps;
    for (const PopStep& p : kPop) {
        Step step;
        step.duration = kPopStep;
        step.ease = Ease::InOut;
        step.scaleX = p.x * s * mirror;
        step.scaleY = p.y * s;
        steps.push_back(std::move(step));
    }
    steps.push_back(Step::call([](Node& node) { static_cast<Grow&>(node).popping = false; }));
    scaling_ = animate(*this, std::move(steps));
}

} // namespace crumb
