#include "game/level/FloorPlan.h"

#include <algorithm>
#include <limits>

#include "framework/Path.h"
#include "game/level/RectGeometry.h"

namespace crumb {

namespace {

constexpr double kLayoutWidth = 1024;
constexpr double kHeadUpBarTop = 704;
// Keeps a segment that runs along the edge of a grown rectangle (exactly the clearance away) clear.
constexpr double kClearanceSlack = 1e-6;

} // namespace

Rect FloorPlan::roomArea() {
    return {-kDoorMargin, 0, kLayoutWidth + 2 * kDoorMargin, kHeadUpBarTop};
}

FloorPlan::FloorPlan(const Rect& area) : area_(area) {}

void FloorPlan::block(const Rect& ground) {
    if (ground.empty())
        return;
    blocked_.push_back(ground);
    changed();
}

void FloorPlan::setFootprint(const std::string& name, const Rect& footprint) {
    if (footprint.empty()) {
        removeFootprint(name);
        return;
    }
    auto it = std::find_if(footprints_.begin(), footprints_.end(), [&](const Footprint& f) { return f.name == name; });
    if (it == footprints_.end())
        footprints_.push_back({name, footprint});
    else if (it->rect == footprint)
        return;
    else
        it->rect = footprint;
    changed();
}

void FloorPlan::removeFootprint(const std::string& name) {
    auto it = std::find_if(footprints_.begin(), footprints_.end(), [&](const Footprint& f) { return f.name == name; });
    if (it == footprints_.end())
        return;
    footprints_.erase(it);
    changed();
}

void FloorPlan::changed() {
    furniture_ = blocked_;
    for (const Footprint& f : footprints_)
        furniture_.push_back(f.rect);
    obstacles_.clear();
    for (const Rect& r : furniture_)
        obstacles_.push_back(grownRect(r, kClearance));
    ++revision_;
}

bool FloorPlan::isWalkable(Point p) const {
    if (p.x < area_.left() || p.x > area_.right() || p.y < area_.top() || p.y > area_.bottom())
        return false;
    return std::none_of(obstacles_.begin(), obstacles_.end(), [&](const Rect& r) { return insideRect(p, r); });
}

Point FloorPlan::nearestWalkable(Point p) const {
    if (isWalkable(p))
        return p;
    // The nearest walkable point lies on the edge of the walkable ground: on the line of an edge of the area or
    // of a grown rectangle, straight across from p or where two such lines cross.
    std::vector<double> xs{area_.left(), area_.right()};
    std::vector<double> ys{area_.top(), area_.bottom()};
    for (const Rect& r : obstacles_) {
        xs.insert(xs.end(), {r.left(), r.right()});
        ys.insert(ys.end(), {r.top(), r.bottom()});
    }
    Point best = p;
    double bestSquared = std::numeric_limits<double>::infinity();
    auto consider = [&](Point c) {
        const double d = distanceSquared(p, c);
        if (d < bestSquared && isWalkable(c)) {
            best = c;
            bestSquared = d;
        }
    };
    for (double x : xs)
        consider({x, p.y});
    for (double y : ys)
        consider({p.x, y});
    for (double x : xs) {
        if ((x - p.x) * (x - p.x) >= bestSquared)
            continue;
        for (double y : ys)
            consider({x, y});
    }
    if (bestSquared < std::numeric_limits<double>::infinity())
        return best;
    return {std::clamp(p.x, area_.left(), area_.right()), std::clamp(p.y, area_.top(), area_.bottom())};
}

bool FloorPlan::keepsClear(Point a, Point b) const {
    const double reach = kClearance - kClearanceSlack;
    for (const Rect& r : furniture_) {
        // Most furniture is far from a segment; its bounding boxes tell so without measuring.
        if (std::max(a.x, b.x) <= r.left() - reach || std::min(a.x, b.x) >= r.right() + reach ||
            std::max(a.y, b.y) <= r.top() - reach || std::min(a.y, b.y) >= r.bottom() + reach)
            continue;
        if (distanceSegmentToRect(a, b, r) < reach)
            return false;
    }
    return true;
}

} // namespace crumb
