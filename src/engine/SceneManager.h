#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Millis.h"
#include "engine/Pointer.h"
#include "framework/Ref.h"

namespace crumb {

class Engine;
class Canvas;
class Node;
class Scene;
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
    /// The scene coming in while a transition runs, else the one shown.
    Scene* coming() const { return pending_ ? pending_.get() : current_.get(); }
    /// The name of the scene shown, or of the one coming while a transition runs.
    const std::string& currentName() const { return pendingName_.empty() ? currentName_ : pendingName_; }
    bool inTransition() const { return transition_ != nullptr; }

    void frame(Millis dt);
    void render(Canvas& canvas) const;
    void pointer(const PointerEvent& event);
    /// Where the pointer was last seen, in layout units.
    Point pointerAt() const { return pointerAt_; }

private:
    std::shared_ptr<Scene> build(std::string_view name);
    void swapIn();
    void dispatch(const PointerEvent& event);

    Engine& engine_;
    std::shared_ptr<Scene> current_;
    std::string currentName_;
    std::shared_ptr<Scene> pending_;
    std::string pendingName_;
    std::shared_ptr<Transition> transition_;
    Ref<Node> pressed_;
    Point pointerAt_{512, 384};
};

} // namespace crumb
