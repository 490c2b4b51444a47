#pragma once

namespace crumb {

// Motion along one axis with acceleration and braking. Time is in milliseconds, positions in layout units,
// speeds in units per second and accelerations in units per second per second.

/// The speed braked towards 0 for the time; it never passes through 0.
double reduceSpeed(double timeMs, double speed, double deceleration);

/// How a mover may change its speed.
struct Drive {
    double maxSpeed = 0;
    double acceleration = 0;
    double deceleration = 0;
    bool allowMovingBack = true; ///< false: a mover at or past its target keeps its speed instead of turning
};

struct Movement {
    double position = 0;
    double speed = 0;
};

/// One step towards the target: brakes when the target is nearer than the braking distance (or when only
/// braking is asked), else accelerates towards it, then moves. A step that reaches or passes the target
/// ends on it, at rest.
Movement calcNewSpeedAndPos(double timeMs, Movement now, double target, const Drive& drive, bool onlyBrake = false);

} // namespace crumb
