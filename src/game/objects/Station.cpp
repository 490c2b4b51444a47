/*
 * Decides whether the level's selected customer group may come to a station, and queues the tasks
 * that bring it there. Control enters at addToStationTask: canWalkToStation judges the group, then
 * either the tasks go onto the group or the station blinks and the selection is cancelled. The
 * shared state is groups_, which comeIn fills, leave thins out, and the occupant count reads. A
 * group is entered when its come-in task runs, ahead of its placing, so its places already count
 * while it is on its way.
 */
#include "game/objects/Station.h"

#include <algorithm>

#include "engine/Animate.h"
#include "engine/AnimationHandle.h"
#include "framework/Classes.h"
#include "game/customers/CustomerGroup.h"
#include "game/level/CruLevel.h"

namespace crumb {

void Station::bind(Classes& classes) {
    classes.host<Station>("Station", "Object")
        .method("addToStationTask", &Station::addToStationTask)
        .method("canWalkToStation", &Station::canWalkToStation)
        .method("addSelectedObjectToStationTasks", &Station::addSelectedObjectToStationTasks)
        .method("comeIn", &Station::comeIn)
        .method("onObjectDrop", &Station::onObjectDrop)
        .method("leave", &Station::leave)
        .getter("totalOccupants", [](const Station& s) { return s.totalOccupants(); })
        .getter("maxOccupants", [](const Station& s) { return s.maxOccupants(); })
        .field("usedInGameplay", &Station::usedInGameplay);
}

bool Station::addToStationTask() {
    CruLevel* l = level();
    auto* group = l ? dynamic_cast<CustomerGroup*>(l->selectedObject()) : nullptr;
    if (!group)
        return false;
    if (canWalkToStation(*group)) {
        stopFaultySelectionBlink();
        addSelectedObjectToStationTasks();
        return true;
    }
    blinkFaultySelection();
    l->cancelSelectedObject();
    return false;
}

bool Station::canWalkToStation(CustomerGroup& group) {
    // The occupant test only asks for one place left, without adding the newcomers. Whether the
    // whole group fits is up to canPlace.
    return usedInGameplay && canPlace(group) && totalOccupants() < maxOccupants() &&
           group.state() != GroupState::WaitingAtCheckout && !group.patienceGone();
}

void Station::addSelectedObjectToStationTasks() {
    CruLevel* l = level();
    auto* group = l ? dynamic_cast<CustomerGroup*>(l->selectedObject()) : nullptr;
    if (!group)
        return;
    auto self = std::static_pointer_cast<Station>(shared_from_this());
    auto groupRef = std::static_pointer_cast<CustomerGroup>(group->shared_from_this());
    // The call runs later, from the group's task queue, so it captures shared pointers that keep
    // station and group alive until then.
    auto comeInCall = Function::make("comeIn", [self, groupRef](Object*, Args) {
        self->comeIn(*groupRef);
        if (CruLevel* level = self->level()) {
            Object* selected = level->selectedObject();
            // The player may have selected something else in the meantime. Only a selection that
            // is still this group or this station is reset.
            if (selected == groupRef.get() || selected == self.get())
                level->resetSelectedObject();
        }
        groupRef->removeOverhead(false);
        return Value();
    });
    group->addTasks(Record::list(
        {Record::make({{"class", "CallTask"}, {"func", comeInCall}}), Record::make({{"class", "LeaveStationTask"}}),
         Record::make({{"class", "PlaceCustomerTask"}, {"target", self->shared_from_this()}})}));
}

void Station::comeIn(CustomerGroup& group) {
    // A group passes here twice when its come-in task is followed by onObjectDrop. Without this
    // test it would be listed twice and a group of 3 would count as 6 occupants.
    if (!holds(group))
        groups_.emplace_back(std::static_pointer_cast<CustomerGroup>(group.shared_from_this()));
}

void Station::onObjectDrop(CustomerGroup& group) {
    comeIn(group);
    group.placeAt(*this);
}

void Station::leave(CustomerGroup& group) {
    // References whose group no longer exists are swept out along with the one that leaves.
    std::erase_if(groups_, [&](const Ref<CustomerGroup>& g) { return !g || g.get() == &group; });
}

bool Station::holds(const CustomerGroup& group) const {
    return std::any_of(groups_.begin(), groups_.end(), [&](const Ref<CustomerGroup>& g) { return g.get() == &group; });
}

int Station::totalOccupants() const {
    int n = 0;
    for (const auto& g : groups_)
        if (g)
            n += static_cast<int>(g->customers().size());
    return n;
}

void Station::entertained() {
    for (const auto& g : groups_)
        if (g)
            g->cheerUp();
}

void Station::blinkFaultySelection() {
    stopFaultySelectionBlink();
    Step blink;
    blink.blinkColor = Pulse<Color>{Color::white(), Color::rgb(0xFF7060), 120, 120, 3};
    faultyBlink_ = animate(*this, {blink});
}

void Station::stopFaultySelectionBlink() {
    if (faultyBlink_)
        faultyBlink_->cancel();
    faultyBlink_.reset();
    // A blink cut short can stop in the middle of its tint, so white is put back here.
    color = Color::white();
}

} // namespace crumb
