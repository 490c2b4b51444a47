#pragma once

#include <deque>

#include "engine/Millis.h"
#include "framework/Point.h"
#include "framework/Ref.h"

namespace crumb {
class GestureSprite;
class Node;
} // namespace crumb

namespace crumb::playtest {

class Hands;
class RoomView;

/// A person doing the day's gestures: taps the object that invites to them, then does what the picture on the
/// screen shows: follows a drawn trail in small moves, taps a tap dot, holds a dot down, rubs along the arrows.
/// Holds and strokes last over many frames, so `step` wants every frame.
class GestureHand {
public:
    /// Every frame: goes on with a stroke, a hold or a rub. True while the hand is on the screen for it.
    bool step(Millis now, const RoomView& view, Hands& hands);
    /// Whether the gestures want the player now: one shows, one invites, or the heroine is on her way to them
    /// and must not be sent elsewhere.
    bool wanted(const RoomView& view) const;
    /// When the player looks about: begins what the gestures ask for now. True when it did something, or when
    /// the heroine is wanted for the gestures.
    bool act(Millis now, const RoomView& view, Hands& hands);

private:
    void begin(Millis now, GestureSprite& gesture, Node& dot, Hands& hands);
    void letGo(Hands& hands);

    Ref<GestureSprite> gesture_;
    std::deque<Point> moves_; ///< what is still to be traced
    Point at_;
    bool down_ = false;
    bool rubOut_ = true; ///< rubbing towards the axis's far end
    Millis until_ = 0;   ///< a hold or a rub gives up at this time
    Millis nextTap_ = 0;
};

} // namespace crumb::playtest
