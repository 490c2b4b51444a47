/*
 * Fades a first screen in from black, holds it and then asks for the load scene. The clock starts
 * only with `onEnter`; until then the black cover stays full. Time running out and a tap after the
 * fade both end in `leave`.
 */
#include "engine/SceneSplash.h"

#include <algorithm>

#include "engine/Engine.h"
#include "framework/Classes.h"

namespace crumb {

void SceneSplash::bind(Classes& classes) {
    classes.host<SceneSplash>("SceneSplash", "Scene");
}

void SceneSplash::onEnter() {
    const Value branding = engine().env().dofile("branding/branding");
    if (const Record* b = branding.record()) {
        // A setting that is absent keeps its default: with neither given, the screen leaves after
        // 1500 + 2500 = 4000 ms.
        fadeTime_ = static_cast<Millis>(b->get(Key("SPLASH_FADE_TIME")).asNumber(static_cast<double>(fadeTime_)));
        displayTime_ =
            static_cast<Millis>(b->get(Key("SPLASH_DISPLAY_TIME")).asNumber(static_cast<double>(displayTime_)));
    }
    entered_ = true;
}

void SceneSplash::update(Millis dt) {
    // Ticks also come before `onEnter` and after `leave`; counting them would eat into the fade or
    // ask for the next scene again.
    if (!entered_ || left_)
        return;
    elapsed_ += dt;
    if (elapsed_ >= fadeTime_ + displayTime_)
        leave();
}

void SceneSplash::onUnhandledTap(Point) {
    // A tap skips the wait once the picture is fully in.
    if (entered_ && elapsed_ >= fadeTime_)
        leave();
}

void SceneSplash::leave() {
    left_ = true;
    engine().scenes().show("load", "splashTransition");
}

double SceneSplash::coverAlpha() const {
    if (!entered_)
        return 1;
    // No fade means no cover, and the division below is never by zero.
    if (fadeTime_ <= 0)
        return 0;
    // With a fade of 1500, the cover is about 0.67 at 500 and gone from 1500 on.
    return std::clamp(1.0 - static_cast<double>(elapsed_) / static_cast<double>(fadeTime_), 0.0, 1.0);
}

void SceneSplash::drawOver(Canvas& canvas, const Affine& transform, float opacity) const {
    const double cover = coverAlpha();
    if (cover > 0)
        canvas.fillRect(transform, width, height, Color{0, 0, 0, static_cast<float>(cover) * opacity},
                        BlendMode::Normal);
}

} // namespace crumb
