#pragma once

#include <memory>
#include <string_view>

#include "engine/Cursor.h"
#include "engine/KeyEvent.h"
#include "engine/Pointer.h"
#include "engine/Sprite.h"

namespace crumb {

class Dialog;

/// A screen: its background picture and its components. The engine builds a fresh one from its description
/// each time it is shown, so a description holds no state.
class Scene : public Sprite {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;

    /// The scene has come on screen (its transition is over).
    virtual void onEnter();
    /// The scene is about to go.
    virtual void onLeave() {}
    /// A tap that no node took.
    virtual void onUnhandledTap(Point /*at*/) {}
    /// The scene's first look at a pointer event, before any node; true when it took the event.
    virtual bool onPointer(const PointerEvent& /*event*/) { return false; }
    /// A key or typed text: the topmost open dialog has it first. True when something took it.
    virtual bool onKey(const KeyEvent& event);
    /// The topmost dialog that is open on the scene, or nullptr.
    Dialog* topDialog() const;
    /// The picture that stands for the mouse pointer at that point, over `under` (the node that a tap there
    /// would reach, or nullptr); nothing keeps the system's pointer.
    virtual std::optional<CursorLook> cursorAt(Point /*at*/, Node* /*under*/) const { return std::nullopt; }

    /// A dialog built from its entry in the global `dialogs`, not shown yet; nullptr when there is none.
    std::shared_ptr<Dialog> createDialog(std::string_view dialogName);
    /// Shows a dialog over everything else on the scene, and tells it that it shows (`onShow`).
    Dialog& openDialog(std::shared_ptr<Dialog> dialog);
    /// The scene that a node is shown on, or nullptr.
    static Scene* of(Node& node);
};

/// The cover that hides one scene while the next is built: black fades in, the scenes change, black fades
/// out. Its components (a "loading" sign) show on the cover. With `showTime`, the cover holds that long before the
/// change, and the components fade in `showDelay` after the screen is covered (the closing thanks).
class Transition : public Sprite {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;

    /// How far the cover is over the screen, 0 to 1.
    double coverage() const;
    /// True once, at the moment when the scenes change under the cover.
    bool reachedMiddle();
    bool finished() const { return elapsed_ >= total(); }
    void update(Millis dt) override;

    Millis time = 500;
    Millis showTime = 0;
    Millis showDelay = 0;

protected:
    void drawSelf(Canvas& canvas, const Affine& transform, float opacity) const override;

private:
    Millis half() const { return time / 2; }
    Millis hold() const { return showTime > 0 ? showDelay + showTime : 0; }
    Millis total() const { return 2 * half() + hold(); }
    double componentsAlpha() const;

    Millis elapsed_ = 0;
    bool middleReported_ = false;
};

} // namespace crumb
