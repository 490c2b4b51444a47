/*
 * Moves a shift through its phases, one update at a time; finish only sets a flag that update acts
 * on.
 */
#include "game/level/ShiftClock.h"

namespace crumb {

void ShiftClock::start() {
    if (phase_ == Phase::Waiting)
        phase_ = Phase::Running;
}

// Called before start, the flag is kept and ends the shift on the first update after it.
void ShiftClock::finish() {
    if (phase_ != Phase::Ended)
        ending_ = true;
}

bool ShiftClock::update(Millis dt, bool timelineOver, bool customersLeft, Millis closeDelay) {
    if (phase_ == Phase::Waiting || phase_ == Phase::Ended)
        return false;
    elapsed_ += dt;
    if (phase_ == Phase::Running && timelineOver)
        phase_ = Phase::Closing;
    if (ending_) {
        phase_ = Phase::Ended;
        return true;
    }
    if (phase_ != Phase::Closing)
        return false;
    // One customer in the room restarts this wait from 0.
    empty_ = customersLeft ? 0 : empty_ + dt;
    if (empty_ < closeDelay)
        return false;
    phase_ = Phase::Ended;
    return true;
}

} // namespace crumb
