/*
 * Turns two sprites of the room to the device's local time. The first tick looks the hands up by
 * name; after that the current minute is compared with the one last shown, and the rotations are
 * written only when it differs.
 */
#include "game/objects/Clock.h"

#include <cmath>

#include "engine/Engine.h"
#include "framework/Classes.h"
#include "game/level/CruLevel.h"

namespace crumb {

void Clock::bind(Classes& classes) {
    classes.derive<Clock>("Clock", "SpriteExt")
        .field("bigHand", &Clock::bigHand)
        .field("smallHand", &Clock::smallHand)
        .field("timeZone", &Clock::timeZone);
}

Clock::Angles Clock::anglesAt(int hour, int minute, double timeZone) {
    // fmod keeps the sign, hence the added 12: hour 1 with a timeZone of -3 gives -2, then 10. At
    // half past, the minute hand stands at 180 degrees and the hour hand at 300 + 15 = 315.
    const double hours = std::fmod(std::fmod(hour + timeZone, 12) + 12, 12);
    const double minuteAngle = minute * 360.0 / 60;
    return {hours / 12 * 360 + minuteAngle / 12, minuteAngle};
}

void Clock::update(Millis dt) {
    SpriteExt::update(dt);
    onTick(dt);
}

void Clock::resolveHands() {
    // Set before the search, so names that find nothing are not looked up again every frame.
    initedHands_ = true;
    CruLevel* l = level();
    if (!l)
        return;
    auto find = [&](const std::string& handName) {
        Node* hand = handName.empty() ? nullptr : l->getSpriteExt(handName);
        return hand ? Ref<Node>(std::static_pointer_cast<Node>(hand->shared_from_this())) : Ref<Node>();
    };
    hourHand_ = find(bigHand);
    minuteHand_ = find(smallHand);
}

void Clock::onTick(Millis) {
    if (!initedHands_)
        resolveHands();
    // Each hand turns by itself: a clock that shows only one of them still keeps its time.
    Node* hourHand = hourHand_.get();
    Node* minuteHand = minuteHand_.get();
    if (!hourHand && !minuteHand)
        return;
    const LocalTime now = engine().localTime();
    // minute_ starts empty and so equals no minute, which makes the first pass set the hands.
    if (minute_ == now.minute)
        return;
    const Angles angles = anglesAt(now.hour, now.minute, timeZone);
    if (hourHand)
        hourHand->rotation = angles.hour;
    if (minuteHand)
        minuteHand->rotation = angles.minute;
    minute_ = now.minute;
}

} // namespace crumb
