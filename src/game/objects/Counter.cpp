/*
 * Gives each group one spot at the counter and derives from it where the guest stands, where the
 * balloon appears and where the work is done. comeIn takes the first free spot, leave frees it,
 * and the other methods find it through spotOf. A group without a spot gets points based on the
 * counter itself, or no place at all.
 */
#include "game/objects/Counter.h"

#include "framework/Classes.h"
#include "game/customers/CustomerGroup.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"

namespace crumb {

namespace {
/// A guest's balloon stands this far above its spot.
constexpr double kBalloonRise = 150;
} // namespace

void Counter::bind(Classes& classes) {
    classes.host<Counter>("Counter", "Station").method("setBagsInactive", &Counter::setBagsInactive);
}

void Counter::init(const Record& desc) {
    Station::init(desc);
    if (const Record* spots = desc.get(Key("spots")).record())
        for (std::size_t i = 1, n = spots->length(); i <= n; ++i)
            if (const Record* s = spots->at(i).record()) {
                Spot spot{toPoint(*s), std::nullopt, {}};
                if (const Record* w = s->get(Key("workPos")).record())
                    spot.workPos = toPoint(*w);
                spots_.push_back(spot);
            }
}

bool Counter::onClick() {
    CruLevel* l = level();
    // A tap counts only while a customer group is selected; otherwise no station task is added.
    if (!l || !dynamic_cast<CustomerGroup*>(l->selectedObject()))
        return false;
    addToStationTask();
    return true;
}

std::optional<std::size_t> Counter::spotOf(const CustomerGroup& group) const {
    for (std::size_t i = 0; i < spots_.size(); ++i)
        if (spots_[i].group.get() == &group)
            return i;
    return std::nullopt;
}

bool Counter::canPlace(CustomerGroup& group) const {
    if (group.place() != Place::Counter)
        return false;
    // A group that already has a spot may stay even when the counter is full.
    if (spotOf(group))
        return true;
    for (const Spot& s : spots_)
        if (!s.group)
            return true;
    return false;
}

void Counter::comeIn(CustomerGroup& group) {
    Station::comeIn(group);
    // Keeps a group that comes in twice from taking a second spot.
    if (spotOf(group))
        return;
    for (Spot& s : spots_)
        if (!s.group) {
            s.group = Ref<CustomerGroup>(std::static_pointer_cast<CustomerGroup>(group.shared_from_this()));
            return;
        }
}

void Counter::leave(CustomerGroup& group) {
    Station::leave(group);
    for (Spot& s : spots_)
        if (!s.group || s.group.get() == &group)
            s.group.reset();
}

std::vector<Point> Counter::placesFor(const CustomerGroup& group) const {
    const auto spot = spotOf(group);
    return spot ? std::vector<Point>{spots_[*spot].at} : std::vector<Point>{};
}

void Counter::settle(Character& customer, std::size_t) {
    customer.setDirection("down");
}

Point Counter::balloonPoint(const CustomerGroup& group) const {
    const auto spot = spotOf(group);
    const Point at = spot ? spots_[*spot].at : Point{x, y};
    // y grows downwards, so a spot at y 400 puts the balloon at 250.
    return {at.x, at.y - kBalloonRise};
}

Point Counter::workPointFor(const CustomerGroup& group) const {
    const auto spot = spotOf(group);
    if (!spot)
        return workPosition();
    // A spot at (300, 400) without a workPos is worked from (300, 490), on the near side of the
    // counter.
    return spots_[*spot].workPos.value_or(Point{spots_[*spot].at.x, spots_[*spot].at.y + 90});
}

} // namespace crumb
