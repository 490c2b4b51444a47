#pragma once

#include <cstddef>
#include <optional>

#include "engine/Millis.h"
#include "framework/Path.h"
#include "game/level/Heading.h"

namespace crumb {

/// How a character walks: its `walkSpeed`, `verticalWalkMultiplier`, `walkFrameDistanceHor` and
/// `walkFrameDistanceVer`. A factor or distance that is not above 0 counts as 1.
struct Gait {
    double speed = 0;            ///< units a second sideways; 0 stands still
    double verticalFactor = 1;   ///< the speed straight up or down, as a share of `speed`
    double frameDistanceHor = 1; ///< units walked sideways for each frame of the walk animation
    double frameDistanceVer = 1; ///< units walked up or down for each frame
};

/// A walker's way along a shaped walk, frame by frame. On a slanting leg the speed and the walk frames change
/// smoothly between their sideways and their up-and-down values, as on a floor seen from above at a slant.
class WalkPath {
public:
    WalkPath(Path path, const Gait& gait);

    /// Walks on for the time; nothing once arrived.
    void advance(Millis elapsed);

    Point position() const;
    /// The way of the leg being walked, or of the last one when arrived; nothing for a walk without length.
    std::optional<Heading> heading() const { return heading_; }
    /// Units walked along the path.
    double walked() const { return walked_; }
    double length() const { return length_; }
    /// Walk frames advanced so far, whole and part: the legs show this, whole, modulo their frame count.
    double walkFrames() const { return frames_; }
    bool arrived() const { return segment_ + 1 >= path_.size(); }

private:
    double speedAlong(Point direction) const;
    double framesPerUnit(Point direction) const;
    void skipEmptySegments();

    Path path_;
    Gait gait_;
    double length_ = 0;
    double walked_ = 0;
    double frames_ = 0;
    std::size_t segment_ = 0;
    double intoSegment_ = 0;
    std::optional<Heading> heading_;
};

} // namespace crumb
