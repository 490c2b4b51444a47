#pragma once

#include "engine/Pointer.h"
#include "framework/Ref.h"

namespace crumb {

class Node;

/// Lights up the thing that a mouse pointer is over, when that thing takes a highlight: the node learns it as
/// the pointer arrives and as it leaves. A finger has no hover, so a touch puts every light out.
class HoverTracker {
public:
    /// The pointer moved onto `under` (the topmost clickable node there, or nullptr).
    void moved(Node* under, bool touch);
    /// Once a frame: the light goes out when its node can no longer be tapped or seen.
    void refresh();
    /// Puts the light out (the scene changes).
    void clear();
    /// The node lit now, or nullptr.
    Node* lit() const { return lit_.get(); }

private:
    static bool canLight(const Node& node);
    void light(Node* node);

    Ref<Node> lit_;
};

} // namespace crumb
