/*
 * Builds a child object that carries the picture and keeps it swinging about the firefly's own
 * position, while the firefly takes the taps. Each axis has its own endless chain of stretches
 * with random length and size. The reach used for taps follows from maxRadius, the largest swing
 * that can be drawn.
 */
#include "game/objects/Firefly.h"

#include <cmath>
#include <memory>

#include "engine/Animate.h"
#include "engine/Engine.h"
#include "framework/Classes.h"

namespace crumb {

void Firefly::bind(Classes& classes) {
    classes.derive<Firefly>("Firefly", "Object")
        .field("minRadius", &Firefly::minRadius)
        .field("maxRadius", &Firefly::maxRadius)
        .field("minDuration", &Firefly::minDuration)
        .field("maxDuration", &Firefly::maxDuration);
}

void Firefly::init(const Record& desc) {
    LevelObject::init(desc);
    setBaseAnimation("");
    setImage("");
    Record flyDesc = desc;
    // With its own class kept, the child would be a firefly that makes another child, and so on
    // without end.
    flyDesc.set(Key("class"), "Object");
    flyDesc.set(Key("name"), name + "_fly");
    flyDesc.set(Key("x"), 0);
    flyDesc.set(Key("y"), 0);
    flyDesc.set(Key("visible"), true);
    // The firefly's square covers the fly wherever it is, so the firefly alone takes the taps.
    flyDesc.set(Key("clickable"), false);
    fly_ = Ref<LevelObject>(std::dynamic_pointer_cast<LevelObject>(newChild(flyDesc)));
    swing(Wave::Axis::X);
    swing(Wave::Axis::Y);
}

void Firefly::swing(Wave::Axis axis) {
    LevelObject* fly = fly_.get();
    if (!fly)
        return;
    // Holds the size at which the last stretch ended, shared between runs of the callback. A
    // stretch from 20 to 35 is followed by one that starts at 35, so the swing does not jump.
    auto amplitude = std::make_shared<double>(engine().effectsRandom().draw(minRadius, maxRadius));
    const Ref<LevelObject> flyRef = fly_;
    doEvery(*fly, 0, [this, axis, amplitude, flyRef]() {
        LevelObject* f = flyRef.get();
        if (!f)
            return Repeat::stop();
        Random& random = engine().effectsRandom();
        const double duration = random.draw(minDuration, maxDuration);
        const double next = random.draw(minRadius, maxRadius);
        Step stretch;
        stretch.duration = static_cast<Millis>(std::lround(duration));
        stretch.wave = Wave{axis, 0.0, *amplitude, next};
        animate(*f, {std::move(stretch)});
        *amplitude = next;
        // The next run comes when this stretch is due to end.
        return Repeat::after(duration);
    });
}

double Firefly::reach() const {
    const LevelObject* f = fly_.get();
    return (f ? f->width / 2 : 0) + maxRadius;
}

bool Firefly::hitTest(Point local) const {
    // Brings the point into the parent's units, in which x and y are given. With a fly 20 wide and
    // a maxRadius of 50 the reach is 60 to each side.
    const Point at = localTransform().apply(local);
    const double r = reach();
    return std::abs(at.x - x) <= r && std::abs(at.y - y) <= r;
}

} // namespace crumb
