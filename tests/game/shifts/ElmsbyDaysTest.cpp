/*
 * Checks that the hooks registered for single days keep certain tables out of service. Each test
 * puts one extra table in the small room, gives the level the day's hooks, then reads the table's
 * usedInGameplay and clickable flags before and after the activateTable trigger. The two flags are
 * separate: a table can be out of service and still take taps. The fixture's constructor registers
 * the hooks, which has to happen before findHook looks them up.
 */
#include "../shift/SmallRoom.h"

#include "game/customers/CustomerGroup.h"
#include "game/objects/Table.h"
#include "game/shifts/ElmsbyDays.h"

namespace crumb {
namespace {

/// The small room with the regulars' table for four of the pizza house beside its own.
struct ElmsbyDaysTest : testing::SmallRoom {
    ElmsbyDaysTest() { registerElmsbyDayHooks(engine.env()); }
    void buildDay(const char* day, std::initializer_list<const char*> operations) {
        auto chair = [](int x) { return Record::make({{"x", x}, {"y", 200}, {"direction", "down"}}); };
        auto chairs = Record::list({chair(180), chair(220), chair(260), chair(300)});
        objects.push_back(Record{{"class", "Table"},
                                 {"name", "table4-4"},
                                 {"x", 220},
                                 {"y", 150},
                                 {"width", 160},
                                 {"height", 50},
                                 {"chairs", chairs}});
        // The level knows an operation by its bare name, while the registry keeps it under the
        // day: "shift4_5" and "handleTrigger" are looked up as "shift4_5.handleTrigger" and stored
        // as "handleTrigger".
        Record extra;
        for (const char* operation : operations)
            extra.set(operation, engine.env().findHook(std::string(day) + "." + operation));
        build(extra);
    }
};

TEST_F(ElmsbyDaysTest, MirethsTableServesNobodyUntilTheSistersHaveTalkedAndOtherTriggersStillReachTheLevel) {
    buildDay("shift4_5", {"onLevelInitialized", "handleTrigger"});
    auto* table = object<Table>("table4-4");
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->usedInGameplay) << "out of service from the level's start";
    EXPECT_TRUE(table->clickable) << "its taps go to Mireth while the event runs";

    spawn(Record{{"place", "table"}, {"size", 2}, {"moodDropEnabled", false}});
    ASSERT_NE(group(1), nullptr) << "a spawn still reaches the level's own handling";

    level->fireTrigger("activateTable", nullptr);
    EXPECT_TRUE(table->usedInGameplay);
}

TEST_F(ElmsbyDaysTest, TheReservedAndThePartyTablesStayOutOfServiceAndUntappedAllDay) {
    struct Case {
        const char* day;
        std::string name;
    };
    for (const auto& [day, name] :
         {Case{"shift4_7", "table6-2"}, Case{"shift4_9", "table6"}, Case{"shift4_10", "table1-4"}}) {
        // Each pass starts from an empty list, so the table pushed for one day is not carried into
        // the room of the next.
        objects.clear();
        objects.push_back(
            Record{{"class", "Table"},
                   {"name", name},
                   {"x", 700},
                   {"y", 150},
                   {"width", 80},
                   {"height", 50},
                   {"chairs", Record::list({Record::make({{"x", 700}, {"y", 200}, {"direction", "down"}})})}});
        // These days get just their onLevelInitialized hook. The trigger fired below therefore
        // meets no handleTrigger of a day, and the table has to stay as the start of the level
        // left it.
        build(Record{{"onLevelInitialized", engine.env().findHook(std::string(day) + ".onLevelInitialized")}});
        auto* table = object<Table>(name.c_str());
        ASSERT_NE(table, nullptr) << day;
        EXPECT_FALSE(table->usedInGameplay) << day;
        EXPECT_FALSE(table->clickable) << day;
        level->fireTrigger("activateTable", nullptr);
        EXPECT_FALSE(table->usedInGameplay) << day << ": only the fifth day puts a table back";
    }
}

} // namespace
} // namespace crumb
