#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Affine.h"
#include "engine/Anchor.h"
#include "engine/Animation.h"
#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/Millis.h"
#include "engine/Rect.h"
#include "framework/Object.h"

namespace crumb {

class AnimationHandle;
class Engine;

/// A node of the scene graph. A parent owns its children; anyone else keeps a Ref. A node's box is
/// (0, 0)-(width, height) in its own units; its anchor point stands at (x, y) in its parent's units, and it is
/// turned, scaled and slanted about its pivot.
class Node : public Object {
public:
    static void bind(Classes& classes);
    ~Node() override;
    /// Takes the descriptor's settings and builds its `children`.
    void init(const Record& desc) override;

    Engine& engine() const;
    bool hasEngine() const { return engine_ != nullptr; }
    /// Done by the engine for every node it builds, before `init`.
    void attach(Engine& engine) { engine_ = &engine; }

    // The tree.
    Node* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    /// Adds a child at the end (drawn last), taking it from its old parent.
    Node& addChild(std::shared_ptr<Node> child);
    /// Builds a node from a descriptor and adds it.
    std::shared_ptr<Node> newChild(const Record& desc);
    /// Leaves the parent at the end of the frame; until then the node still answers but is not drawn or hit.
    void removeFromParent();
    /// Takes every child out.
    void removeAllChildren();
    bool isRemoved() const { return removed_; }
    /// The first node of that name below this one, searched depth-first.
    Node* getChild(std::string_view childName) const;
    /// A direct child of that name.
    Node* child(std::string_view childName) const;
    /// The node after this one in a depth-first walk of `root`'s subtree, or nullptr after the last.
    Node* getNext(const Node* root) const;
    /// Drawn first among its siblings (behind them).
    void sendToBack();
    /// Moves under another parent, keeping its place on the screen.
    void becomeChildOf(Node& newParent);
    /// Whether `other` is this node or below it.
    bool contains(const Node* other) const;

    // Placement and looks.
    std::string name;
    double x = 0, y = 0;
    double width = 0, height = 0;
    Anchor anchor;
    std::optional<Anchor> pivot; ///< nothing: the anchor
    double scaleX = 1, scaleY = 1;
    double rotation = 0; ///< degrees, clockwise
    double skewX = 0, skewY = 0;
    double alpha = 1;
    Color color;
    bool visible = true;
    bool doRender = true; ///< false: not drawn, but still takes taps
    bool clickable = false;
    bool roundPos = true;     ///< draw at whole pixels
    bool sortByFloor = false; ///< draw the children in the order of their floor
    std::optional<double> floor;
    std::optional<double> floorY;
    std::optional<Rect> clipRect; ///< in the parent's units
    BlendMode blend = BlendMode::Normal;

    Point anchorPoint() const { return anchor.in(width, height); }
    /// The parent's units from this node's.
    Affine localTransform() const;
    /// Layout units (the screen) from this node's.
    Affine worldTransform() const;
    Point toWorld(Point local) const { return worldTransform().apply(local); }
    std::optional<Point> toLocal(Point world) const;
    /// The anchor point on the screen.
    Point screenPosition() const { return toWorld(anchorPoint()); }
    /// The key by which a floor-sorted parent orders its children.
    double drawOrderKey() const;
    /// Visible, not removed and not faded out, up to the root.
    bool shownOnScreen() const;

    // Every frame.
    /// The engine's own step of the node every frame: its animations, then `update`, then its children.
    /// One frame: the node's animations run, then its update, then its children's frames. Under a node that
    /// holds its subtree still, only the animations run.
    void tick(Millis dt, bool held = false);
    /// Whether the node's subtree stands still (a paused level): its animations run, its updates do not.
    virtual bool holdsSubtree() const { return false; }
    virtual void update(Millis /*dt*/) {}
    /// Draws the node and its children.
    void render(Canvas& canvas, const Affine& parentTransform, float parentAlpha) const;
    /// The topmost clickable node under a screen point, in this subtree.
    Node* hit(Point world);
    /// Whether a point of the node's own box takes a tap (a hit mask may refine this).
    virtual bool hitTest(Point local) const;

    // Animations and timers.
    /// Runs from the next frame on: a frame advances only the animations that it began with.
    Animation& run(std::unique_ptr<Animation> animation);
    void cancelAnimation(const Animation* animation);
    /// Stops the sequence that the handle names, when it runs on this node.
    void cancelAnimation(const std::shared_ptr<AnimationHandle>& handle);
    void cancelAnimations();
    bool isAnimating() const { return !animations_.empty(); }

    /// A command that an animation step sends to the node. Nodes that take commands override it.
    virtual void onCommand(const std::string& /*text*/) {}

    // The pointer's hover: a mouse has one, a finger none.
    /// Whether the pointer over the node lights it up, to show that it can be tapped.
    virtual bool takesHighlight() const { return false; }
    /// Whether a lit node wears a glow around its picture.
    virtual bool drawsOutline() const { return true; }
    /// The pointer has come over the node (true) or left it (false).
    virtual void onHighlight(bool /*on*/) {}
    /// Set by the scene manager while the pointer is over the node.
    bool highlighted = false;

protected:
    /// Draws the node's own picture; the children are drawn after. `opacity` is the node's own alpha times
    /// its parents'.
    virtual void drawSelf(Canvas& /*canvas*/, const Affine& /*transform*/, float /*opacity*/) const {}
    /// Draws the glow of a lit node, behind its own picture.
    virtual void drawGlow(Canvas& /*canvas*/, const Affine& /*transform*/, float /*opacity*/) const {}
    /// Draws over the node's children (a cover, a frame).
    virtual void drawOver(Canvas& /*canvas*/, const Affine& /*transform*/, float /*opacity*/) const {}
    /// The node's colour as drawn at that alpha.
    Color tint(float drawnAlpha) const;

private:
    Engine* engine_ = nullptr;
    Node* parent_ = nullptr;
    bool removed_ = false;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<std::unique_ptr<Animation>> animations_;
    /// Where the node last stood among its siblings: a walk of a large room steps on without searching for each
    /// node again. Checked before use, so a reordering costs one search.
    mutable std::size_t siblingIndex_ = 0;

    friend class Engine;
    void detach();
    /// The index of this node in its parent's children, searched for only when the remembered one is stale.
    std::size_t indexInParent() const;
    /// Runs one step of the frame; a failure is reported to the engine and the frame goes on without it.
    void guarded(std::string_view what, const std::function<void()>& step, const std::function<void()>& failed);
};

} // namespace crumb
