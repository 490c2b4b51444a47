#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CardPlay.h"
#include "engine/Millis.h"
#include "framework/Point.h"
#include "framework/Random.h"

namespace crumb {
class Game;
class Node;
} // namespace crumb

namespace crumb::playtest {

class RoomView;

/// A finger on the screen: everything a player does goes through it, as pointer events at screen points.
class Hands {
public:
    explicit Hands(Game& game) : game_(game) {}
    void tap(Point at);
    void drag(Point from, Point to);
    /// A press, moves and a release, each its own event, for strokes that last over several frames.
    void press(Point at);
    void moveTo(Point at);
    void release(Point at);
    /// Taps the node where a finger can reach it; false (and nothing happens) when none can.
    bool tap(const RoomView& view, Node& target);
    int taps() const { return taps_; }
    /// What a player wanted to tap and could not reach.
    const std::vector<std::string>& unreachable() const { return unreachable_; }

private:
    Game& game_;
    int taps_ = 0;
    std::vector<std::string> unreachable_;
};

/// Plays a level the way a kind of person would, looking at the room and tapping.
class Player {
public:
    virtual ~Player() = default;
    /// Once a frame, with the game time.
    virtual void step(Millis now, RoomView& view, Hands& hands) = 0;

    /// "good", "slow", "idle" or "monkey"; nullptr for another name. The serving players meet the card game in
    /// the `cards` way. Offered a guided tour, they take it or not as `takesTour` says; unless told, those who
    /// serve take it and the idle player declines.
    static std::unique_ptr<Player> make(const std::string& kind, std::uint64_t seed, bool skipStory,
                                        CardPlay::Way cards = CardPlay::Way::Solve,
                                        std::optional<bool> takesTour = std::nullopt);
};

} // namespace crumb::playtest
