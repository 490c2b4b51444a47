/*
 * Finds controls by name in the current scene or its top dialog, and taps one only if a hit test
 * at its centre leads back to it. Typing is a row of such taps, one for each key on the screen.
 */
#include "MenuHands.h"

#include <cctype>

#include "engine/Dialog.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace crumb::playtest {

namespace {

// A node shows only if it and all its ancestors are visible and not removed. A null node gives
// true, so find tests for null first.
bool shows(const Node* node) {
    for (const Node* n = node; n; n = n->parent())
        if (!n->visible || n->isRemoved())
            return false;
    return true;
}

} // namespace

Node* MenuHands::find(std::string_view name) const {
    Scene* scene = engine_.scenes().current();
    if (!scene || engine_.scenes().inTransition())
        return nullptr;
    // Over an open dialog nothing else can be reached.
    Node* within = scene->topDialog() ? static_cast<Node*>(scene->topDialog()) : scene;
    Node* found = within->getChild(name);
    return found && shows(found) ? found : nullptr;
}

bool MenuHands::tap(std::string_view name) {
    Node* node = find(name);
    if (!node)
        return false;
    const Point at = node->toWorld({node->width / 2, node->height / 2});
    // The point must reach the control itself, not something over it.
    Scene* scene = engine_.scenes().current();
    Node* hit = scene->hit(at);
    // The hit may be a child, such as a label on a button, so its ancestors are searched for the
    // control.
    for (Node* n = hit; n; n = n->parent())
        if (n == node) {
            hands_.tap(at);
            return true;
        }
    return false;
}

bool MenuHands::typeOnScreen(std::string_view word) {
    for (char c : word) {
        // "a b" taps KEY_A, KEY_SPACE and KEY_B. The first key that cannot be tapped ends the
        // word, with the earlier ones already typed.
        const std::string key = c == ' ' ? "KEY_SPACE" : "KEY_" + std::string(1, static_cast<char>(std::toupper(c)));
        if (!tap(key))
            return false;
    }
    return true;
}

} // namespace crumb::playtest
