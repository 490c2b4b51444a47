#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Millis.h"
#include "framework/Point.h"

namespace crumb {
class CampaignScreens;
class Node;
class Scene;
} // namespace crumb

namespace crumb::playtest {

class Hands;

/// A screen point whose tap lands on the node (or on something inside it), or nothing when it is covered or off
/// the screen.
std::optional<Point> tapPointOn(Scene& scene, Node& target);

/// How a player goes through the screens between the days, by pointer alone. A player who looks round visits, on
/// the calendar, each restaurant reached, the album and the trophy cabinet (whenever it holds a trophy not seen
/// yet) once, and the shop before each day, where it buys the cheapest upgrade it can afford; then it plays the
/// day. On the day's result it goes on after a day won and tries a lost day again (at most `retries` times before it
/// goes back to the calendar); it watches the fireworks to their end. At the end of the game it watches the credits
/// a while and taps them away; then it only looks round the calendar, and has nothing left to play.
class ScreenPlayer {
public:
    explicit ScreenPlayer(bool looksRound) : looksRound_(looksRound) {}

    /// Once a frame while no day is being played. True when it tapped something.
    bool step(Millis now, Scene& scene, const std::string& sceneName, Hands& hands, CampaignScreens& screens);
    /// A new day starts: the shop may be looked in again.
    void dayStarted() { shopped_ = false; }

    /// The player is on the calendar with no day left to play.
    bool nothingToPlay() const { return nothingToPlay_; }
    /// What the player could not reach.
    const std::vector<std::string>& unreachable() const { return unreachable_; }
    int retries = 2;
    /// How long a person reads a screen before tapping it.
    Millis lookTime = 700;

private:
    bool tapNamed(Node& within, const std::string& name, Hands& hands);
    static bool hasNextDay(CampaignScreens& screens);
    bool onCredits(Millis now, Hands& hands);
    bool onCalendar(Scene& scene, Hands& hands, CampaignScreens& screens);
    bool onResult(Scene& scene, Hands& hands);
    bool onShop(Scene& scene, Hands& hands);
    bool onTrophies(Scene& scene, Hands& hands, CampaignScreens& screens);

    bool looksRound_;
    bool shopped_ = false;
    bool nothingToPlay_ = false;
    Millis creditsSince_ = -1;
    bool albumSeen_ = false;
    std::size_t trophiesSeen_ = 0;
    /// In the cabinet: the won trophy looked at, -1 once one still to win has been too, 0 before.
    int looked_ = 0;
    std::set<int> restaurantsSeen_;
    int tried_ = 0;
    std::string lastScreen_;
    Millis seenSince_ = 0;
    Millis nextTap_ = 0;
    std::vector<std::string> unreachable_;
};

} // namespace crumb::playtest
