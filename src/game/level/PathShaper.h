#pragma once

#include <vector>

#include "framework/Path.h"
#include "game/level/FloorPlan.h"
#include "game/level/PathSettings.h"

namespace crumb {

/// Turns a found walk, straight legs from corner to corner, into one that looks walked.
///
/// Slanting: a leg that runs nearly along an axis, straying at most `maxAxisDelta` across it and less than
/// `maxSlope` of its length, is given the slope `maxSlope` by moving one of its inner points across the axis,
/// by at most `maxPointDelta`. Beside furniture the point moves away from it; in the open it moves into its
/// bend, which shortens the walk a little. Each point moves once; the start and the goal never do.
///
/// Rounding: each bend becomes an arc of `roundingRadius` that touches both legs, with equal steps of at most
/// `anglePerArcPoint` between its points. A bend takes at most half of a leg that it shares with another bend,
/// and the radius shrinks where the arc would come nearer to furniture than the floor plan's clearance; a bend
/// that would be left less than one unit of radius stays sharp.
///
/// A leg that as found comes nearer to furniture than the clearance (the step out of a chair, the last step
/// onto one, the way to a door behind the wall) stays as it is, and so do its ends. No other shaped leg comes
/// nearer than the clearance.
class PathShaper {
public:
    /// The floor plan must outlive the shaper.
    PathShaper(const FloorPlan& plan, const PathSettings& settings) : plan_(plan), settings_(settings) {}

    Path shaped(const Path& walk) const;

private:
    void slant(std::vector<Point>& points, const std::vector<char>& pinned) const;
    /// +1 or -1: the way across the axis in which the inner point k is moved to slant a leg along the axis.
    double slantSide(const std::vector<Point>& points, std::size_t k, bool horizontal) const;
    bool fitsAt(const std::vector<Point>& points, std::size_t k, Point p) const;
    std::vector<Point> rounded(const std::vector<Point>& points, const std::vector<char>& pinned) const;
    /// The arc that replaces the bend at the inner point k, from its first to its last point; nothing when the
    /// bend stays sharp.
    std::vector<Point> arcAt(const std::vector<Point>& points, const std::vector<char>& pinned, std::size_t k) const;
    bool keepsClear(const std::vector<Point>& line) const;

    const FloorPlan& plan_;
    PathSettings settings_;
};

} // namespace crumb
