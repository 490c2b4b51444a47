/*
 * Moves guests and characters through the level: waiting for a place, being seated, leaving a
 * station and walking out. The tasks hold little state of their own and act on their actor, its
 * group or its station. A start() that returns false ends the task at once, which the one-step
 * tasks use after doing their work; the others return true and are then polled by update().
 */
#include "game/tasks/CustomerTasks.h"

#include <array>

#include "framework/Classes.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerGroup.h"
#include "game/level/CruLevel.h"
#include "game/objects/Station.h"
#include "game/tasks/TaskLevel.h"

namespace crumb {

void QueueTask::bind(Classes& classes) {
    classes.host<QueueTask>("QueueTask", "Task");
}

std::optional<bool> QueueTask::start() {
    auto* guest = dynamic_cast<Customer*>(actor());
    if (!guest || !guest->group())
        return false;
    guest->group()->arrive();
    return true;
}

bool QueueTask::update(Millis) {
    auto* guest = dynamic_cast<Customer*>(actor());
    // A guest without a group has nothing to wait for and is done. In a group, the main guest
    // alone watches the patience; for the others this stays false, so they wait to be cancelled.
    CustomerGroup* group = guest ? guest->group() : nullptr;
    return !group || (group->main() == guest && group->patienceGone());
}

void ExitTask::bind(Classes& classes) {
    classes.host<ExitTask>("ExitTask", "Task").field("exit", &ExitTask::exit);
}

std::optional<bool> ExitTask::start() {
    auto* walker = dynamic_cast<Character*>(actor());
    CruLevel* level = levelOf(*this);
    if (!walker || !level)
        return false;
    walker->setEmotion(walker->emotion());
    walker->walkTo(level->room().exit(exit));
    return true;
}

// A missing actor counts as done, so the task cannot wait forever on a walk that nobody makes.
bool ExitTask::update(Millis) {
    auto* walker = dynamic_cast<Character*>(actor());
    return !walker || !walker->walking();
}

// The character stays in the level during the whole walk and is taken out here, once the task
// finishes.
void ExitTask::finish() {
    if (auto* walker = dynamic_cast<Character*>(actor()))
        walker->removeFromParent();
}

// Skipping just completes the walk; taking the character out is left to finish().
void ExitTask::skip() {
    if (auto* walker = dynamic_cast<Character*>(actor()))
        walker->finishWalk();
}

void ExitAllCharactersTask::bind(Classes& classes) {
    classes.host<ExitAllCharactersTask>("ExitAllCharactersTask", "Task");
}

std::optional<bool> ExitAllCharactersTask::start() {
    CruLevel* level = levelOf(*this);
    if (!level)
        return false;
    // CutsceneBuilder sets this mark on the characters it creates. Each one gets an ExitTask of
    // its own with no `exit` given, so they use exit 0, and this task ends without waiting for
    // them.
    for (Character* c : level->characters())
        if (c->get("createdInAnimation").truthy())
            level->tasks().addTask(Record{{"class", "ExitTask"}, {"actor", c->shared_from_this()}});
    return false;
}

void LeaveStationTask::bind(Classes& classes) {
    classes.derive<LeaveStationTask>("LeaveStationTask", "ScriptTask").field("station", &LeaveStationTask::station);
}

std::optional<bool> LeaveStationTask::start() {
    auto* group = dynamic_cast<CustomerGroup*>(actor());
    if (!group)
        return false;
    group->setState(GroupState::WalkingToStation);
    auto* target = dynamic_cast<Station*>(station.object().get());
    // Falls back to the group's current station. This has to be read before leaveStation() below,
    // which ends the group's side of the link.
    if (!target)
        target = group->station();
    // Both sides are told: first the station lets go of the group, then the group of its station.
    // With no station found, the group's half still runs.
    if (target)
        target->leave(*group);
    group->leaveStation();
    return false;
}

void PlaceCustomerTask::bind(Classes& classes) {
    classes.derive<PlaceCustomerTask>("PlaceCustomerTask", "ScriptTask").field("target", &PlaceCustomerTask::target);
}

std::optional<bool> PlaceCustomerTask::start() {
    auto* group = dynamic_cast<CustomerGroup*>(actor());
    auto* station = dynamic_cast<Station*>(target.object().get());
    // Placement takes the same path as dropping the group on the station, so the station's own
    // drop handling decides what happens.
    if (group && station)
        station->onObjectDrop(*group);
    return false;
}

} // namespace crumb
