#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Millis.h"

namespace crumb {

class Node;
struct Step;

/// One change of a running step: a value on its way to a target, a blink, a swing, a flight, a frame play.
class Track {
public:
    virtual ~Track() = default;
    /// How long the change runs; nothing: until it is stopped.
    virtual std::optional<Millis> length() const = 0;
    /// Shows the change as it stands `t` ms after it began; `t` is at most its length.
    virtual void show(Node& node, Millis t) = 0;
};

/// The changes of a step, each starting from the value that the node has now.
std::vector<std::unique_ptr<Track>> beginTracks(const Step& step, Node& node);

} // namespace crumb
