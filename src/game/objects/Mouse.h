#pragma once

#include <optional>
#include <string>

#include "framework/Point.h"
#include "game/objects/Object.h"

namespace crumb {

/// A mouse that now and then pops up at its place while the shift runs, stays up a few seconds and pops down
/// again. Tapping it while it shows scores once in the level; after that it stays away.
class Mouse : public LevelObject {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    /// Hits the mouse while it shows; the tap is always taken.
    bool onClick() override;
    /// Queues one pop-up: up, a while, and down again.
    void doShow();
    void hideMouse();
    /// A new wait before the next pop-up.
    void pickNewShowDelay();
    void update(Millis dt) override;
    /// Counts down the wait while the shift runs, and pops up when it is over.
    void onTick(Millis dt);

    std::string moveType = "POP_UP";
    Millis showTime = 5000;
    Millis minShowDelay = 30000;
    Millis maxShowDelay = 120000;
    double scoreWhenFound = 100;
    std::optional<Point> targetPos;
    /// The ms of running shift left before it pops up.
    Millis showDelay = 0;
    /// From the start of a pop-up until it is hidden again.
    bool showing = false;

private:
    void queue(Record task);
    /// The pop-up played backwards, then hidden.
    void queuePopDown();
    bool shiftOpen() const;
};

} // namespace crumb
