#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Cursor.h"
#include "engine/HoverTracker.h"
#include "engine/KeyEvent.h"
#include "engine/Millis.h"
#include "engine/Pointer.h"
#include "framework/Ref.h"

namespace crumb {

class Engine;
class Canvas;
class Node;
class Scene;
class Sprite;
class Transition;

/// Shows one scene at a time, built from its description in the global `scenes`, and changes scenes behind
/// a transition. Pointer events go to the scene first, then to the topmost clickable node of it.
class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    /// Shows the scene described under `name`, behind the transition of that name (none when empty or not
    /// described). Gives false when `scenes` has no such scene.
    bool show(std::string_view name, std::string_view transition = "defaultTransition");
    Scene* current() const { return current_.get(); }
    /// The scene coming behind a transition, else the one shown: where what a new scene starts with goes.
    Scene* incoming() const { return pending_ ? pending_.get() : current_.get(); }
    /// The name of the scene shown, or of the one coming while a transition runs.
    const std::string& currentName() const { return pendingName_.empty() ? currentName_ : pendingName_; }
    bool inTransition() const { return transition_ != nullptr; }

    void frame(Millis dt);
    void render(Canvas& canvas) const;
    void pointer(const PointerEvent& event);
    /// A key goes to the scene shown; none while a transition runs.
    void key(const KeyEvent& event);
    /// Where the pointer was last seen, in layout units.
    Point pointerAt() const { return pointerAt_; }
    /// The node that the mouse pointer lights up, or nullptr.
    Node* highlighted() const { return hover_.lit(); }
    /// The picture drawn for the mouse pointer at the last `render`, if any.
    const std::optional<CursorLook>& cursor() const { return cursor_; }
    /// Whether the window should hide the system's pointer, as the picture drawn for it asks.
    bool hidesSystemPointer() const { return cursor_ && cursor_->hideSystemPointer; }

private:
    std::shared_ptr<Scene> build(std::string_view name);
    void swapIn();
    void dispatch(const PointerEvent& event);
    void hover(const PointerEvent& event);
    void drawCursor(Canvas& canvas) const;

    Engine& engine_;
    std::shared_ptr<Scene> current_;
    std::string currentName_;
    std::shared_ptr<Scene> pending_;
    std::string pendingName_;
    std::shared_ptr<Transition> transition_;
    Ref<Node> pressed_;
    Point pointerAt_{512, 384};
    HoverTracker hover_;
    /// What a mouse pointer was over at its last move; a finger leaves it empty.
    Ref<Node> under_;
    bool mouse_ = false;
    Millis clock_ = 0;
    mutable std::optional<CursorLook> cursor_;
    mutable std::shared_ptr<Sprite> cursorSprite_;
};

} // namespace crumb
