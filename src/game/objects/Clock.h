#pragma once

#include <optional>
#include <string>

#include "framework/Ref.h"
#include "game/objects/SpriteExt.h"

namespace crumb {

/// A clock on the wall whose two hands, sprites of the room, show the device's time of day. The hands move
/// once a minute.
class Clock : public SpriteExt {
public:
    static void bind(Classes& classes);
    void update(Millis dt) override;
    /// Every frame: turns the hands when the minute has changed since they last moved.
    void onTick(Millis dt);

    /// The room's sprite that shows the hour.
    std::string bigHand;
    /// The room's sprite that shows the minutes.
    std::string smallHand;
    /// Hours added to the device's hour.
    double timeZone = 0;

    /// The hand's angles for a time of day, in degrees clockwise from twelve.
    struct Angles {
        double hour = 0;
        double minute = 0;
    };
    static Angles anglesAt(int hour, int minute, double timeZone);

private:
    void resolveHands();

    Ref<Node> hourHand_;
    Ref<Node> minuteHand_;
    bool initedHands_ = false;
    std::optional<int> minute_; ///< the minute last shown
};

} // namespace crumb
