/*
 * Makes the common steps, each by filling in only the fields that it needs on a default Step;
 * optional fields left empty take no part in the animation.
 */
#include "engine/Step.h"

namespace crumb {

Step Step::delay(Millis ms) {
    Step s;
    s.duration = ms;
    return s;
}

Step Step::fade(double to, Millis duration, Ease ease) {
    Step s;
    s.alpha = to;
    s.duration = duration;
    s.ease = ease;
    return s;
}

Step Step::moveTo(Point to, Millis duration, Ease ease) {
    Step s;
    s.x = to.x;
    s.y = to.y;
    s.duration = duration;
    s.ease = ease;
    return s;
}

// Fills dx and dy rather than x and y, which keeps the move relative to where the node stands.
Step Step::moveBy(Point by, Millis duration, Ease ease) {
    Step s;
    s.dx = by.x;
    s.dy = by.y;
    s.duration = duration;
    s.ease = ease;
    return s;
}

Step Step::scaleTo(double scale, Millis duration, Ease ease) {
    Step s;
    s.scaleX = s.scaleY = scale;
    s.duration = duration;
    s.ease = ease;
    return s;
}

Step Step::tint(Color to, Millis duration, Ease ease) {
    Step s;
    s.color = to;
    s.duration = duration;
    s.ease = ease;
    return s;
}

Step Step::fly(Follow path, Millis duration, Ease ease) {
    Step s;
    s.follow = std::move(path);
    s.duration = duration;
    s.ease = ease;
    return s;
}

// The duration stays 0, so the step takes no time of its own.
Step Step::call(std::function<void(Node&)> fn) {
    Step s;
    s.onReach = std::move(fn);
    return s;
}

Step Step::remove() {
    Step s;
    s.removes = true;
    return s;
}

// Timing comes from the parts; the group's own duration stays 0.
Step Step::group(std::vector<Step> steps) {
    Step s;
    s.parts = std::move(steps);
    return s;
}

} // namespace crumb
