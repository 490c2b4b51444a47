// The campsite's eighth day, on which Teodric makes Nolla up at table six between the guests, and its tenth, on
// which Halvora's birthday guests fill the long table, order in rounds, and eat and drink.

#include "game/shifts/CampsiteDays.h"

#include <stdexcept>
#include <string>

#include "framework/Environment.h"
#include "game/events/FixEvent.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/objects/Table.h"
#include "game/shifts/PartyGuests.h"
#include "game/tasks/Task.h"

namespace crumb {

namespace {

CruLevel& levelOf(Object* self) {
    auto* l = dynamic_cast<CruLevel*>(self);
    if (!l)
        throw std::runtime_error("a level hook called without its level");
    return *l;
}

LevelObject* objectNamed(CruLevel& level, const char* name) {
    return dynamic_cast<LevelObject*>(level.getSpriteExt(name));
}

// Day 8.

/// The three that the make-up session is tapped at: the table, the case on it, and Teodric.
void setSessionClickable(CruLevel& level, bool table, bool teodric) {
    for (const char* name : {"table6", "beauty_case"})
        if (LevelObject* o = objectNamed(level, name))
            o->clickable = table;
    if (LevelObject* t = objectNamed(level, "teodric"))
        t->clickable = teodric;
}

/// Whether Teodric's item has had its 30 seconds of work.
bool sessionDone(CruLevel& level, Object* teodric) {
    auto* event = dynamic_cast<FixEvent*>(level.event());
    if (!event)
        return false;
    for (EventItem& it : event->items())
        if (it.obj() == teodric)
            if (const FixEvent::Repair* r = event->repair(it))
                return r->progress >= r->fixAmount;
    return false;
}

/// After a sitting, finished or broken off: Teodric stops, Nolla gets up, and the table and the case can be
/// tapped again unless the make-up is done.
void endSitting(Object* self) {
    auto* teodric = dynamic_cast<Character*>(self);
    CruLevel* level = teodric ? teodric->level() : nullptr;
    if (!level)
        return;
    teodric->playDefaultAnimation();
    if (auto* table = dynamic_cast<Table*>(level->getSpriteExt("table6")))
        if (Chair* chair = table->getChair(0); chair && chair->occupant())
            chair->standUp();
    const bool done = sessionDone(*level, self);
    for (const char* name : {"table6", "beauty_case"})
        if (LevelObject* o = objectNamed(*level, name))
            o->clickable = !done;
}

} // namespace

void registerCampsiteDayHooks(Environment& env) {
    env.registerHook("shift3_8.onLevelInitialized", [](Object* self, Args) {
        CruLevel& l = levelOf(self);
        l.CruLevel::onLevelInitialized();
        if (LevelObject* table = objectNamed(l, "table6"))
            table->set("usedInGameplay", false);
        return Value();
    });
    env.registerHook("shift3_8.onInitialized", [](Object* self, Args) {
        auto* event = dynamic_cast<FixEvent*>(self);
        CruLevel* l = event ? event->level() : nullptr;
        if (!l)
            return Value();
        event->FixEvent::onInitialized();
        LevelObject* table = objectNamed(*l, "table6");
        LevelObject* kase = objectNamed(*l, "beauty_case");
        LevelObject* teodric = objectNamed(*l, "teodric");
        l->set("teodric", teodric ? Value(teodric->shared_from_this()) : Value());
        l->set("table6", table ? Value(table->shared_from_this()) : Value());
        l->set("beautyCase", kase ? Value(kase->shared_from_this()) : Value());
        // A tap on the table or on the case is a tap on Teodric.
        CruLevel* level = l;
        auto asTeodric = Function::make("makeUpClick", [level](Object*, Args) {
            setSessionClickable(*level, false, false);
            LevelObject* t = objectNamed(*level, "teodric");
            return t ? t->callOperation("onClick") : Value();
        });
        for (LevelObject* o : {table, kase})
            if (o)
                o->set("onClick", Value(asTeodric));
        if (table && kase) {
            kase->becomeChildOf(*table);
            kase->sendToBack();
        }
        return Value();
    });
    env.registerHook("shift3_8.event_onWorkStart", [](Object* self, Args args) {
        auto* teodric = dynamic_cast<Character*>(self);
        CruLevel* l = teodric ? teodric->level() : nullptr;
        auto* work = args.empty() ? nullptr : dynamic_cast<Task*>(args[0].object().get());
        if (!l || !work)
            return Value();
        setSessionClickable(*l, false, false);
        teodric->playAnimation("DOMAKEUP", -1, 150);
        auto* table = dynamic_cast<Table*>(l->getSpriteExt("table6"));
        auto* worker = dynamic_cast<Character*>(work->actor());
        if (Chair* chair = table ? table->getChair(0) : nullptr; chair && worker)
            chair->place(*worker);
        return Value();
    });
    // A sitting broken off ends as one that runs its course: the table and the case can be tapped again.
    for (const char* end : {"shift3_8.event_onWorkFinish", "shift3_8.event_onWorkCancel"})
        env.registerHook(end, [](Object* self, Args) {
            endSitting(self);
            return Value();
        });

    // Halvora's birthday guests: the odd ones out drink.
    registerPartyHooks(env, "shift3_10",
                       PartyGuests{{"customer1", "customer2", "customer3", "customer4", "customer5", "customer6",
                                    "customer7", "customer8", "customer9", "customer10"},
                                   {"DRINK", "EAT", "EAT", "EAT", "DRINK", "EAT", "EAT", "DRINK", "DRINK", "EAT"}});
}

} // namespace crumb
