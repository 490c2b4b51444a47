#pragma once

#include "engine/Millis.h"

namespace crumb {

/// The course of a shift: it starts, runs while the timeline fires, closes when the timeline is over, and ends a
/// while after the last customer has gone.
class ShiftClock {
public:
    enum class Phase { Waiting, Running, Closing, Ended };

    void start();
    /// Ends the shift now (the trigger "finishShift").
    void finish();
    /// Moves the shift on; true at the moment it ends.
    bool update(Millis dt, bool timelineOver, bool customersLeft, Millis closeDelay);

    Phase phase() const { return phase_; }
    bool running() const { return phase_ == Phase::Running || phase_ == Phase::Closing; }
    bool started() const { return phase_ != Phase::Waiting; }
    /// Game time since the shift started.
    Millis elapsed() const { return elapsed_; }

private:
    Phase phase_ = Phase::Waiting;
    Millis elapsed_ = 0;
    Millis empty_ = 0; ///< since the room was last left without customers
    bool ending_ = false;
};

} // namespace crumb
