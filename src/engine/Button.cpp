#include "engine/Button.h"

#include "engine/Dialog.h"
#include "engine/Engine.h"
#include "engine/Hooks.h"
#include "engine/ImageResource.h"
#include "framework/Classes.h"

namespace crumb {

namespace {
constexpr Millis kFlashTime = 120;
}

void Button::bind(Classes& classes) {
    classes.host<Button>("Button", "Sprite")
        .field("fireOnDown", &Button::fireOnDown)
        .field("flash", &Button::flash)
        .field("clickSound", &Button::clickSound)
        .field("soundSection", &Button::soundSection)
        .field("feedback", &Button::feedback)
        .field("enabled", &Button::enabled)
        .method("onClick", &Button::onClick);
    classes.host<Button>("TextButton", "Button");
}

void Button::init(const Record& desc) {
    Sprite::init(desc);
    clickable = true;
    if (const Record* setup = desc.get(Key("setup")).record())
        applySetup(*setup);
}

void Button::applySetup(const Record& setup) {
    // Settings given on the button itself win over its setup's.
    auto take = [&](const char* key, auto& member) {
        if (!hasOwn(key))
            if (const Value* v = setup.find(Key(key)))
                member = fromValue<std::decay_t<decltype(member)>>(*v);
    };
    take("fireOnDown", fireOnDown);
    take("flash", flash);
    take("clickSound", clickSound);
    take("soundSection", soundSection);
    take("feedback", feedback);
    if (image().empty() && setup.get(Key("image")).isString())
        setImage(setup.get(Key("image")).asString());
}

void Button::press() {
    if (!enabled)
        return;
    pressed_ = true;
    if (!feedback.empty() && hasEngine())
        sparkle();
    if (fireOnDown)
        click();
}

void Button::sparkle() {
    // The spark belongs to the screen, not to the button, so that it outlives a button that goes on the tap.
    Node* screen = this;
    while (screen->parent())
        screen = screen->parent();
    const Point at = toWorld({width / 2, height / 2});
    screen->newChild(Record{{"class", "ParticleEffect"}, {"library", feedback}, {"x", at.x}, {"y", at.y}});
}

void Button::release(bool over) {
    const bool wasPressed = pressed_;
    pressed_ = false;
    if (wasPressed && over && !fireOnDown && enabled)
        click();
}

void Button::click() {
    if (hasEngine()) {
        if (flash)
            flashUntil_ = engine().time() + kFlashTime;
        engine().sound().playSample(clickSound, {soundSection});
    }
    if (call(hooks::onClick))
        return;
    // A button without an action of its own is the dialog's: its name says what to do.
    for (Node* p = parent(); p; p = p->parent())
        if (auto* dialog = dynamic_cast<Dialog*>(p)) {
            dialog->handleCommand(name, *this);
            return;
        }
}

void Button::drawSelf(Canvas& canvas, const Affine& transform, float drawnAlpha) const {
    const bool lit = hasEngine() && engine().time() < flashUntil_;
    if (fill == Fill::Color || (!pressed_ && !lit)) {
        Sprite::drawSelf(canvas, transform, drawnAlpha);
        return;
    }
    if (pressed_ && frameCount() >= 2) {
        drawFrame(canvas, transform, tint(drawnAlpha), blend, 1); // the picture's own pressed look
        drawWords(canvas, transform, tint(drawnAlpha));
        return;
    }
    // A single picture sinks a little and darkens while pressed, and lights up when it flashes.
    const double s = pressed_ ? 0.95 : 1.0;
    const Affine sunk =
        transform * Affine::translation(width * (1 - s) / 2, height * (1 - s) / 2) * Affine::scaling(s, s);
    Color c = tint(drawnAlpha);
    if (pressed_)
        c = c * Color{0.82f, 0.82f, 0.82f, 1};
    drawFrame(canvas, sunk, c, blend, frame);
    drawWords(canvas, sunk, c);
    if (lit)
        drawFrame(canvas, sunk, Color{1, 1, 1, 0.4f * drawnAlpha}, BlendMode::Add, frame);
}

} // namespace crumb
