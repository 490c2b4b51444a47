/*
 * Learns a dance by watching its buttons light up, then taps the same moves back, and separately
 * pushes a rider who waits on her bike. `watch` records the moves and `act` replays them by index,
 * so `watch` has to run at every look, before `act`, or moves go missing.
 */
#include "EventTaps.h"

#include "Players.h"
#include "RoomView.h"
#include "game/events/DanceEvent.h"
#include "game/events/LearnToRideEvent.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"

namespace crumb::playtest {

namespace {

DanceEvent* runningDance(const RoomView& view) {
    auto* dance = dynamic_cast<DanceEvent*>(view.level().event());
    return dance && dance->started && !dance->completed ? dance : nullptr;
}

bool buttonsTakeTaps(const DanceEvent& dance) {
    for (const char* move : DanceEvent::choices)
        if (const LevelObject* b = dance.button(move); b && b->clickable)
            return true;
    return false;
}

/// The child waits on the bike for a push: she is tapped.
bool pushRider(const RoomView& view, Hands& hands) {
    auto* ride = dynamic_cast<LearnToRideEvent*>(view.level().event());
    if (!ride || !ride->started || ride->completed || ride->rideActive || !ride->onBike())
        return false;
    Character* rider = ride->rideCharacter();
    return rider && rider->clickable && view.tapPoint(*rider) && hands.tap(view, *rider);
}

} // namespace

void EventTaps::watch(const RoomView& view) {
    const DanceEvent* dance = runningDance(view);
    if (!dance)
        return;
    if (buttonsTakeTaps(*dance)) {
        repeating_ = true;
        return;
    }
    // The buttons are off: a dance is being shown, and a new one once the last was repeated.
    if (repeating_) {
        // The first look with the buttons off after a repeat starts a new list; without this the
        // old moves would stay in front of the new ones.
        repeating_ = false;
        shown_.clear();
        tapped_ = 0;
    }
    std::string lit;
    for (const char* move : DanceEvent::choices)
        if (const LevelObject* b = dance->button(move); b && b->frame == 1)
            lit = move;
    // Only a change counts: looks that see A, A, none, A record A twice, while a button that stays
    // lit over several looks is recorded once.
    if (!lit.empty() && lit != lit_)
        shown_.push_back(lit);
    lit_ = lit;
}

bool EventTaps::act(const RoomView& view, Hands& hands) {
    if (pushRider(view, hands))
        return true;
    const DanceEvent* dance = runningDance(view);
    if (!dance || !repeating_ || tapped_ >= shown_.size())
        return false;
    // A button that cannot be tapped yet leaves the index alone, so the same move is tried at the
    // next call.
    LevelObject* next = dance->button(shown_[tapped_]);
    if (!next || !next->clickable || !view.tapPoint(*next))
        return false;
    ++tapped_;
    return hands.tap(view, *next);
}

} // namespace crumb::playtest
