#include "ScreenPlayer.h"

#include <algorithm>

#include "Players.h"
#include "engine/Button.h"
#include "engine/Dialog.h"
#include "engine/Scene.h"

namespace crumb::playtest {

namespace {

/// A person reads a screen before tapping it, and does not tap faster than this.
constexpr Millis kLookTime = 700;
constexpr Millis kBetweenTaps = 450;

bool shown(Node& node) {
    return node.shownOnScreen() && !node.isRemoved();
}

Button* visibleButton(Scene& scene, const std::string& name) {
    auto* button = dynamic_cast<Button*>(scene.getChild(name));
    return button && shown(*button) && button->enabled ? button : nullptr;
}

} // namespace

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

bool ScreenPlayer::tapNamed(Scene& scene, const std::string& name, Hands& hands) {
    Node* target = scene.getChild(name);
    if (!target)
        return false;
    if (auto at = tapPointOn(scene, *target)) {
        hands.tap(*at);
        return true;
    }
    if (std::find(unreachable_.begin(), unreachable_.end(), name) == unreachable_.end())
        unreachable_.push_back(name);
    return false;
}

bool ScreenPlayer::step(Millis now, Scene& scene, const std::string& sceneName, Hands& hands) {
    if (sceneName != lastScene_) {
        lastScene_ = sceneName;
        seenSince_ = now;
    }
    if (now - seenSince_ < kLookTime || now < nextTap_)
        return false;
    bool tapped = false;
    if (sceneName == "interstitial") {
        if (shops_ && !shopped_) {
            shopped_ = true;
            tapped = tapNamed(scene, "BUTTON_SHOP", hands);
        } else {
            tapped = tapNamed(scene, "BUTTON_PLAY", hands);
        }
    } else if (sceneName == "shop") {
        tapped = onShop(scene, hands);
    } else if (sceneName == "trophy") {
        tapped = tapNamed(scene, "BUTTON_BACK", hands);
    } else if (sceneName == "game") {
        tapped = onResult(scene, hands);
    }
    if (tapped)
        nextTap_ = now + kBetweenTaps;
    return tapped;
}

bool ScreenPlayer::onShop(Scene& scene, Hands& hands) {
    // The prices rise from left to right: the first that can be bought is the cheapest.
    for (int i = 0; i < 6; ++i)
        if (visibleButton(scene, "BUTTON_UPGRADE_" + std::to_string(i)))
            return tapNamed(scene, "BUTTON_UPGRADE_" + std::to_string(i), hands);
    return tapNamed(scene, "BUTTON_MAP", hands);
}

bool ScreenPlayer::onResult(Scene& scene, Hands& hands) {
    if (scene.getChild("game_end"))
        return tapNamed(scene, "BUTTON_CONTINUE", hands);
    if (!scene.getChild("shift_result"))
        return false;
    if (visibleButton(scene, "BUTTON_CONTINUE")) {
        tried_ = 0;
        return tapNamed(scene, "BUTTON_CONTINUE", hands);
    }
    if (tried_ < retries && visibleButton(scene, "BUTTON_RETRY")) {
        ++tried_;
        return tapNamed(scene, "BUTTON_RETRY", hands);
    }
    tried_ = 0;
    return tapNamed(scene, "BUTTON_CALENDAR", hands);
}

} // namespace crumb::playtest
