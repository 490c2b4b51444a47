#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/Millis.h"

namespace crumb {
class MemoryEgg;
class Scene;
} // namespace crumb

namespace crumb::playtest {

class Hands;
class RoomView;

/// How a player meets the card game hidden in a room: taps the decoration that hides it until it opens, once a
/// day, and then plays it through, waits until the time is up, or leaves it.
class CardPlay {
public:
    enum class Way { Solve, TimeOut, Leave };
    CardPlay(Way way, Millis betweenTaps) : way_(way), betweenTaps_(betweenTaps) {}

    /// A tap on the decoration that opens the game, until it has opened once; false when there is none to tap.
    bool open(const RoomView& view, Hands& hands);
    /// True while the game holds the screen and the player plays it or waits; false when it is not open, or
    /// when the player leaves it (the game's own "BACK", as any dialog is left).
    bool step(Millis now, const RoomView& view, Hands& hands);

private:
    /// The next card to turn: the other card of a picture seen before, else one not seen yet.
    void play(MemoryEgg& game, Hands& hands);

    Way way_;
    Millis betweenTaps_;
    Millis next_ = 0;
    bool opened_ = false;
    /// The cards seen face up, by the picture on them (the card's number), while this game lasts.
    std::map<int, std::string> seen_;
    const MemoryEgg* game_ = nullptr;
};

/// How the last card game of a level ended, as the screen showed it: "solved", "time-out" or "leave" (closed with
/// pairs left and time to spare); empty while none has been open.
class CardGameWatch {
public:
    /// Once a frame.
    void look(const Scene& scene);
    const std::string& outcome() const { return outcome_; }

private:
    std::string outcome_;
};

} // namespace crumb::playtest
