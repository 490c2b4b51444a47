#include "framework/Motion.h"

#include <algorithm>
#include <cmath>

namespace crumb {

double reduceSpeed(double timeMs, double speed, double deceleration) {
    const double amount = deceleration * timeMs / 1000;
    if (speed > 0)
        return amount < speed ? speed - amount : 0;
    return amount < -speed ? speed + amount : 0;
}

Movement calcNewSpeedAndPos(double timeMs, Movement now, double target, const Drive& drive, bool onlyBrake) {
    const double brakingDistance = now.speed * now.speed / (2 * drive.deceleration);
    const double toGo = target - now.position;
    double speed = now.speed;
    if (std::fabs(toGo) < brakingDistance || onlyBrake) {
        speed = reduceSpeed(timeMs, speed, drive.deceleration);
    } else {
        const double change = drive.acceleration * timeMs / 1000;
        if (toGo > 0)
            speed = std::min(speed + change, drive.maxSpeed);
        else if (drive.allowMovingBack)
            speed = std::max(speed - change, -drive.maxSpeed);
    }
    const double position = now.position + speed * timeMs / 1000;
    if ((now.position < target) != (position < target))
        return {target, 0};
    return {position, speed};
}

} // namespace crumb
