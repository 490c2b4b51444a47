// The orchard garden's seventh day: Grandma keeps the little table for herself, and Nolla sits with her between
// orders to learn to knit.

#include "game/shifts/OrchardDays.h"

#include <stdexcept>

#include "framework/Environment.h"
#include "game/events/Event.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/objects/Table.h"
#include "game/shifts/HookSelf.h"
#include "game/tasks/Task.h"

namespace crumb {

namespace {

// Day 7.

constexpr const char* kGrandmasTable = "table5-2";

Table& grandmasTable(Object* self) {
    auto* t = dynamic_cast<Table*>(self);
    if (!t)
        throw std::runtime_error("a hook of Grandma's table called on something else");
    return *t;
}

/// Grandma knits on at her table while Nolla is with her, and stops when Nolla goes back to work.
void grandmaKnits(const Table& table, bool knitting) {
    if (CruLevel* l = table.level())
        if (Character* grandma = dynamic_cast<Character*>(l->getSpriteExt("grandma")))
            grandma->playAnimation("SIT", knitting ? -1 : 0);
}

/// Nolla gets up from Grandma's table: the lesson stops for now, and the table takes taps again.
void leaveTheLesson(Table& table) {
    if (Chair* chair = table.getChair(0))
        chair->standUp();
    grandmaKnits(table, false);
}

} // namespace

void registerOrchardDayHooks(Environment& env) {
    env.registerHook("shift2_7.onLevelInitialized", [](Object* self, Args) {
        CruLevel& l = levelOf(self);
        l.CruLevel::onLevelInitialized();
        // Grandma's table serves no guest today, and takes taps only while the event asks for them.
        if (auto* table = dynamic_cast<Table*>(l.getSpriteExt(kGrandmasTable))) {
            table->usedInGameplay = false;
            table->clickable = false;
        }
        return Value();
    });
    env.registerHook("shift2_7.event_onWorkStart", [](Object* self, Args args) {
        Table& table = grandmasTable(self);
        auto* task = args.empty() ? nullptr : dynamic_cast<Task*>(args[0].object().get());
        if (auto* worker = task ? dynamic_cast<Character*>(task->actor()) : nullptr)
            if (Chair* chair = table.getChair(0))
                chair->place(*worker);
        grandmaKnits(table, true);
        return Value();
    });
    env.registerHook("shift2_7.event_onWorkFinish", [](Object* self, Args) {
        leaveTheLesson(grandmasTable(self));
        return Value();
    });
    // A lesson broken off ends as one that finished: Nolla stands up and the table can be tapped again.
    env.registerHook("shift2_7.event_onWorkCancel", [](Object* self, Args) {
        leaveTheLesson(grandmasTable(self));
        return Value();
    });
    env.registerHook("shift2_7.onRestoreItem", [](Object* self, Args args) {
        auto* event = dynamic_cast<Event*>(self);
        const EventItem* item = event && !args.empty() ? event->item(args[0].recordPtr()) : nullptr;
        auto* table = item ? dynamic_cast<Table*>(item->obj()) : nullptr;
        if (!table)
            return Value();
        leaveTheLesson(*table);
        if (Character* worker = table->getWorkCharacter())
            if (CruLevel* l = table->level())
                l->tasks().cancelAllTasksFor(*worker);
        return Value();
    });
}

} // namespace crumb
