#include "engine/Scene.h"

#include <algorithm>

#include "engine/Hooks.h"
#include "framework/Classes.h"

namespace crumb {

namespace {

// Components come as a list or as a record keyed by names of their own; both build in their order.
void buildComponents(Node& parent, const Value& components) {
    const Record* list = components.record();
    if (!list)
        return;
    for (const auto& [key, value] : *list)
        if (const Record* desc = value.record())
            parent.newChild(*desc);
}

} // namespace

void Scene::bind(Classes& classes) {
    classes.host<Scene>("Scene", "Sprite").method("onShow", &Scene::onEnter);
}

void Scene::init(const Record& desc) {
    width = 1024;
    height = 768;
    Sprite::init(desc);
    if (desc.get(Key("background")).isString())
        setImage(desc.get(Key("background")).asString());
    buildComponents(*this, desc.get(Key("sceneComponents")));
    buildComponents(*this, desc.get(Key("components")));
}

void Scene::onEnter() {}

void Transition::bind(Classes& classes) {
    classes.host<Transition>("FadeBlackTransition", "Sprite").field("time", &Transition::time);
}

void Transition::init(const Record& desc) {
    width = 1024;
    height = 768;
    Sprite::init(desc);
    buildComponents(*this, desc.get(Key("sceneComponents")));
}

void Transition::update(Millis dt) {
    elapsed_ += dt;
    // The components show only while the screen is covered.
    const double c = coverage();
    for (const auto& child : children())
        child->alpha = c;
}

double Transition::coverage() const {
    if (time <= 0)
        return elapsed_ > 0 ? 0 : 1;
    const double half = static_cast<double>(time) / 2;
    const double t = static_cast<double>(elapsed_);
    return t < half ? t / half : std::max(0.0, 2 - t / half);
}

bool Transition::reachedMiddle() {
    if (middleReported_ || elapsed_ * 2 < time)
        return false;
    middleReported_ = true;
    return true;
}

void Transition::drawSelf(Canvas& canvas, const Affine& transform, float drawnAlpha) const {
    canvas.fillRect(transform, width, height, Color{0, 0, 0, static_cast<float>(coverage()) * drawnAlpha},
                    BlendMode::Normal);
}

} // namespace crumb
