#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Millis.h"
#include "framework/Point.h"

namespace crumb {
class Node;
class Scene;
} // namespace crumb

namespace crumb::playtest {

class Hands;

/// A screen point whose tap lands on the node (or on something inside it), or nothing when it is covered or off
/// the screen.
std::optional<Point> tapPointOn(Scene& scene, Node& target);

/// How a player goes through the screens between the days, by pointer alone: on the calendar, a good player
/// looks in the shop first and buys the cheapest upgrade it can afford; it plays the day, taps the day's banners
/// away, goes on after a day won and tries a lost day again (at most `retries` times before it goes back to the
/// calendar), and watches the fireworks to their end.
class ScreenPlayer {
public:
    explicit ScreenPlayer(bool shops) : shops_(shops) {}

    /// Once a frame while no day is being played. True when it tapped something.
    bool step(Millis now, Scene& scene, const std::string& sceneName, Hands& hands);
    /// A new day starts: the shop may be looked in again.
    void dayStarted() { shopped_ = false; }

    /// What the player could not reach.
    const std::vector<std::string>& unreachable() const { return unreachable_; }
    int retries = 2;

private:
    bool tapNamed(Scene& scene, const std::string& name, Hands& hands);
    bool onResult(Scene& scene, Hands& hands);
    bool onShop(Scene& scene, Hands& hands);

    bool shops_;
    bool shopped_ = false;
    int tried_ = 0;
    std::string lastScene_;
    Millis seenSince_ = 0;
    Millis nextTap_ = 0;
    std::vector<std::string> unreachable_;
};

} // namespace crumb::playtest
