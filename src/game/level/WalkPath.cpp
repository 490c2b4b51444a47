/*
 * Moves a walker along a path of points by elapsed time, counting distance and animation frames on
 * the way. advance() spends the time leg by leg, and position() looks up the walked distance on
 * the whole path. advance() relies on skipEmptySegments() having left segment_ on a leg with
 * length still to go.
 */
#include "game/level/WalkPath.h"

#include <algorithm>
#include <cmath>

#include "framework/ScriptError.h"

namespace crumb {

namespace {

double positiveOr1(double v) {
    return v > 0 ? v : 1;
}

} // namespace

WalkPath::WalkPath(Path path, const Gait& gait) : path_(std::move(path)), gait_(gait) {
    check(!path_.empty(), "A walk without points");
    gait_.verticalFactor = positiveOr1(gait_.verticalFactor);
    gait_.frameDistanceHor = positiveOr1(gait_.frameDistanceHor);
    gait_.frameDistanceVer = positiveOr1(gait_.frameDistanceVer);
    length_ = pathLength(path_);
    skipEmptySegments();
    if (!arrived())
        heading_ = headingOf(path_[segment_ + 1].point() - path_[segment_].point());
}

void WalkPath::skipEmptySegments() {
    // Passes finished legs and those of zero length alike, so advance() can divide by
    // segmentLength.
    while (!arrived() && intoSegment_ >= *path_[segment_].distance) {
        ++segment_;
        intoSegment_ = 0;
    }
}

void WalkPath::advance(Millis elapsed) {
    double seconds = static_cast<double>(elapsed) / 1000;
    while (!arrived() && seconds > 0) {
        const Point from = path_[segment_].point();
        const double segmentLength = *path_[segment_].distance;
        const Point direction = (path_[segment_ + 1].point() - from) * (1 / segmentLength);
        heading_ = headingOf(direction);
        const double speed = speedAlong(direction);
        if (!(speed > 0))
            return;
        const double left = segmentLength - intoSegment_;
        const double step = std::min(left, speed * seconds);
        // Time left at a corner carries into the next leg, at that leg's own speed.
        seconds -= step / speed;
        walked_ += step;
        frames_ += step * framesPerUnit(direction);
        // Set to the exact end, as a rounded sum could fall short of it.
        intoSegment_ = step == left ? segmentLength : intoSegment_ + step;
        skipEmptySegments();
    }
    if (arrived())
        walked_ = length_;
}

Point WalkPath::position() const {
    return arrived() ? path_.back().point() : positionAlong(path_, walked_);
}

// For a unit direction: speed 100 and verticalFactor 0.5 give 100 / hypot(0, 2) = 50 straight up.
double WalkPath::speedAlong(Point direction) const {
    // Screen units up or down stand for 1 / verticalFactor as much floor as units sideways.
    return gait_.speed / std::hypot(direction.x, direction.y / gait_.verticalFactor);
}

double WalkPath::framesPerUnit(Point direction) const {
    return std::hypot(direction.x / gait_.frameDistanceHor, direction.y / gait_.frameDistanceVer);
}

} // namespace crumb
