/*
 * Keeps the scene on screen, the one waiting to replace it and the transition between them, and
 * feeds them time, drawing and input. `show` builds the next scene at once but leaves it pending
 * until `frame` sees the transition reach its middle; without a transition it is swapped in
 * directly. Pointer and key events are dropped while a transition runs. References to nodes of a
 * scene are let go when that scene is swapped out.
 */
#include "engine/SceneManager.h"

#include "engine/Button.h"
#include "engine/Dialog.h"
#include "engine/Engine.h"
#include "engine/Hooks.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace crumb {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}
SceneManager::~SceneManager() = default;

std::shared_ptr<Scene> SceneManager::build(std::string_view name) {
    const Record* scenes = engine_.env().global("scenes").record();
    const Record* desc = scenes ? scenes->get(Key(name)).record() : nullptr;
    if (!desc)
        return nullptr;
    auto scene = std::dynamic_pointer_cast<Scene>(engine_.build(*desc));
    check(scene != nullptr, "the scene '" + std::string(name) + "' is described with a class that is no scene");
    if (scene->name.empty())
        scene->name = std::string(name);
    return scene;
}

bool SceneManager::show(std::string_view name, std::string_view transition) {
    // Built before any state is touched, so an unknown name leaves the present scene and a running
    // transition as they were.
    auto next = build(name);
    if (!next) {
        engine_.log().error("no scene '" + std::string(name) + "' is described");
        return false;
    }
    pending_ = next;
    pendingName_ = std::string(name);
    // A transition still running is dropped, and its pending scene has just been replaced: the
    // latest call wins.
    transition_.reset();
    const Record* scenes = engine_.env().global("scenes").record();
    const Record* tdesc = scenes && !transition.empty() ? scenes->get(Key(transition)).record() : nullptr;
    // The very first scene has nothing to hide, so it comes without a cover. An entry whose class
    // is no `Transition` also ends in a direct swap.
    if (current_ && tdesc)
        transition_ = std::dynamic_pointer_cast<Transition>(engine_.build(*tdesc));
    if (!transition_)
        swapIn();
    return true;
}

void SceneManager::swapIn() {
    // The old scene hears of its leaving while it is still the current one.
    if (current_)
        current_->onLeave();
    // These three refer to nodes of the old scene, so they are emptied before the assignment below
    // gives that scene up.
    pressed_.reset();
    hover_.clear();
    under_.reset();
    current_ = std::move(pending_);
    currentName_ = std::move(pendingName_);
    pending_.reset();
    // A moved-from string need not be empty, and `currentName` takes a non-empty pending name for
    // a scene still to come.
    pendingName_.clear();
    // Behind a transition `onShow` has to wait; `frame` calls it when the cover is gone.
    if (!transition_)
        current_->call(hooks::onShow);
}

void SceneManager::frame(Millis dt) {
    if (transition_) {
        transition_->tick(dt);
        // Checked ahead of the end, because one long frame can pass both: 600 ms against a
        // transition of 500 must still swap before `onShow` goes out.
        if (transition_->reachedMiddle() && pending_)
            swapIn();
        if (transition_->finished()) {
            // Cleared before `onShow`, so that a hook which calls `show` can start a transition of
            // its own without having it reset here.
            transition_.reset();
            if (current_)
                current_->call(hooks::onShow);
        }
    }
    // Runs under the cover too, so a new scene can be ticked before it has had its `onShow`.
    if (current_)
        current_->tick(dt);
    hover_.refresh();
    clock_ += dt;
}

void SceneManager::render(Canvas& canvas) const {
    if (current_)
        current_->render(canvas, Affine{}, 1);
    if (transition_)
        transition_->render(canvas, Affine{}, 1);
    drawCursor(canvas);
}

void SceneManager::drawCursor(Canvas& canvas) const {
    // Worked out anew at each render; touch input or a transition leaves it empty, which also
    // gives the system's pointer back.
    cursor_ = mouse_ && current_ && !transition_ ? current_->cursorAt(pointerAt_, under_.get()) : std::nullopt;
    if (!cursor_)
        return;
    if (!cursorSprite_)
        cursorSprite_ = std::dynamic_pointer_cast<Sprite>(engine_.build(Record{{"class", "Sprite"}}));
    if (!cursorSprite_)
        return;
    if (cursorSprite_->image() != cursor_->image)
        cursorSprite_->setImage(cursor_->image);
    cursorSprite_->frame = cursor_->frameAt(clock_, cursorSprite_->frameCount());
    // Puts the hot spot on the pointer: with the pointer at x 100 and a hot spot at 12, the
    // picture starts at 88.
    cursorSprite_->x = pointerAt_.x - cursor_->hotSpot.x;
    cursorSprite_->y = pointerAt_.y - cursor_->hotSpot.y;
    cursorSprite_->render(canvas, Affine{}, 1);
}

void SceneManager::pointer(const PointerEvent& event) {
    // Noted even when the event is dropped below, so the cursor is in the right place once a
    // transition ends.
    pointerAt_ = event.at;
    mouse_ = !event.touch;
    if (event.touch) {
        hover_.clear();
        under_.reset();
    }
    if (!current_ || transition_)
        return;
    engine_.guard("a tap", [&] { dispatch(event); });
}

void SceneManager::key(const KeyEvent& event) {
    if (!current_ || transition_)
        return;
    engine_.guard("a key", [&] { current_->onKey(event); });
}

void SceneManager::hover(const PointerEvent& event) {
    Node* under = event.touch ? nullptr : current_->hit(event.at);
    under_ = under ? Ref<Node>(std::static_pointer_cast<Node>(under->shared_from_this())) : Ref<Node>();
    hover_.moved(under, event.touch);
}

void SceneManager::dispatch(const PointerEvent& event) {
    // What the scene takes goes no further; a release still lets go of a pressed button.
    if (current_->onPointer(event) && event.phase != PointerEvent::Phase::Up)
        return;
    if (event.phase == PointerEvent::Phase::Down) {
        Node* target = current_->hit(event.at);
        if (auto* button = dynamic_cast<Button*>(target)) {
            pressed_ = Ref<Node>(std::static_pointer_cast<Node>(button->shared_from_this()));
            button->press();
        } else if (auto* dialog = dynamic_cast<Dialog*>(target)) {
            // A press that lands on the dialog itself stays with it and never counts as an
            // unhandled tap.
            dialog->onMouseLeftDown(event.at);
        } else if (!target || !target->call(hooks::onClick)) {
            current_->onUnhandledTap(event.at);
        }
        return;
    }
    if (event.phase == PointerEvent::Phase::Move)
        hover(event);
    if (event.phase == PointerEvent::Phase::Up) {
        // The button hears whether the release came over it, so a press that slid off before
        // lifting arrives as false.
        if (auto* button = dynamic_cast<Button*>(pressed_.get()))
            button->release(current_->hit(event.at) == button);
        pressed_.reset();
    }
}

} // namespace crumb
