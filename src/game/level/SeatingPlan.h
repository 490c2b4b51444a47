#pragma once

#include <vector>

#include "framework/Ref.h"

namespace crumb {

class CustomerGroup;
class Node;
class Station;

/// Who sits where: the room's stations and the groups in the level, in the order they came in.
class SeatingPlan {
public:
    /// Finds the stations among the nodes of the room.
    void collect(Node& room);
    void add(CustomerGroup& group);
    void remove(const CustomerGroup& group);

    /// The first station that may take the group now, or nullptr.
    Station* freeStationFor(CustomerGroup& group) const;
    /// The group that came first among those waiting in the queue that the station may take.
    CustomerGroup* firstWaitingFor(Station& station) const;
    /// Groups in the level that have not yet gone.
    std::size_t groupCount() const;
    std::vector<CustomerGroup*> groups() const;
    const std::vector<Ref<Station>>& stations() const { return stations_; }

private:
    std::vector<Ref<Station>> stations_;
    std::vector<Ref<CustomerGroup>> groups_;
};

} // namespace crumb
