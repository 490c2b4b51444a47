/*
 * Builds screens from their description records, and the black cover that hides the change from
 * one to the next. Both take their children from component lists during `init`. A dialog is made
 * in one step and put on the scene in a second, so a caller can still set it up in between. The
 * cover runs on a single clock that `update` moves on; its blackness, the alpha of its children
 * and the moment of the change are all worked out from that clock.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Dialog.h"
#include "engine/Engine.h"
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
    // Defaults: they are set ahead of `Sprite::init`, so whatever that call puts there wins over
    // them.
    width = 1024;
    height = 768;
    Sprite::init(desc);
    if (desc.get(Key("background")).isString())
        setImage(desc.get(Key("background")).asString());
    // These become the earlier children, and `topDialog` counts later children as the upper ones,
    // so swapping the two calls would change what lies on top.
    buildComponents(*this, desc.get(Key("sceneComponents")));
    buildComponents(*this, desc.get(Key("components")));
}

void Scene::onEnter() {}

Dialog* Scene::topDialog() const {
    const auto& list = children();
    // Walks from the last child back, since the one added last is the topmost; closed dialogs are
    // passed over.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (auto* dialog = dynamic_cast<Dialog*>(it->get()); dialog && dialog->isOpen())
            return dialog;
    return nullptr;
}

bool Scene::onKey(const KeyEvent& event) {
    Dialog* dialog = topDialog();
    return dialog && dialog->onKey(event);
}

std::shared_ptr<Dialog> Scene::createDialog(std::string_view dialogName) {
    const Record* dialogs = engine().env().global("dialogs").record();
    const Record* desc = dialogs ? dialogs->get(Key(dialogName)).record() : nullptr;
    if (!desc) {
        engine().log().error("no dialog '" + std::string(dialogName) + "' is described");
        return nullptr;
    }
    auto dialog = std::dynamic_pointer_cast<Dialog>(engine().build(*desc));
    check(dialog != nullptr,
          "the dialog '" + std::string(dialogName) + "' is described with a class that is no dialog");
    dialog->dialogName = std::string(dialogName);
    // A name given in the description stays, while `dialogName` holds the key that was asked for.
    if (dialog->name.empty())
        dialog->name = std::string(dialogName);
    return dialog;
}

Dialog& Scene::openDialog(std::shared_ptr<Dialog> dialog) {
    // The reference must be taken before the move below empties the pointer, so a null dialog may
    // not be passed in.
    Dialog& shown = *dialog;
    addChild(std::move(dialog));
    shown.open();
    shown.call(hooks::onShow);
    return shown;
}

Scene* Scene::of(Node& node) {
    for (Node* n = &node; n; n = n->parent())
        if (auto* scene = dynamic_cast<Scene*>(n))
            return scene;
    return nullptr;
}

void Transition::bind(Classes& classes) {
    classes.host<Transition>("FadeBlackTransition", "Sprite")
        .field("time", &Transition::time)
        .field("showTime", &Transition::showTime)
        .field("showDelay", &Transition::showDelay);
    classes.deriveScriptClass("EndGameTransition", "FadeBlackTransition");
}

void Transition::init(const Record& desc) {
    width = 1024;
    height = 768;
    Sprite::init(desc);
    buildComponents(*this, desc.get(Key("sceneComponents")));
}

void Transition::update(Millis dt) {
    elapsed_ += dt;
    const double a = componentsAlpha();
    // Overwrites the alpha of each child on each update, so an alpha set in a component's
    // description does not last.
    for (const auto& child : children())
        child->alpha = a;
}

// With `time` 500 and no hold, half is 250: the cover is 0.5 at 125, full at 250, 0.5 again at 375
// and gone at 500. A hold of 1200 keeps it full from 250 to 1450.
double Transition::coverage() const {
    const double t = static_cast<double>(elapsed_), h = static_cast<double>(half());
    // Without a fade there is nothing to divide by: the cover is full while the hold lasts and
    // then gone.
    if (h <= 0)
        return elapsed_ < total() ? 1 : 0;
    if (t < h)
        return t / h;
    const double out = t - h - static_cast<double>(hold());
    return out <= 0 ? 1 : std::max(0.0, 1 - out / h);
}

double Transition::componentsAlpha() const {
    if (showTime <= 0)
        return coverage(); // a sign shows while the screen is covered
    // Words on the cover fade in after the delay and out as the show ends.
    constexpr double fade = 400;
    // With `time` 500, `showDelay` 500 and `showTime` 3000, the words start at 750, are half in at
    // 950, half out at 3550 and gone at 3750, just when the scenes may change. A `showTime` below
    // 800 never reaches full alpha, because the two fades meet: 400 peaks at 0.5.
    const double shown = static_cast<double>(elapsed_ - half() - showDelay);
    const double left = static_cast<double>(half() + hold() - elapsed_);
    return std::clamp(std::min(shown, left) / fade, 0.0, 1.0);
}

bool Transition::reachedMiddle() {
    // A frame can step past the exact moment, hence the comparison by order; the flag keeps later
    // frames from reporting it again.
    if (middleReported_ || elapsed_ < half() + hold())
        return false;
    middleReported_ = true;
    return true;
}

void Transition::drawSelf(Canvas& canvas, const Affine& transform, float drawnAlpha) const {
    canvas.fillRect(transform, width, height, Color{0, 0, 0, static_cast<float>(coverage()) * drawnAlpha},
                    BlendMode::Normal);
}

} // namespace crumb
