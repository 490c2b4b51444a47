#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Millis.h"
#include "framework/Record.h"

namespace crumb {

class Random;

/// A number drawn anew for each particle, evenly from `min` to `max`.
struct Spread {
    double min = 0;
    double max = 0;
    double draw(Random& random) const;
};

/// How one emitter of a particle library makes its particles. Speeds are per second, angles in degrees
/// clockwise from the right (90 is down), times in ms.
struct Emitter {
    std::string name;
    std::string image; ///< resource id of the particle's picture
    int burst = 0;     ///< particles made at once when the effect starts
    double rate = 0;   ///< particles a second after that, for `duration` ms
    Millis duration = 0;
    bool loop = false; ///< makes particles at `rate` until stopped
    Spread lifetime{1000, 1000};
    Spread speed;
    Spread angle{0, 360};
    double gravity = 0; ///< units a second per second, downwards
    double startScale = 1, endScale = 1;
    double startAlpha = 1, endAlpha = 0;
    Color color;
    Spread spin; ///< degrees a second

    /// An entry of a library's `emitters`. A range is a number or a list of two numbers.
    static Emitter read(std::string name, const Record& entry);
};

} // namespace crumb
