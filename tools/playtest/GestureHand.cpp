#include "GestureHand.h"

#include <cmath>

#include "Players.h"
#include "RoomView.h"
#include "engine/Scene.h"
#include "game/events/GestureSprite.h"
#include "game/level/CruLevel.h"

namespace crumb::playtest {

namespace {

constexpr double kTraceStep = 8; ///< units a move while tracing
constexpr double kRubStep = 12;
constexpr Millis kMostHold = 8000;
constexpr Millis kBetweenTaps = 120;

/// The gesture picture on the screen now, or nullptr.
GestureSprite* shownGesture(const RoomView& view) {
    Node& level = view.level();
    for (Node* n = level.getNext(&level); n; n = n->getNext(&level))
        if (auto* g = dynamic_cast<GestureSprite*>(n); g && g->shownOnScreen())
            return g;
    return nullptr;
}

/// The dot on a gesture picture: its one child that is no label.
Node* dotOf(GestureSprite& g) {
    for (const auto& child : g.children())
        if (child->className() == "Sprite" && child->shownOnScreen())
            return child.get();
    return nullptr;
}

/// Small moves from one point to another, the last one on it.
void traceTo(std::deque<Point>& moves, Point from, Point to) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kTraceStep)));
    for (int i = 1; i <= steps; ++i)
        moves.push_back(from + (to - from) * (static_cast<double>(i) / steps));
}

/// The object that invites to the gestures, when its invitation shows.
Node* invitation(const RoomView& view) {
    Node& room = view.level().gameLayer();
    for (Node* n = room.getNext(&room); n; n = n->getNext(&room))
        if (n->className() == "DoGestureObject" && n->clickable && n->shownOnScreen())
            if (Node* icon = n->child("OVERHEAD"); icon && icon->shownOnScreen())
                return n;
    return nullptr;
}

/// Whether the heroine is at the gestures or on her way there: the object took her and waits.
bool heroAtGestures(const RoomView& view) {
    Node& room = view.level().gameLayer();
    for (Node* n = room.getNext(&room); n; n = n->getNext(&room))
        if (n->className() == "DoGestureObject" && n->shownOnScreen() && !n->clickable)
            return n->get("isPresent").truthy() || n->get("working").truthy();
    return false;
}

} // namespace

bool GestureHand::step(Millis now, const RoomView& view, Hands& hands) {
    GestureSprite* g = gesture_.get();
    if (!g)
        return false;
    if (!g->shownOnScreen() || view.level().inStoryMode()) {
        // Done, or taken away: the hand comes off.
        letGo(hands);
        return false;
    }
    switch (g->gestureType) {
    case GestureType::Line:
        if (moves_.empty()) {
            letGo(hands);
            return false;
        }
        at_ = moves_.front();
        moves_.pop_front();
        hands.moveTo(at_);
        return true;
    case GestureType::Click:
        if (Node* dot = dotOf(*g); dot && now >= nextTap_) {
            nextTap_ = now + kBetweenTaps;
            hands.tap(dot->screenPosition());
        }
        return true;
    case GestureType::Down:
        if (now >= until_)
            letGo(hands);
        return down_;
    default:
        break;
    }
    if (now >= until_) {
        letGo(hands);
        return false;
    }
    // Back and forth between the ends of the axis, a little short of them.
    const Point a = g->toWorld(g->path[0]), b = g->toWorld(g->path[1]);
    const Point target = rubOut_ ? b - (b - a) * 0.15 : a + (b - a) * 0.15;
    const double left = std::hypot(target.x - at_.x, target.y - at_.y);
    if (left <= kRubStep)
        rubOut_ = !rubOut_;
    at_ = left <= kRubStep ? target : at_ + (target - at_) * (kRubStep / left);
    hands.moveTo(at_);
    return true;
}

bool GestureHand::wanted(const RoomView& view) const {
    return gesture_ || shownGesture(view) || invitation(view) || heroAtGestures(view);
}

bool GestureHand::act(Millis now, const RoomView& view, Hands& hands) {
    if (gesture_)
        return true;
    if (GestureSprite* g = shownGesture(view)) {
        if (Node* dot = dotOf(*g)) {
            begin(now, *g, *dot, hands);
            return true;
        }
    }
    if (Node* invites = invitation(view))
        return hands.tap(view, *invites);
    return heroAtGestures(view);
}

void GestureHand::begin(Millis now, GestureSprite& g, Node& dot, Hands& hands) {
    gesture_ = Ref<GestureSprite>(std::static_pointer_cast<GestureSprite>(g.shared_from_this()));
    moves_.clear();
    at_ = dot.screenPosition();
    until_ = now + kMostHold;
    rubOut_ = true;
    nextTap_ = now;
    if (g.gestureType == GestureType::Click)
        return;
    hands.press(at_);
    down_ = true;
    if (g.gestureType == GestureType::Line) {
        Point from = at_;
        for (std::size_t i = 1; i < g.path.size(); ++i) {
            const Point to = g.toWorld(g.path[i]);
            traceTo(moves_, from, to);
            from = to;
        }
    }
}

void GestureHand::letGo(Hands& hands) {
    if (down_)
        hands.release(at_);
    down_ = false;
    gesture_.reset();
    moves_.clear();
}

} // namespace crumb::playtest
