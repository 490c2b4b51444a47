// The pizza house's fifth day, on which Mireth sits at the regulars' table and Nolla keeps her company between
// the guests; its seventh, on which Nolla mends the wobbly table; its ninth, the council's lunch at the long
// table; and its tenth, on which the Mayor's table is reserved all day.

#include "game/shifts/ElmsbyDays.h"

#include <array>
#include <string>

#include "engine/Engine.h"
#include "framework/Environment.h"
#include "game/events/KeepItUpEvent.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/objects/Table.h"
#include "game/shifts/HookSelf.h"
#include "game/shifts/PartyGuests.h"
#include "game/tasks/Task.h"

namespace crumb {

namespace {

constexpr const char* kMirethsTable = "table4-4";
constexpr const char* kWobblyTable = "table6-2";

Table* tableNamed(CruLevel& level, const char* name) {
    return dynamic_cast<Table*>(level.getSpriteExt(name));
}

/// A table that serves no guest today and takes taps only while the day's event asks for them.
void keepOutOfPlay(CruLevel& level, const char* name, bool clickable) {
    if (Table* table = tableNamed(level, name)) {
        table->usedInGameplay = false;
        if (!clickable)
            table->clickable = false;
    }
}

Task* workOf(Args args) {
    return args.empty() ? nullptr : dynamic_cast<Task*>(args[0].object().get());
}

/// The worker of a work that is starting sits on that chair of the table.
void seatWorker(CruLevel* level, const char* tableName, std::size_t chairIndex, Args args) {
    Task* work = workOf(args);
    Table* table = level ? tableNamed(*level, tableName) : nullptr;
    auto* worker = work ? dynamic_cast<Character*>(work->actor()) : nullptr;
    if (Chair* chair = table ? table->getChair(chairIndex) : nullptr; chair && worker)
        chair->place(*worker);
}

/// Whoever sits on that chair of the table gets up.
void raiseFromChair(CruLevel* level, const char* tableName, std::size_t chairIndex) {
    Table* table = level ? tableNamed(*level, tableName) : nullptr;
    if (Chair* chair = table ? table->getChair(chairIndex) : nullptr; chair && chair->occupant())
        chair->standUp();
}

CruLevel* levelOfObject(Object* self) {
    auto* object = dynamic_cast<SpriteExt*>(self);
    return object ? object->level() : nullptr;
}

/// The item hooks of a work done sitting on a chair of a table: the worker sits down when it starts and gets up
/// when it ends, and a work broken off ends as one that runs its course.
void registerSeatedWork(Environment& env, const std::string& day, const char* tableName, std::size_t chair) {
    env.registerHook(day + ".event_onWorkStart", [tableName, chair](Object* self, Args args) {
        seatWorker(levelOfObject(self), tableName, chair, args);
        return Value();
    });
    for (const char* end : {".event_onWorkFinish", ".event_onWorkCancel"})
        env.registerHook(day + end, [tableName, chair](Object* self, Args) {
            raiseFromChair(levelOfObject(self), tableName, chair);
            return Value();
        });
}

// Day 5.

/// What Mireth thinks of while her sister sits with her.
constexpr std::array<const char*, 5> kClouds = {"DAD_CLOUD", "HEART_CLOUD", "MOM_CLOUD", "DOVAN_CLOUD", "TATTOO_CLOUD"};

Object* itemObject(CruLevel& level, Args args) {
    Event* event = level.event();
    const EventItem* item = event && !args.empty() ? event->item(args[0].recordPtr()) : nullptr;
    return item ? item->obj() : nullptr;
}

/// When the event ends, won or lost, the table's own tap comes back.
void giveTableItsTapBack(Event& event) {
    CruLevel* l = event.level();
    Table* table = l ? tableNamed(*l, kMirethsTable) : nullptr;
    if (table && table->get("old_onClick").isFunction())
        table->set("onClick", table->get("old_onClick"));
}

void registerDay5(Environment& env) {
    env.registerHook("shift4_5.onLevelInitialized", [](Object* self, Args) {
        CruLevel& l = levelOf(self);
        l.CruLevel::onLevelInitialized();
        keepOutOfPlay(l, kMirethsTable, true);
        return Value();
    });
    env.registerHook("shift4_5.onInitialized", [](Object* self, Args) {
        auto* event = dynamic_cast<KeepItUpEvent*>(self);
        CruLevel* l = event ? event->level() : nullptr;
        if (!l)
            return Value();
        event->KeepItUpEvent::onInitialized();
        Table* table = tableNamed(*l, kMirethsTable);
        if (!table)
            return Value();
        table->usedInGameplay = false;
        table->set("old_onClick", table->get("onClick"));
        // While Mireth sits there, a tap on her table is a tap on her.
        CruLevel* level = l;
        table->set("onClick", Value(Function::make("mirethsTableClick", [level](Object*, Args) {
                       auto* mireth = dynamic_cast<LevelObject*>(level->getSpriteExt("mireth"));
                       return mireth ? mireth->callOperation("onClick") : Value(false);
                   })));
        return Value();
    });
    env.registerHook("shift4_5.eventWon", [](Object* self, Args) {
        if (auto* event = dynamic_cast<KeepItUpEvent*>(self)) {
            event->KeepItUpEvent::eventWon();
            giveTableItsTapBack(*event);
        }
        return Value();
    });
    env.registerHook("shift4_5.eventLost", [](Object* self, Args) {
        if (auto* event = dynamic_cast<KeepItUpEvent*>(self)) {
            event->KeepItUpEvent::eventLost();
            giveTableItsTapBack(*event);
        }
        return Value();
    });
    // The closing scene puts the table back into service; every other trigger is the level's.
    env.registerHook("shift4_5.handleTrigger", [](Object* self, Args args) {
        CruLevel& l = levelOf(self);
        const std::string trigger = args.empty() ? std::string() : args[0].asString();
        if (trigger == "activateTable") {
            if (Table* table = tableNamed(l, kMirethsTable))
                table->usedInGameplay = true;
            return Value();
        }
        l.CruLevel::handleTrigger(trigger, args.size() > 1 ? args[1].recordPtr() : nullptr);
        return Value();
    });
    env.registerHook("shift4_5.onFillBarStart", [](Object* self, Args args) {
        CruLevel& l = levelOf(self);
        if (auto* mireth = dynamic_cast<SpriteExt*>(itemObject(l, args))) {
            const auto pick = l.engine().random().between(1, static_cast<std::int64_t>(kClouds.size()));
            mireth->createOverhead(kClouds[static_cast<std::size_t>(pick - 1)]);
        }
        return Value();
    });
    env.registerHook("shift4_5.onFillBarEnd", [](Object* self, Args args) {
        CruLevel& l = levelOf(self);
        if (auto* mireth = dynamic_cast<SpriteExt*>(itemObject(l, args)))
            mireth->removeOverhead();
        return Value();
    });
    registerSeatedWork(env, "shift4_5", kMirethsTable, 3);
}

// Day 7.

void registerDay7(Environment& env) {
    env.registerHook("shift4_7.onLevelInitialized", [](Object* self, Args) {
        CruLevel& l = levelOf(self);
        l.CruLevel::onLevelInitialized();
        keepOutOfPlay(l, kWobblyTable, false);
        return Value();
    });
    registerSeatedWork(env, "shift4_7", kWobblyTable, 0);
}

} // namespace

void registerElmsbyDayHooks(Environment& env) {
    registerDay5(env);
    registerDay7(env);

    env.registerHook("shift4_9.onLevelInitialized", [](Object* self, Args) {
        CruLevel& l = levelOf(self);
        l.CruLevel::onLevelInitialized();
        keepOutOfPlay(l, "table6", false);
        return Value();
    });
    // The council and the company's people: the Mayor and the odd ones out drink.
    registerPartyHooks(
        env, "shift4_9",
        PartyGuests{{"MAYOR", "CEO", "customer2", "customer3", "customer4", "customer5", "customer6", "customer7"},
                    {"DRINK", "EAT", "DRINK", "EAT", "EAT", "DRINK", "EAT", "DRINK"}});

    env.registerHook("shift4_10.onLevelInitialized", [](Object* self, Args) {
        CruLevel& l = levelOf(self);
        l.CruLevel::onLevelInitialized();
        keepOutOfPlay(l, "table1-4", false);
        return Value();
    });
}

} // namespace crumb
