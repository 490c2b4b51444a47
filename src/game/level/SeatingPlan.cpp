/*
 * Matches groups with stations by asking the stations, in both directions: a station for a group,
 * or a group for a station. collect rebuilds the station list from the room's nodes, while add and
 * remove keep the groups in arrival order. Both searches take the first match, so list order is
 * priority.
 */
#include "game/level/SeatingPlan.h"

#include <algorithm>

#include "game/customers/CustomerGroup.h"
#include "game/objects/Station.h"

namespace crumb {

void SeatingPlan::collect(Node& room) {
    stations_.clear();
    for (Node* n = room.getNext(&room); n; n = n->getNext(&room))
        if (auto* s = dynamic_cast<Station*>(n))
            stations_.emplace_back(std::static_pointer_cast<Station>(s->shared_from_this()));
}

void SeatingPlan::add(CustomerGroup& group) {
    groups_.emplace_back(std::static_pointer_cast<CustomerGroup>(group.shared_from_this()));
}

// Entries whose reference has become empty are dropped along the way.
void SeatingPlan::remove(const CustomerGroup& group) {
    std::erase_if(groups_, [&](const Ref<CustomerGroup>& g) { return !g || g.get() == &group; });
}

Station* SeatingPlan::freeStationFor(CustomerGroup& group) const {
    for (const auto& s : stations_)
        if (Station* station = s.get(); station && station->canWalkToStation(group))
            return station;
    return nullptr;
}

CustomerGroup* SeatingPlan::firstWaitingFor(Station& station) const {
    for (const auto& g : groups_)
        if (CustomerGroup* group = g.get();
            group && group->state() == GroupState::Queue && station.canWalkToStation(*group))
            return group;
    return nullptr;
}

std::size_t SeatingPlan::groupCount() const {
    // A group marked as removed but still listed isn't counted here, although groups() still
    // returns it.
    return static_cast<std::size_t>(std::count_if(groups_.begin(), groups_.end(),
                                                  [](const Ref<CustomerGroup>& g) { return g && !g->isRemoved(); }));
}

std::vector<CustomerGroup*> SeatingPlan::groups() const {
    std::vector<CustomerGroup*> out;
    for (const auto& g : groups_)
        if (g)
            out.push_back(g.get());
    return out;
}

} // namespace crumb
