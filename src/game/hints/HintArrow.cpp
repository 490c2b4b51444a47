#include "game/hints/HintArrow.h"

#include <cmath>
#include <numbers>

#include "engine/Animate.h"
#include "framework/Classes.h"

namespace crumb {

namespace {

// The picture points down, its tip at the middle of its bottom edge.
constexpr double kWidth = 44, kHeight = 60;
constexpr double kBob = 10;        // units the arrow draws back from its tip
constexpr Millis kBobPeriod = 900; // ms of one bob
constexpr Millis kFadeOut = 250;

struct Way {
    const char* type;
    double rotation; // degrees clockwise from pointing down
    Point pointing;
};
constexpr Way kWays[] = {{"down", 0, {0, 1}}, {"left", 90, {-1, 0}}, {"up", 180, {0, -1}}, {"right", 270, {1, 0}}};

} // namespace

void HintArrow::bind(Classes& classes) {
    classes.derive<HintArrow>("HintArrow", "Sprite")
        .field("hintId", &HintArrow::hintId)
        .field("type", &HintArrow::type);
}

void HintArrow::init(const Record& desc) {
    width = kWidth;
    height = kHeight;
    anchor = *Anchor::named("bottom");
    Sprite::init(desc);
    if (image().empty())
        setImage("HINT_ARROW:gamescene");
    for (const Way& way : kWays)
        if (type == way.type) {
            rotation = way.rotation;
            pointing_ = way.pointing;
        }
    rest_ = {x, y};
}

void HintArrow::update(Millis dt) {
    age_ += dt;
    const double phase = 2 * std::numbers::pi * static_cast<double>(age_ % kBobPeriod) / kBobPeriod;
    const double back = kBob * (0.5 - 0.5 * std::cos(phase));
    x = rest_.x - pointing_.x * back;
    y = rest_.y - pointing_.y * back;
}

void HintArrow::takeDown(bool animated) {
    if (takenDown_ && animated)
        return;
    takenDown_ = true;
    if (animated) {
        animate(*this, {Step::fade(0, kFadeOut), Step::remove()});
        return;
    }
    cancelAnimations(); // also a fade under way
    removeFromParent();
}

} // namespace crumb
