/*
 * Keeps at most one node lit: each change goes through light(), which tells the old node before
 * the new one.
 */
#include "engine/HoverTracker.h"

#include "engine/Node.h"

namespace crumb {

bool HoverTracker::canLight(const Node& node) {
    return node.clickable && !node.isRemoved() && node.shownOnScreen() && node.takesHighlight();
}

void HoverTracker::moved(Node* under, bool touch) {
    light(!touch && under && canLight(*under) ? under : nullptr);
}

// Only ever puts a light out; a node that becomes tappable under a resting pointer waits for the
// next moved().
void HoverTracker::refresh() {
    if (Node* node = lit_.get(); node && !canLight(*node))
        light(nullptr);
}

void HoverTracker::clear() {
    light(nullptr);
}

void HoverTracker::light(Node* node) {
    Node* old = lit_.get();
    if (old == node)
        return;
    // Emptied before the old node is told, so lit() is already nullptr inside its
    // onHighlight(false).
    lit_.reset();
    if (old) {
        old->highlighted = false;
        old->onHighlight(false);
    }
    if (node) {
        lit_ = Ref<Node>(std::static_pointer_cast<Node>(node->shared_from_this()));
        node->highlighted = true;
        node->onHighlight(true);
    }
}

} // namespace crumb
