/*
 * Animates a party's guests in step with the table's order event through four hooks registered
 * under the day's name. The hooks share one copy of the party data and one piece of state, the
 * "eating" flag, which is kept on the event itself. A delivery sets the flag and starts the feast;
 * finishing an object's products or losing the event clears it.
 */
#include "game/shifts/PartyGuests.h"

#include <functional>
#include <memory>

#include "framework/Environment.h"
#include "game/events/OrderEvents.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"

namespace crumb {

namespace {

// A name that finds no character in the level is skipped without shifting the others: `pick` gets
// the guest's index in `names`.
void guestsPlay(CruLevel& level, const PartyGuests& guests, const std::function<std::string(std::size_t)>& pick) {
    for (std::size_t i = 0; i < guests.names.size(); ++i)
        if (auto* guest = dynamic_cast<Character*>(level.getSpriteExt(guests.names[i])))
            guest->playAnimation(pick(i), -1);
}

void guestsSit(CruLevel& level, const PartyGuests& guests) {
    guestsPlay(level, guests, [](std::size_t) { return std::string("SIT"); });
}

CruLevel* levelOfEvent(Object* self) {
    auto* event = dynamic_cast<Event*>(self);
    return event ? event->level() : nullptr;
}

} // namespace

void registerPartyHooks(Environment& env, const std::string& day, const PartyGuests& party) {
    // The hooks run long after this call has returned, so they share ownership of a copy instead
    // of referring to `party`.
    auto guests = std::make_shared<const PartyGuests>(party);
    env.registerHook(day + ".orderFirstTime", [guests](Object* self, Args) {
        auto* event = dynamic_cast<ShoutAndMakeEvent*>(self);
        CruLevel* l = event ? event->level() : nullptr;
        if (!l || event->items().empty())
            return Value();
        // With `numOrders` at 3, the guests play ORDER while `ordersLeft` is still 3, and no
        // longer once it is 2.
        if (event->party(0).ordersLeft == event->numOrders)
            guestsPlay(*l, *guests, [](std::size_t) { return std::string("ORDER"); });
        return Value();
    });
    // The first food at the table starts the feast; food after the last order has been served starts nothing.
    env.registerHook(day + ".onDeliverProducts", [guests](Object* self, Args) {
        auto* l = dynamic_cast<CruLevel*>(self);
        Event* event = l ? l->event() : nullptr;
        if (!event || event->completed || event->get("eating").asBool() || event->items().empty() ||
            event->items().front().done)
            return Value();
        event->set("eating", true);
        // A guest past the end of `feast` eats: with three names and a feast of just "DRINK",
        // guest 0 drinks while guests 1 and 2 play EAT.
        guestsPlay(*l, *guests, [&](std::size_t i) { return i < guests->feast.size() ? guests->feast[i] : "EAT"; });
        return Value();
    });
    env.registerHook(day + ".objectAllProductsDone", [guests](Object* self, Args args) {
        auto* event = dynamic_cast<ShoutAndMakeEvent*>(self);
        CruLevel* l = levelOfEvent(self);
        if (!event || !l)
            return Value();
        // The qualified call runs the event's own handling without virtual dispatch, and before
        // the guests change their pose.
        event->ShoutAndMakeEvent::objectAllProductsDone(args.empty() ? nullptr : args[0].recordPtr());
        if (event->get("eating").asBool())
            guestsSit(*l, *guests);
        event->set("eating", false);
        return Value();
    });
    env.registerHook(day + ".eventLost", [guests](Object* self, Args) {
        auto* event = dynamic_cast<ShoutAndMakeEvent*>(self);
        CruLevel* l = levelOfEvent(self);
        if (!event || !l)
            return Value();
        event->ShoutAndMakeEvent::eventLost();
        // Unlike the hook above, a lost event seats the guests even if no feast had started, since
        // they may still be in their ORDER pose.
        guestsSit(*l, *guests);
        event->set("eating", false);
        return Value();
    });
}

} // namespace crumb
