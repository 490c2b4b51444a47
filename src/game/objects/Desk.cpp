/*
 * Gives a station where guests stand on fixed spots. The spots are read once in init, and their
 * number caps the size of the group that canPlace admits, while placesFor hands out the same spots
 * in the same order. A tap counts only while a customer group is selected in the level.
 */
#include "game/objects/Desk.h"

#include <algorithm>

#include "framework/Classes.h"
#include "game/customers/CustomerGroup.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"

namespace crumb {

namespace {
/// A standing guest's balloon is this far above its spot.
constexpr double kBalloonRise = 150;
} // namespace

void Desk::bind(Classes& classes) {
    classes.host<Desk>("Desk", "Station").field("balloonPos", &Desk::balloonPos);
}

void Desk::init(const Record& desc) {
    Station::init(desc);
    // A boolean in the description stands as it was read; anything else makes the desk clickable.
    clickable = desc.get(Key("clickable")).isBoolean() ? clickable : true;
    if (const Record* spots = desc.get(Key("spots")).record())
        for (std::size_t i = 1, n = spots->length(); i <= n; ++i)
            if (const Record* s = spots->at(i).record())
                spots_.push_back(toPoint(*s));
}

bool Desk::onClick() {
    CruLevel* l = level();
    // The cast also fails when nothing is selected, so that tap returns false too.
    if (!l || !dynamic_cast<CustomerGroup*>(l->selectedObject()))
        return false;
    addToStationTask();
    return true;
}

bool Desk::canPlace(CustomerGroup& group) const {
    if (group.place() != Place::Disco || group.customers().size() > spots_.size())
        return false;
    // One group at a time: the floor is the group's until it has gone.
    return std::none_of(groups_.begin(), groups_.end(),
                        [&](const Ref<CustomerGroup>& g) { return g && g.get() != &group; });
}

std::vector<Point> Desk::placesFor(const CustomerGroup& group) const {
    // The smaller count keeps the range inside spots_: four guests and three spots give three
    // points.
    const std::size_t n = std::min(group.customers().size(), spots_.size());
    return {spots_.begin(), spots_.begin() + static_cast<std::ptrdiff_t>(n)};
}

void Desk::settle(Character& customer, std::size_t) {
    customer.setDirection("down");
}

Point Desk::balloonPoint(const CustomerGroup&) const {
    if (balloonPos)
        return *balloonPos;
    // With a first spot at (200, 400) the balloon points at (200, 250).
    const Point first = spots_.empty() ? Point{x, y} : spots_.front();
    return {first.x, first.y - kBalloonRise};
}

} // namespace crumb
