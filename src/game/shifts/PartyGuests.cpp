#include "game/shifts/PartyGuests.h"

#include <memory>

#include "framework/Environment.h"
#include "game/events/OrderEvents.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/shifts/HookSelf.h"

namespace crumb {

namespace {

void guestsPlay(CruLevel& level, const PartyGuests& guests, const std::vector<std::string>* feast) {
    for (std::size_t i = 0; i < guests.names.size(); ++i)
        if (auto* guest = dynamic_cast<Character*>(level.getSpriteExt(guests.names[i])))
            guest->playAnimation(feast ? (*feast)[i % feast->size()] : std::string("SIT"), -1);
}

void guestsCall(CruLevel& level, const PartyGuests& guests) {
    const std::vector<std::string> order(1, "ORDER");
    guestsPlay(level, guests, &order);
}

CruLevel* levelOfEvent(Object* self) {
    auto* event = dynamic_cast<Event*>(self);
    return event ? event->level() : nullptr;
}

} // namespace

void registerPartyHooks(Environment& env, const std::string& day, PartyGuests guests) {
    auto party = std::make_shared<const PartyGuests>(std::move(guests));
    env.registerHook(day + ".orderFirstTime", [party](Object* self, Args) {
        auto* event = dynamic_cast<ShoutAndMakeEvent*>(self);
        CruLevel* l = event ? event->level() : nullptr;
        if (!l || event->items().empty())
            return Value();
        if (event->party(0).ordersLeft == event->numOrders)
            guestsCall(*l, *party);
        return Value();
    });
    // The first food at the table starts the feast; food after the last order has been served starts nothing.
    env.registerHook(day + ".onDeliverProducts", [party](Object* self, Args) {
        CruLevel& l = levelOf(self);
        Event* event = l.event();
        if (!event || event->completed || event->get("eating").asBool() || event->items().empty() ||
            event->items().front().done)
            return Value();
        event->set("eating", true);
        guestsPlay(l, *party, &party->feast);
        return Value();
    });
    env.registerHook(day + ".objectAllProductsDone", [party](Object* self, Args args) {
        auto* event = dynamic_cast<ShoutAndMakeEvent*>(self);
        CruLevel* l = levelOfEvent(self);
        if (!event || !l)
            return Value();
        event->ShoutAndMakeEvent::objectAllProductsDone(args.empty() ? nullptr : args[0].recordPtr());
        if (event->get("eating").asBool())
            guestsPlay(*l, *party, nullptr);
        event->set("eating", false);
        return Value();
    });
    // A party that runs out of time sits back as one that is served.
    env.registerHook(day + ".eventLost", [party](Object* self, Args) {
        auto* event = dynamic_cast<ShoutAndMakeEvent*>(self);
        CruLevel* l = levelOfEvent(self);
        if (!event || !l)
            return Value();
        event->ShoutAndMakeEvent::eventLost();
        guestsPlay(*l, *party, nullptr);
        event->set("eating", false);
        return Value();
    });
}

} // namespace crumb
