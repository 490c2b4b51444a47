#pragma once

#include "engine/Millis.h"

namespace crumb {

/// A group's mood: up to five hearts. While the group waits for the player it loses a heart every drop time; a
/// prompt service gives one back.
class Mood {
public:
    static constexpr int kMaxHearts = 5;

    explicit Mood(int hearts = 3);

    int hearts() const { return hearts_; }
    void raise(int by = 1);
    /// Waiting for the player: the clock runs; a heart goes each `dropTime` ms. True when the last heart went now.
    bool wait(Millis dt, Millis dropTime);
    /// The player came: the clock starts afresh for the next wait. Answers how long the group had waited.
    Millis served();
    /// The last heart is about to go: the hearts blink for the warning time before it does.
    bool warning(Millis dropTime, Millis warningTime) const;
    Millis waited() const { return waited_; }

private:
    int hearts_;
    Millis sinceDrop_ = 0;
    Millis waited_ = 0;
};

} // namespace crumb
