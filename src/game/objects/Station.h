#pragma once

#include <vector>

#include "framework/Point.h"
#include "framework/Ref.h"
#include "game/objects/Object.h"

namespace crumb {

class AnimationHandle;
class Character;
class CustomerGroup;

/// A place where customer groups stay: a table, the counter, the dance floor. The player selects a waiting group
/// and then a station; the station checks that the group may go there and queues the seating on the group.
class Station : public LevelObject {
public:
    static void bind(Classes& classes);

    /// The level's selected group is sent here; false when there is none or it may not come.
    bool addToStationTask();
    /// Whether the group may be seated here: the station serves guests today, the group fits, there is room,
    /// and it is not on its way to pay.
    bool canWalkToStation(CustomerGroup& group);
    /// Queues on the selected group: come in, leave where it is, be placed here.
    void addSelectedObjectToStationTasks();

    /// Whether the group suits this station (its place, its size, a clean table).
    virtual bool canPlace(CustomerGroup& group) const = 0;
    /// The station expects the group: its places are kept for it.
    virtual void comeIn(CustomerGroup& group);
    /// The group has been placed here: it takes its places.
    virtual void onObjectDrop(CustomerGroup& group);
    /// The group goes: its places are free again.
    virtual void leave(CustomerGroup& group);
    /// Where each customer of the group goes, in group order.
    virtual std::vector<Point> placesFor(const CustomerGroup& group) const = 0;
    /// Seats a customer that has reached its place (the k-th of its group, from 0).
    virtual void settle(Character& /*customer*/, std::size_t /*k*/) {}
    /// Where the order balloon's tip points for a group here.
    virtual Point balloonPoint(const CustomerGroup& group) const = 0;
    /// Where the heroine stands to serve the group.
    virtual Point workPointFor(const CustomerGroup& /*group*/) const { return workPosition(); }
    /// A product has been handed to the group here.
    virtual void serve(CustomerGroup& /*group*/, const std::string& /*product*/) {}
    /// The group has finished here (a table is left dirty).
    virtual void groupDone(CustomerGroup& /*group*/) {}
    /// The group is leaving the room from here.
    virtual void onCharactersLeave(CustomerGroup& /*group*/) {}
    /// The entertainer has played to the groups here: they cheer up.
    void entertained();

    int totalOccupants() const;
    virtual int maxOccupants() const = 0;

    /// False takes the station out of the day's service: no group is seated here (a party's table, or one kept
    /// for a visitor).
    bool usedInGameplay = true;
    /// The groups that are here or on their way.
    const std::vector<Ref<CustomerGroup>>& groups() const { return groups_; }
    bool holds(const CustomerGroup& group) const;

    void blinkFaultySelection();
    void stopFaultySelectionBlink();

protected:
    std::vector<Ref<CustomerGroup>> groups_;

private:
    std::shared_ptr<AnimationHandle> faultyBlink_;
};

} // namespace crumb
