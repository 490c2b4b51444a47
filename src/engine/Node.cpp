/*
 * Implements a scene graph: a tree of shared child pointers with raw pointers back to the parents.
 * `tick` advances a node's animations, updates it and goes on to its children; `render` and `hit`
 * walk the same tree, `hit` against the drawing order so that the topmost node wins. Handlers may
 * change the tree in the middle of a tick, so `tick` works on copies, and a removal under an
 * engine only sets a flag and leaves the detaching for the frame's end. Building children needs
 * the engine, which must be attached before `init`.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/AnimationHandle.h"
#include "engine/Engine.h"
#include "framework/Classes.h"

namespace crumb {

namespace {

// Wraps typed accessors in ones that take a plain Object. The casts are to references, so an
// object that is no T raises std::bad_cast instead of giving a null pointer.
template <class T>
void accessors(Binder<T>& b, std::string_view name, std::function<Value(const T&)> get,
               std::function<void(T&, const Value&)> set) {
    b.info().setAccessors(
        name, [get](const Object& o) { return get(dynamic_cast<const T&>(o)); },
        [set](Object& o, const Value& v) { set(dynamic_cast<T&>(o), v); });
}

Value rectValue(const std::optional<Rect>& r) {
    if (!r)
        return Value();
    return Record::make({{"x", r->x}, {"y", r->y}, {"width", r->width}, {"height", r->height}});
}

Value anchorValue(const Node& n, const Anchor& a) {
    return toValue(a.in(n.width, n.height));
}

} // namespace

void Node::bind(Classes& classes) {
    auto b = classes.host<Node>("GameNode", std::nullopt);
    b.field("name", &Node::name)
        .field("x", &Node::x)
        .field("y", &Node::y)
        .field("width", &Node::width)
        .field("height", &Node::height)
        .field("scaleX", &Node::scaleX)
        .field("scaleY", &Node::scaleY)
        .field("rotation", &Node::rotation)
        .field("skewX", &Node::skewX)
        .field("skewY", &Node::skewY)
        .field("alpha", &Node::alpha)
        .field("visible", &Node::visible)
        .field("doRender", &Node::doRender)
        .field("clickable", &Node::clickable)
        .field("roundPos", &Node::roundPos)
        .field("floor", &Node::floor)
        .field("floorY", &Node::floorY)
        .getter("screenX", [](const Node& n) { return n.screenPosition().x; })
        .getter("screenY", [](const Node& n) { return n.screenPosition().y; })
        .getter("left", [](const Node& n) { return n.x - n.anchorPoint().x; })
        .getter("top", [](const Node& n) { return n.y - n.anchorPoint().y; })
        .getter("parent", [](const Node& n) { return n.parent_ ? Value(n.parent_->shared_from_this()) : Value(); })
        .getter("__deleted", [](const Node& n) { return n.removed_; });
    // Reading gives scaleX alone, while writing sets both axes; after separate writes to scaleX
    // and scaleY the value read says nothing about scaleY.
    accessors<Node>(
        b, "scale", [](const Node& n) { return Value(n.scaleX); },
        [](Node& n, const Value& v) { n.scaleX = n.scaleY = v.asNumber(1); });
    // A value that cannot be read as an anchor leaves the old one in place. The pivot below is
    // cleared by such a value instead, and the node then turns about its anchor.
    accessors<Node>(
        b, "anchor", [](const Node& n) { return anchorValue(n, n.anchor); },
        [](Node& n, const Value& v) {
            if (auto a = Anchor::from(v))
                n.anchor = *a;
        });
    accessors<Node>(
        b, "pivot", [](const Node& n) { return n.pivot ? anchorValue(n, *n.pivot) : Value(); },
        [](Node& n, const Value& v) { n.pivot = Anchor::from(v); });
    accessors<Node>(
        b, "color",
        [](const Node& n) {
            return Value(Record::make({{"r", n.color.r}, {"g", n.color.g}, {"b", n.color.b}, {"a", n.color.a}}));
        },
        [](Node& n, const Value& v) {
            if (auto c = Color::from(v))
                n.color = *c;
        });
    accessors<Node>(
        b, "clipRect", [](const Node& n) { return rectValue(n.clipRect); },
        [](Node& n, const Value& v) { n.clipRect = Rect::from(v); });
    accessors<Node>(
        b, "location",
        [](const Node& n) {
            return toValue(Point{n.x, n.y});
        },
        [](Node& n, const Value& v) {
            Point p = fromValue<Point>(v);
            n.x = p.x;
            n.y = p.y;
        });
    b.method("removeFromParent", &Node::removeFromParent)
        .method("onCommand", &Node::onCommand)
        .method("cancelAnimations", &Node::cancelAnimations);
    // A missing argument, or one that is no animation handle, becomes a null handle, which cancels
    // nothing.
    b.info().set("cancelAnimation", Function::make("cancelAnimation", [](Object* self, Args args) {
                     auto handle =
                         std::dynamic_pointer_cast<AnimationHandle>(args.empty() ? nullptr : args[0].object());
                     detail::self<Node>(self, "cancelAnimation").cancelAnimation(handle);
                     return Value();
                 }));
    // The alias copies the entry registered above, so it must come after "removeFromParent".
    b.info().set("remove", b.info().get("removeFromParent"));
}

Node::~Node() {
    // A node that goes takes its looping sound with it.
    if (engine_)
        engine_->sound().stopLoopSample(*this);
    // A child that someone else still holds (a removal waiting for the frame's end) has no parent from now on.
    for (const auto& c : children_)
        c->parent_ = nullptr;
}

void Node::init(const Record& desc) {
    Object::init(desc);
    const Record* kids = desc.get(Key("children")).record();
    if (!kids)
        return;
    // Record lists count from 1. Entries that are not records are skipped, and children are added
    // in list order, which is also their drawing order.
    for (std::size_t i = 1, n = kids->length(); i <= n; ++i)
        if (const Record* childDesc = kids->at(i).record())
            newChild(*childDesc);
}

Engine& Node::engine() const {
    check(engine_ != nullptr, "the node '" + name + "' was not built by the engine");
    return *engine_;
}

// The parameter holds its own reference, so the child survives `detach` even when the old parent
// had the last other one. `contains` counts a node as part of its own subtree, so adding a node to
// itself is refused too.
Node& Node::addChild(std::shared_ptr<Node> child) {
    check(child != nullptr, "addChild needs a node");
    check(!child->contains(this), "a node cannot become a child of its own subtree");
    if (child->parent_)
        child->detach();
    child->parent_ = this;
    child->removed_ = false;
    if (!child->engine_)
        child->engine_ = engine_;
    // Taken before the push: with three children present, the new one gets index 3.
    child->siblingIndex_ = children_.size();
    children_.push_back(child);
    return *child;
}

std::shared_ptr<Node> Node::newChild(const Record& desc) {
    auto made = std::dynamic_pointer_cast<Node>(engine().build(desc));
    check(made != nullptr, "newChild needs a node class, not '" + desc.get(Key("class")).asString() + "'");
    addChild(made);
    return made;
}

void Node::removeAllChildren() {
    const auto children = children_; // without an engine, a removal detaches at once
    for (const auto& child : children)
        child->removeFromParent();
}

// The flag is set first, so a second call in the same frame does not queue the node again. Without
// an engine, `detach` may destroy this node, so nothing may follow it.
void Node::removeFromParent() {
    if (removed_)
        return;
    removed_ = true;
    if (engine_)
        engine_->removeAtFrameEnd(std::static_pointer_cast<Node>(shared_from_this()));
    else
        detach();
}

void Node::detach() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    parent_ = nullptr;
    if (it != siblings.end())
        siblings.erase(it); // may destroy this node: touch nothing after
}

// A child's whole subtree is searched before its next sibling. With children A (holding a B) and
// B, asking for "B" finds the one inside A, whereas `child` finds the direct one.
Node* Node::getChild(std::string_view childName) const {
    for (const auto& c : children_) {
        if (c->name == childName)
            return c.get();
        if (Node* found = c->getChild(childName))
            return found;
    }
    return nullptr;
}

Node* Node::child(std::string_view childName) const {
    for (const auto& c : children_)
        if (c->name == childName)
            return c.get();
    return nullptr;
}

// Goes down to the first child if there is one, otherwise climbs until an ancestor has a next
// sibling. For a root with A (holding A1 and A2) and B, A2 climbs to A and gives B; B climbs to
// the root, where the walk ends without straying into the root's own siblings.
Node* Node::getNext(const Node* root) const {
    if (!children_.empty())
        return children_.front().get();
    for (const Node* n = this; n && n != root; n = n->parent_) {
        const Node* p = n->parent_;
        if (!p)
            break;
        const std::size_t next = n->indexInParent() + 1;
        if (next < p->children_.size())
            return p->children_[next].get();
    }
    return nullptr;
}

// The caller must make sure that there is a parent. For a node that the parent no longer holds,
// the result is the sibling count, so that `getNext`, adding one, falls outside the list.
std::size_t Node::indexInParent() const {
    const auto& siblings = parent_->children_;
    if (siblingIndex_ < siblings.size() && siblings[siblingIndex_].get() == this)
        return siblingIndex_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // A node whose parent no longer holds it (being removed) ends its siblings' walk.
    siblingIndex_ = it == siblings.end() ? siblings.size() : static_cast<std::size_t>(it - siblings.begin());
    return siblingIndex_;
}

// The rotation moves this node to the front and keeps the order of the others: sending C back in
// A, B, C gives C, A, B. Remembered sibling indices go stale here and are put right by
// `indexInParent`.
void Node::sendToBack() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    if (it != siblings.end())
        std::rotate(siblings.begin(), it, it + 1);
}

// Climbs from `other` instead of searching the subtree, so the cost is the depth of `other`. A
// null `other` gives false.
bool Node::contains(const Node* other) const {
    for (const Node* n = other; n; n = n->parent_)
        if (n == this)
            return true;
    return false;
}

// The screen position must be measured before the move, while the old ancestors still count. Only
// the anchor point is kept in place; the node's own scale and rotation now act under the new
// parent. If the new parent's transform has no inverse, as with a scale of 0, x and y stay
// unchanged.
void Node::becomeChildOf(Node& newParent) {
    const Point onScreen = screenPosition();
    auto self = std::static_pointer_cast<Node>(shared_from_this());
    newParent.addChild(self);
    Affine parentToWorld = newParent.worldTransform(), worldToParent;
    if (parentToWorld.invert(worldToParent)) {
        const Point p = worldToParent.apply(onScreen);
        x = p.x;
        y = p.y;
    }
}

// The rightmost factor acts first. With a 100 by 100 box, the anchor at its centre, the pivot at
// (0, 0) and a scale of 2, the anchor goes from (50, 50) to (100, 100); for x = y = 0 the final
// shift is then (-100, -100), which puts the anchor back on (0, 0).
Affine Node::localTransform() const {
    const Point a = anchorPoint();
    const Point pv = pivot ? pivot->in(width, height) : a;
    // Place the pivot, turn, slant and scale about it, then shift so that the anchor stands at (x, y).
    Affine about = Affine::translation(pv.x, pv.y) * Affine::rotationDegrees(rotation) * Affine::skew(skewX, skewY) *
                   Affine::scaling(scaleX, scaleY) * Affine::translation(-pv.x, -pv.y);
    const Point anchorAfter = about.apply(a);
    return Affine::translation(x - anchorAfter.x, y - anchorAfter.y) * about;
}

// Nothing is cached: each call multiplies the local transforms up to the root, so a change to an
// ancestor shows at once.
Affine Node::worldTransform() const {
    Affine t = localTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->localTransform() * t;
    return t;
}

std::optional<Point> Node::toLocal(Point world) const {
    Affine inv;
    if (!worldTransform().invert(inv))
        return std::nullopt;
    return inv.apply(world);
}

// `floorY` overrides everything. Otherwise the key is the box's scaled bottom edge plus `floor`: y
// 200, anchor point 25 down, height 50, scale 1 and floor 10 give 200 - 25 + 50 + 10 = 235. Larger
// keys are drawn later, in front.
double Node::drawOrderKey() const {
    if (floorY)
        return *floorY;
    const double bottom = y - anchorPoint().y + height * scaleY;
    return bottom + floor.value_or(0);
}

bool Node::shownOnScreen() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible || n->removed_ || n->alpha <= 0)
            return false;
    return true;
}

void Node::tick(Millis dt, bool held) {
    auto keep = shared_from_this(); // a handler may remove this node
    // An animation started during the frame waits for the next one, so that it does not run the frame's
    // time twice.
    std::vector<Animation*> due;
    // Raw pointers suffice, because cancelling merely flags an animation and the erasing is done
    // in the loop below. A step that calls `run` may reallocate `animations_`, but the animations
    // themselves do not move.
    due.reserve(animations_.size());
    for (const auto& a : animations_)
        due.push_back(a.get());
    for (Animation* a : due) {
        bool done = a->cancelled;
        if (!done)
            guarded(
                "an animation", [&] { done = a->advance(*this, dt); }, [&] { done = true; });
        // The flag is read again because the step may have cancelled its own animation. A step
        // that threw counts as done, so that it does not fail anew every frame.
        if (done || a->cancelled) {
            auto it = std::find_if(animations_.begin(), animations_.end(), [a](const auto& p) { return p.get() == a; });
            if (it != animations_.end())
                animations_.erase(it);
        }
    }
    // Asked after the animations, so one that has just paused the node already holds back this
    // frame's update.
    held = held || holdsSubtree();
    if (!held)
        guarded(
            "update", [&] { update(dt); }, [] {});
    // Children added during the walk wait for the next frame; those removed or moved to another
    // parent by an earlier sibling are skipped. The copy also keeps each child alive until its
    // turn.
    auto kids = children_; // children may change while they run
    for (const auto& c : kids)
        if (!c->removed_ && c->parent_ == this)
            c->tick(dt, held);
}

// Without an engine there is nowhere to report to, so exceptions pass to the caller. With one,
// `failed` runs before the report, and exceptions not derived from std::exception still pass
// through.
void Node::guarded(std::string_view what, const std::function<void()>& step, const std::function<void()>& failed) {
    if (!engine_) {
        step();
        return;
    }
    try {
        step();
    } catch (const std::exception& e) {
        failed();
        engine_->reportError(className() + " '" + name + "' " + std::string(what), e.what());
    }
}

// The reference stays valid while other animations are added, but ends when `tick` drops the
// finished or cancelled animation.
Animation& Node::run(std::unique_ptr<Animation> animation) {
    check(animation != nullptr, "run needs an animation");
    animations_.push_back(std::move(animation));
    return *animations_.back();
}

// Only flags the animation, so a step may cancel itself or another in the middle of `tick`; one
// flagged before its turn is not advanced any more.
void Node::cancelAnimation(const Animation* animation) {
    for (auto& a : animations_)
        if (a.get() == animation)
            a->cancelled = true;
}

void Node::cancelAnimation(const std::shared_ptr<AnimationHandle>& handle) {
    if (handle)
        cancelAnimation(handle->animation());
}

void Node::cancelAnimations() {
    for (auto& a : animations_)
        a->cancelled = true;
}

Color Node::tint(float drawnAlpha) const {
    Color c = color;
    c.a *= drawnAlpha;
    return c;
}

void Node::render(Canvas& canvas, const Affine& parentTransform, float parentAlpha) const {
    if (!visible || removed_)
        return;
    // Alphas multiply down the tree: 0.5 under a parent at 0.5 draws at 0.25. At 0 the whole
    // subtree is skipped.
    const float a = parentAlpha * static_cast<float>(alpha);
    if (a <= 0)
        return;
    Affine t = parentTransform * localTransform();
    // Rounds in device pixels: at a pixel scale of 2, tx = 10.3 becomes round(20.6) / 2 = 10.5.
    // The children inherit the rounded transform, so they shift along with their parent.
    if (roundPos) {
        const double s = canvas.pixelScale();
        t.tx = std::round(t.tx * s) / s;
        t.ty = std::round(t.ty * s) / s;
    }
    // The clip is in the parent's units, hence `parentTransform` and not `t`. The minimum and the
    // absolute sizes keep the rectangle positive under a mirrored parent. From here on there must
    // be no early return, or the clip would not be popped.
    if (clipRect) {
        const Point tl = parentTransform.apply({clipRect->x, clipRect->y});
        const Point br = parentTransform.apply({clipRect->right(), clipRect->bottom()});
        canvas.pushClip(Rect{std::min(tl.x, br.x), std::min(tl.y, br.y), std::abs(br.x - tl.x), std::abs(br.y - tl.y)});
    }
    if (doRender) {
        if (highlighted && drawsOutline())
            drawGlow(canvas, t, a);
        drawSelf(canvas, t, a);
    }
    if (!sortByFloor) {
        for (const auto& c : children_)
            c->render(canvas, t, a);
    } else {
        std::vector<const Node*> order;
        order.reserve(children_.size());
        for (const auto& c : children_)
            order.push_back(c.get());
        // Stable, so that children with equal keys keep their list order from frame to frame.
        // Sorting a copy leaves `children_` and the remembered indices as they are.
        std::stable_sort(order.begin(), order.end(),
                         [](const Node* l, const Node* r) { return l->drawOrderKey() < r->drawOrderKey(); });
        for (const Node* c : order)
            c->render(canvas, t, a);
    }
    if (doRender)
        drawOver(canvas, t, a);
    if (clipRect)
        canvas.popClip();
}

bool Node::hitTest(Point local) const {
    // Small things are widened to a fingertip: at least 44 units across.
    constexpr double finger = 44;
    // A width of 20 gives a pad of 12 on each side, so x from -12 up to but not including 32
    // counts, 44 in all; from 44 units on the pad is 0.
    const double padX = std::max(0.0, (finger - width) / 2), padY = std::max(0.0, (finger - height) / 2);
    return local.x >= -padX && local.x < width + padX && local.y >= -padY && local.y < height + padY;
}

Node* Node::hit(Point world) {
    if (!visible || removed_)
        return nullptr;
    // A point outside the clip rules out the children too, just as drawing cuts them off. The
    // rectangle is in the parent's units, so a node without a parent skips this test.
    if (clipRect && parent_) {
        auto inParent = parent_->toLocal(world);
        if (!inParent || !clipRect->contains(*inParent))
            return nullptr;
    }
    std::vector<Node*> order;
    for (const auto& c : children_)
        order.push_back(c.get());
    // Must be the same order as in `render`; walked backwards, it asks the child drawn last first.
    if (sortByFloor)
        std::stable_sort(order.begin(), order.end(),
                         [](const Node* l, const Node* r) { return l->drawOrderKey() < r->drawOrderKey(); });
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (Node* h = (*it)->hit(world))
            return h;
    // Comes after the children, which lie in front. A node scaled to 0 has no inverse transform
    // and takes no tap.
    if (clickable)
        if (auto local = toLocal(world); local && hitTest(*local))
            return this;
    return nullptr;
}

} // namespace crumb
