#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace crumb::playtest {

class Hands;
class RoomView;

/// What a player does for the events that want a tap at the right moment: a child waiting on her bike for a push,
/// and a dance whose moves are shown on their buttons and then repeated on them.
class EventTaps {
public:
    /// At every look: which of the dance's buttons lights up while its moves are shown.
    void watch(const RoomView& view);
    /// Taps what the event wants now; true when it tapped.
    bool act(const RoomView& view, Hands& hands);

private:
    std::vector<std::string> shown_; ///< the moves of the dance being shown, in order
    std::string lit_;                ///< the button lit at the last look
    bool repeating_ = false;         ///< the buttons take taps
    std::size_t tapped_ = 0;
};

} // namespace crumb::playtest
