#pragma once

#include <string>

#include "engine/Millis.h"

namespace crumb {

class Node;

/// Something that changes a node over time: a sequence of steps, a repeating timer, a frame play.
/// The node runs its animations every frame until they report that they are done.
class Animation {
public:
    virtual ~Animation() = default;
    /// Advances by `dt`; answers true once finished. The node may be removed from inside.
    virtual bool advance(Node& node, Millis dt) = 0;
    /// Ends at once, as if its time had run out (a skipped story).
    virtual void finish(Node& /*node*/) {}

    std::string name;
    bool cancelled = false;
};

} // namespace crumb
