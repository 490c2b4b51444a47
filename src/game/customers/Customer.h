#pragma once

#include <optional>
#include <string>

#include "framework/Ref.h"
#include "game/objects/CruCharacter.h"

namespace crumb {

class CustomerGroup;
class Resources;

/// The set that a guest of a descriptor's type and gender is drawn with: "CUSTOMER-BIG" is drawn as
/// "CUSTOMER-BIG_FEMALE" where that set exists, and as itself otherwise.
std::string genderedSet(const Resources& resources, const Record& desc);

/// One guest of a customer group. It walks in a little after the one before it, waits its group's turn, sits or
/// stands where the group is placed, and walks out when the group leaves. A tap on it is a tap on its group.
class Customer : public CruCharacter {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;

    /// Queues the walk in: a wait of half a second for each guest before it, then the queue; the group's first guest
    /// also makes the group leave once its queueing has ended (its patience ran out).
    void enterRoom(int idx, int groupSize, int queuePos);
    /// Drops whatever the guest was doing and walks out by an exit (one drawn at random when none is given).
    void leaveRoom(int idx, std::optional<int> exitIdx);

    bool onClick() override;
    CustomerGroup* group() const { return group_.get(); }
    void setGroup(CustomerGroup& group);
    /// Where its score floats up.
    Point floaterPosition() const { return {x, y - 160}; }
    /// Plays an animation, in its seated form when the guest sits and the set has one; a single play is followed
    /// by `then`, looped.
    void act(const std::string& animationName, int cycles = -1, const std::string& then = {});
    void update(Millis dt) override;

    std::string base;
    std::string gender;
    Millis thinkTime = 6000;
    Millis eatTime = 15000;
    bool specialFriend = false;

private:
    Ref<CustomerGroup> group_;
    std::string after_;
};

} // namespace crumb
