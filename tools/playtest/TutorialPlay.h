#pragma once

namespace crumb::playtest {

class Hands;
class RoomView;

/// How a player meets a day that offers to show the ropes: the yes/no question is answered with a tap on one of
/// its buttons, and a guided tour is followed by tapping what its arrow points at, and nothing else.
class TutorialPlay {
public:
    explicit TutorialPlay(bool takesTour) : takesTour_(takesTour) {}
    /// Taps the answer of a yes/no balloon that waits for one; true when it tapped.
    bool answer(const RoomView& view, Hands& hands) const;
    /// While a tour runs: true, after tapping the arrowed object when there is one and the heroine is free.
    bool follow(const RoomView& view, Hands& hands) const;

private:
    bool takesTour_;
};

} // namespace crumb::playtest
