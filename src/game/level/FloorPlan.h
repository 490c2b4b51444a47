#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Rect.h"
#include "framework/Point.h"

namespace crumb {

/// The ground of a room that walkers may stand on: an area, less the blocked ground and the footprints of the
/// objects that are in the room. A walker's position is the point between its feet, which are drawn about 24
/// units across; so that no foot treads on furniture, that point keeps `kClearance` away from every blocked
/// rectangle and footprint. Where it keeps that distance along both axes (outside each rectangle grown by the
/// clearance) it is walkable.
class FloorPlan {
public:
    static constexpr double kClearance = 12;
    /// How far the floor reaches beyond the left and right edges of the screen, where the doors are.
    static constexpr double kDoorMargin = 100;

    /// The floor of a room: the layout's width and the door margins beside it, from the top of the layout down
    /// to the head-up bar. A point above the top or behind the bar is off the floor plan.
    static Rect roomArea();

    explicit FloorPlan(const Rect& area = roomArea());

    const Rect& area() const { return area_; }

    /// Ground that feet keep off while the room exists.
    void block(const Rect& ground);
    /// The footprint of a named object. Setting it again moves it; an empty rectangle takes it off the floor.
    void setFootprint(const std::string& name, const Rect& footprint);
    void removeFootprint(const std::string& name);

    /// True when p is on the area (its edges included) and outside every grown rectangle (their edges are
    /// walkable).
    bool isWalkable(Point p) const;
    /// The walkable point nearest to p: p itself when it is walkable. When nothing is walkable, the point of the
    /// area nearest to p.
    Point nearestWalkable(Point p) const;
    /// True when every point of the segment keeps the clearance from every blocked rectangle and footprint as a
    /// true distance. Near a corner of furniture that leaves a little more room than the grown rectangles do,
    /// which is what lets a rounded walk turn round the corner of a table.
    bool keepsClear(Point a, Point b) const;

    /// The blocked rectangles and then the footprints, as they were given.
    const std::vector<Rect>& furniture() const { return furniture_; }
    /// The same rectangles grown by the clearance: where a walker may not stand.
    const std::vector<Rect>& obstacles() const { return obstacles_; }
    /// Changes whenever a rectangle comes, moves or goes.
    std::uint64_t revision() const { return revision_; }

private:
    struct Footprint {
        std::string name;
        Rect rect;
    };

    void changed();

    Rect area_;
    std::vector<Rect> blocked_;
    std::vector<Footprint> footprints_;
    std::vector<Rect> furniture_;
    std::vector<Rect> obstacles_;
    std::uint64_t revision_ = 0;
};

} // namespace crumb
