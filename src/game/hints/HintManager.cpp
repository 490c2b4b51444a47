/*
 * Keeps a list of bubbles and a list of arrows, and decides whether a request makes a new node or
 * is met by one that already shows. The Record versions of openHint and placeArrow only translate
 * fields and hand over to the typed ones. A bubble reports its end through a callback to closed(),
 * which sets the mark, forgets the bubble and then calls the level's hook. Arrows can go without
 * telling the manager, so placing and removing them sweeps the list with forgetGone.
 */
#include "game/hints/HintManager.h"

#include <algorithm>
#include <string>

#include "framework/Classes.h"
#include "game/level/CruLevel.h"
#include "game/level/LevelHooks.h"

namespace crumb {

namespace {

/// A node given as itself or as the name of a level object.
Ref<Node> nodeOf(const CruLevel& level, const Value& v) {
    // An object that is not a Node fails both tests and gives an empty Ref, as does a name the
    // level doesn't know.
    if (auto node = std::dynamic_pointer_cast<Node>(v.object()))
        return Ref<Node>(node);
    if (v.isString())
        if (Node* named = level.getSpriteExt(v.asString()))
            return Ref<Node>(std::static_pointer_cast<Node>(named->shared_from_this()));
    return {};
}

std::optional<Point> pointOf(const Record& desc) {
    const Value x = desc.get(Key("x")), y = desc.get(Key("y"));
    // One coordinate is enough and the other becomes 0: a record with only x 40 gives (40, 0).
    // With neither, the receiver of the request chooses the place.
    if (!x.isNumber() && !y.isNumber())
        return std::nullopt;
    return Point{x.asNumber(0), y.asNumber(0)};
}

/// Neither the node nor any node above it is leaving.
bool attached(const Node& node) {
    // Walks up to the root because an ancestor may be marked removed while the node itself is not.
    for (const Node* n = &node; n; n = n->parent())
        if (n->isRemoved())
            return false;
    return true;
}

// An arrow that was taken down counts as gone even if its node is still attached, so a new one may
// take its place at once.
bool showing(const HintArrow& arrow) {
    return !arrow.takenDown() && attached(arrow);
}

bool showing(const Ref<HintArrow>& arrow) {
    return arrow && showing(*arrow);
}

} // namespace

HintBubble* HintManager::openHint(HintRequest request) {
    check(!request.hintId.empty(), "a hint needs a hintId");
    // Both refusals return nullptr without an error, which is what makes repeated calls harmless.
    if (!profile().mayShowHint(request.hintId) || openBubble(request.hintId))
        return nullptr;
    auto made = std::dynamic_pointer_cast<HintBubble>(level_.topLayer().newChild(Record{{"class", "HintBubble"}}));
    check(made != nullptr, "a hint bubble could not be made");
    // The callback holds a plain pointer to this manager, so the manager must still exist when the
    // bubble closes.
    made->show(std::move(request), level_, [this](HintBubble& bubble) { closed(bubble); });
    bubbles_.emplace_back(made);
    return made.get();
}

HintBubble* HintManager::openHint(const Record& desc) {
    HintRequest request;
    request.hintId = desc.get(Key("hintId")).asString();
    request.at = pointOf(desc);
    request.target = nodeOf(level_, desc.get(Key("target")));
    request.subject = nodeOf(level_, desc.get(Key("subject")));
    if (const Record* offset = desc.get(Key("offset")).record())
        request.offset = toPoint(*offset);
    // Only false takes the button away.
    request.showButton = desc.get(Key("showButton")) != Value(false);
    request.closeOnClickAnywhere = desc.get(Key("closeOnClickAnywhere")).truthy();
    request.blockInputToLevel = desc.get(Key("blockInputToLevel")).truthy();
    return openHint(std::move(request));
}

HintBubble* HintManager::openBubble(std::string_view hintId) const {
    // A bubble may already be closed while it is still in the list, hence the test of closed() as
    // well as the id.
    for (const auto& bubble : bubbles_)
        if (bubble && !bubble->closed() && bubble->request().hintId == hintId)
            return bubble.get();
    return nullptr;
}

void HintManager::closed(HintBubble& bubble) {
    // Copied out first, since the erase below may release the bubble and its request with it.
    const std::string hintId = bubble.request().hintId;
    const Ref<Node> subject = bubble.request().subject;
    // Mark and list are settled before the hook runs. If the hook asks for the same hint again,
    // openHint refuses it because of the mark.
    profile().setNeverShowHint(hintId);
    std::erase_if(bubbles_, [&](const Ref<HintBubble>& b) { return !b || b.get() == &bubble; });
    // Null when the request had no subject, so the hook must accept a hint that is about nothing.
    Object* about = subject.get();
    level_.call(hooks::onHintClosed, hintId, about);
}

HintArrow* HintManager::placeArrow(ArrowRequest request) {
    // After the sweep each entry is non-empty and showing, so the loop below can use it untested
    // and can't hand back an arrow on its way out.
    forgetGone();
    Node* parent = request.parent ? request.parent.get() : &level_.dragLayer();
    // The default is the middle of the parent's top edge: (40, 0) for a parent 80 wide.
    const Point at = request.at.value_or(Point{parent->width / 2, 0});
    // The point must match exactly, so asking again at a slightly moved point adds a second arrow.
    // The type is not compared.
    for (const auto& arrow : arrows_)
        if (arrow->hintId == request.hintId && arrow->parent() == parent && arrow->rest() == at)
            return arrow.get();
    auto made = std::dynamic_pointer_cast<HintArrow>(parent->newChild(
        Record{{"class", "HintArrow"}, {"hintId", request.hintId}, {"type", request.type}, {"x", at.x}, {"y", at.y}}));
    check(made != nullptr, "a hint arrow could not be made");
    arrows_.emplace_back(made);
    return made.get();
}

HintArrow* HintManager::placeArrow(const Record& desc) {
    ArrowRequest request;
    request.hintId = desc.get(Key("hintId")).asString();
    request.parent = nodeOf(level_, desc.get(Key("parent")));
    request.at = pointOf(desc);
    request.type = desc.get(Key("type")).asString();
    return placeArrow(std::move(request));
}

bool HintManager::removeArrows(std::string_view arrowId, bool animated) {
    forgetGone();
    bool removed = false;
    for (const auto& arrow : arrows_)
        if (arrowId.empty() || arrow->hintId == arrowId) {
            // Entries are dropped by the sweep after the loop, because erasing here would upset
            // the iteration.
            arrow->takeDown(animated);
            removed = true;
        }
    forgetGone();
    return removed;
}

bool HintManager::removeArrow(HintArrow& arrow, bool animated) {
    // Read before takeDown, after which the arrow no longer counts as showing.
    const bool wasShowing = showing(arrow);
    arrow.takeDown(animated);
    forgetGone();
    return wasShowing;
}

// Being const it can't sweep the list, so it tests each entry for itself.
bool HintManager::hasArrow(std::string_view arrowId) const {
    return std::any_of(arrows_.begin(), arrows_.end(),
                       [&](const Ref<HintArrow>& a) { return showing(a) && a->hintId == arrowId; });
}

void HintManager::forgetGone() {
    std::erase_if(arrows_, [](const Ref<HintArrow>& a) { return !showing(a); });
}

// The callbacks capture this manager by pointer and must not be used after it is gone.
HintServices HintManager::services() {
    HintServices services;
    services.hasArrow = [this](std::string_view id) { return hasArrow(id); };
    services.removeArrows = [this](std::string_view id, bool animated) { return removeArrows(id, animated); };
    services.setNeverShowHint = [this](std::string_view id) { profile().setNeverShowHint(id); };
    services.removeNeverShowHint = [this](std::string_view id) { profile().removeNeverShowHint(id); };
    services.mayShowHint = [this](std::string_view id) { return profile().mayShowHint(id); };
    services.openHint = [this](const Record& hint) { openHint(hint); };
    services.placeArrow = [this](const Record& arrow) { placeArrow(arrow); };
    services.onArrowRemoved = [this](std::string_view id, Object& object) {
        level_.call(hooks::onArrowRemoved, std::string(id), &object);
    };
    return services;
}

} // namespace crumb
