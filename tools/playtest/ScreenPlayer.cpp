/*
 * Finds its way through the screens around the levels, with at most one tap a step. step() deals
 * with open credits first, then waits until the screen has settled and the last tap is far enough
 * back, and only then asks the handler for the named scene. The handlers choose a target and tap
 * it through tapNamed, which needs a point where the scene's hit test finds it. What was seen,
 * bought or retried stays in members between steps, so a handler goes on where it left off.
 */
#include "ScreenPlayer.h"

#include <algorithm>

#include "Players.h"
#include "engine/Button.h"
#include "engine/Dialog.h"
#include "engine/Scene.h"
#include "game/campaign/CampaignFlow.h"
#include "game/screens/CampaignScreens.h"

namespace crumb::playtest {

namespace {

/// A person does not tap faster than this.
constexpr Millis kBetweenTaps = 450;
constexpr Millis kCreditsWatched = 6000;
constexpr int kRestaurants = 5;
constexpr int kUpgrades = 6;

// Gives null alike for a name that is missing, is no button, or is hidden, removed or disabled, so
// callers can use it as a plain test.
Button* enabledButton(Node& within, const std::string& name) {
    auto* button = dynamic_cast<Button*>(within.getChild(name));
    return button && button->shownOnScreen() && !button->isRemoved() && button->enabled ? button : nullptr;
}

Dialog* openDialog(Scene& scene, const std::string& name) {
    auto* dialog = dynamic_cast<Dialog*>(scene.getChild(name));
    return dialog && dialog->isOpen() ? dialog : nullptr;
}

/// The calendar's controls take taps once they have slid in, and the restaurant's picture has changed.
bool standsStill(Scene& scene) {
    if (scene.getChild("BLACK_SHEET"))
        return false;
    // A control that the scene lacks holds nobody up; one that is there must be both at rest and
    // enabled.
    for (const char* control : {"CALENDAR", "RESTAURANT_SELECTION", "GUIBAR"})
        if (Node* node = scene.getChild(control); node && (node->isAnimating() || !node->get("enabled").truthy()))
            return false;
    return true;
}

/// What is on the screen, for the pause a person takes before tapping something new.
std::string screenOf(Scene& scene, const std::string& sceneName) {
    // Open dialogs are part of the name, so one that opens over the same scene counts as a new
    // screen: "game" becomes "game+shift_result".
    std::string screen = sceneName;
    for (const auto& child : scene.children())
        if (auto* dialog = dynamic_cast<Dialog*>(child.get()); dialog && dialog->isOpen())
            screen += "+" + dialog->name;
    return screen;
}

} // namespace

// Points are fractions of the target's own box: one of 200 by 100 is tried at (100, 50), then (60,
// 50) and (140, 50). Nothing comes back when each point is off the screen or covered by another
// node.
std::optional<Point> tapPointOn(Scene& scene, Node& target) {
    // The middle first, then a few points around it.
    for (const Point f : {Point{0.5, 0.5}, {0.3, 0.5}, {0.7, 0.5}, {0.5, 0.3}, {0.5, 0.7}}) {
        const Point at = target.toWorld({target.width * f.x, target.height * f.y});
        if (at.x < 0 || at.y < 0 || at.x >= 1024 || at.y >= 768)
            continue;
        if (Node* hit = scene.hit(at); hit && target.contains(hit))
            return at;
    }
    return std::nullopt;
}

bool ScreenPlayer::tapNamed(Node& within, const std::string& name, Hands& hands) {
    Node* target = within.getChild(name);
    Scene* scene = target ? Scene::of(*target) : nullptr;
    if (!scene)
        return false;
    if (auto at = tapPointOn(*scene, *target)) {
        hands.tap(*at);
        return true;
    }
    // A failed tap does not move nextTap_, so the same target may be tried again on the next
    // frame; its name is noted only once.
    if (std::find(unreachable_.begin(), unreachable_.end(), name) == unreachable_.end())
        unreachable_.push_back(name);
    return false;
}

bool ScreenPlayer::step(Millis now, Scene& scene, const std::string& sceneName, Hands& hands,
                        CampaignScreens& screens) {
    if (openDialog(scene, "credits"))
        return onCredits(now, hands);
    // A negative time means that no credits are showing, so their next showing is timed from its
    // own start.
    creditsSince_ = -1;
    const std::string screen = screenOf(scene, sceneName);
    // Movement restarts the wait just as a new screen does: with lookTime at 1000, a screen last
    // seen moving at 5000 gets no tap before 6000.
    if (screen != lastScreen_ || !standsStill(scene)) {
        lastScreen_ = screen;
        seenSince_ = now;
    }
    if (now - seenSince_ < lookTime || now < nextTap_)
        return false;
    bool tapped = false;
    if (sceneName == "interstitial") {
        tapped = onCalendar(scene, hands, screens);
    } else if (sceneName == "shop") {
        tapped = onShop(scene, hands);
    } else if (sceneName == "trophy") {
        tapped = onTrophies(scene, hands, screens);
    } else if (sceneName == "game") {
        tapped = onResult(scene, hands);
    }
    if (tapped)
        nextTap_ = now + std::max(kBetweenTaps, lookTime); // what the tap changed is read too
    return tapped;
}

bool ScreenPlayer::hasNextDay(CampaignScreens& screens) {
    const PlayerProfile* player = screens.flow().player();
    return player && screens.levelInfo(player->currentLevel);
}

bool ScreenPlayer::onCredits(Millis now, Hands& hands) {
    // The names never stand still: the player watches them a while, then taps them away.
    creditsSince_ = creditsSince_ < 0 ? now : creditsSince_;
    if (now - creditsSince_ < kCreditsWatched || now < nextTap_)
        return false;
    hands.tap({512, 384});
    nextTap_ = now + kBetweenTaps;
    return true;
}

bool ScreenPlayer::onCalendar(Scene& scene, Hands& hands, CampaignScreens& screens) {
    if (Dialog* album = openDialog(scene, "memories"))
        return tapNamed(*album, "back", hands);
    restaurantsSeen_.insert(screens.shownRestaurant());
    if (looksRound_) {
        for (int r = 1; r <= kRestaurants; ++r)
            if (!restaurantsSeen_.contains(r) && enabledButton(scene, "RESTAURANT_" + std::to_string(r))) {
                // Marked before the tap, so a button that no finger can reach is given up after
                // one try instead of holding the player here. The album, the trophies and the shop
                // below are marked the same way.
                restaurantsSeen_.insert(r);
                return tapNamed(scene, "RESTAURANT_" + std::to_string(r), hands);
            }
        if (!albumSeen_ && enabledButton(scene, "BUTTON_ALBUM")) {
            albumSeen_ = true;
            return tapNamed(scene, "BUTTON_ALBUM", hands);
        }
        const PlayerProfile* player = screens.flow().player();
        // A count, not a flag: with 2 seen and 3 won the player goes again, and looked_ at 0
        // starts that visit afresh.
        if (player && player->trophiesWon.size() > trophiesSeen_) {
            trophiesSeen_ = player->trophiesWon.size();
            looked_ = 0;
            return tapNamed(scene, "BUTTON_TROPHIES", hands);
        }
        if (!shopped_ && hasNextDay(screens)) { // the shop is for the days ahead
            shopped_ = true;
            return tapNamed(scene, "BUTTON_SHOP", hands);
        }
    }
    // The day to play is the campaign's next one, in its restaurant; once the game is over there is none.
    const PlayerProfile* player = screens.flow().player();
    const LevelInfo* next = player ? screens.levelInfo(player->currentLevel) : nullptr;
    // This also guards the use of next below: past it, there is a player and the current level has
    // an entry.
    if (!hasNextDay(screens)) {
        nothingToPlay_ = true;
        return false;
    }
    // Changing the restaurant uses up this step; play is tapped on a later one, once the right
    // restaurant shows. If its button is not enabled, play is tapped at once.
    if (next->restaurant != screens.shownRestaurant())
        if (enabledButton(scene, "RESTAURANT_" + std::to_string(next->restaurant)))
            return tapNamed(scene, "RESTAURANT_" + std::to_string(next->restaurant), hands);
    return tapNamed(scene, "BUTTON_PLAY", hands);
}

// Taps one upgrade a step, and leaves by the map button once none is enabled.
bool ScreenPlayer::onShop(Scene& scene, Hands& hands) {
    // The prices rise from left to right: the first that can be bought is the cheapest.
    for (int i = 0; i < kUpgrades; ++i)
        if (enabledButton(scene, "BUTTON_UPGRADE_" + std::to_string(i)))
            return tapNamed(scene, "BUTTON_UPGRADE_" + std::to_string(i), hands);
    return tapNamed(scene, "BUTTON_MAP", hands);
}

bool ScreenPlayer::onTrophies(Scene& scene, Hands& hands, CampaignScreens& screens) {
    // The newest trophy is looked at, and one that counts its way to its goal, before going back.
    const PlayerProfile* player = screens.flow().player();
    const Trophies& trophies = screens.flow().rules().trophies();
    // looked_ carries the visit from step to step: 0 on arrival, then the number of the won trophy
    // tapped here, then -1 after the one still being counted. With 2 and 5 won, TROPHY_5 comes
    // first, then the lowest trophy not won that needs more than 1, then the way back.
    if (player && looked_ == 0 && !player->trophiesWon.empty()) {
        looked_ = *player->trophiesWon.rbegin();
        return tapNamed(scene, "TROPHY_" + std::to_string(looked_), hands);
    }
    for (int n = 1; player && looked_ >= 0 && n <= trophies.count(); ++n)
        if (!player->trophiesWon.contains(n) && trophies.needed(n) > 1) {
            looked_ = -1;
            return tapNamed(scene, "TROPHY_" + std::to_string(n), hands);
        }
    return tapNamed(scene, "BUTTON_BACK", hands);
}

bool ScreenPlayer::onResult(Scene& scene, Hands& hands) {
    Dialog* result = openDialog(scene, "shift_result");
    if (!result)
        return false;
    if (enabledButton(*result, "BUTTON_CONTINUE")) {
        tried_ = 0;
        return tapNamed(*result, "BUTTON_CONTINUE", hands);
    }
    // With retries at 2, the first two failed results are retried and the third goes to the
    // calendar. Continuing or leaving sets the count back to 0 for the next level.
    if (tried_ < retries && enabledButton(*result, "BUTTON_RETRY")) {
        ++tried_;
        return tapNamed(*result, "BUTTON_RETRY", hands);
    }
    tried_ = 0;
    return tapNamed(*result, "BUTTON_CALENDAR", hands);
}

} // namespace crumb::playtest
