/*
 * Works a dispenser that gives a different ingredient after each finished work and starts over at
 * the end of its list. The fixture builds one from numbered entries, and each call of its work
 * helper clicks and waits until the work is done, so the entry has moved on before the next check.
 */
#include "../shift/SmallRoom.h"

#include "game/objects/Dispenser.h"

namespace crumb {
namespace {

struct DispenserTest : testing::SmallRoom {
    void buildDispenser(Record entries) {
        Record desc{{"class", "Dispenser"},
                    {"name", "hatch"},
                    {"baseAnimation", "BUTTON#honey"},
                    {"x", 150},
                    {"y", 560},
                    {"width", 48},
                    {"height", 48},
                    {"workDuration", 100}};
        for (const auto& [k, v] : entries)
            desc.set(k, v);
        objects = {desc};
        // Milk and jam count as products on their own here, so the tray can take them side by
        // side.
        build(Record{{"extraProducts", Record::list({"#bread#cheese", "#milk", "#jam"})}});
        hatch = object<Dispenser>("hatch");
    }
    void work() {
        click("hatch");
        ASSERT_TRUE(runUntil([&] { return hatch->pendingWork == 0; }));
    }

    Dispenser* hatch = nullptr;
};

TEST_F(DispenserTest, ItHandsOutItsEntriesInTurnOnePerCommit) {
    // Entry 2 is missing, entry 3 is an art name, entry 4 an empty text.
    buildDispenser(Record{{"ing1", "#milk"}, {"ing3", "PRODUCT#jam_DECAY"}, {"ing4", ""}});
    EXPECT_EQ(hatch->listPossibleIngredients(), (std::vector<std::string>{"#milk", "#jam"}));
    EXPECT_EQ(hatch->ingredientName, "#milk");
    work();
    EXPECT_EQ(hatch->ingredientName, "#jam");
    // Two entries and three works: milk, jam, then milk again.
    work();
    work();
    EXPECT_EQ(trayProducts(), (std::vector<std::string>{"#milk", "#jam", "#milk"}));
    EXPECT_EQ(hatch->baseAnimation(), "BUTTON#honey") << "the picture stays";
}

TEST_F(DispenserTest, TheTrayIconsRunFromTheNextEntryRoundTheCycle) {
    buildDispenser(Record{{"ing1", "#milk"}, {"ing2", "#bread"}, {"ing3", "#cheese"}});
    work();
    // Starts the icon sequence at the current entry, so it has to come before the icons are read.
    // One work has used up the milk, so the icons begin with bread, and the fourth wraps round to
    // bread again.
    hatch->prepareGetIngredientForTrayLoop();
    std::vector<std::string> icons;
    for (int i = 0; i < 4; ++i)
        icons.push_back(hatch->getIngredientNameForTrayIcon());
    EXPECT_EQ(icons, (std::vector<std::string>{"#bread", "#cheese", "#milk", "#bread"}));
}

TEST_F(DispenserTest, WithoutEntriesItGivesNothing) {
    // The picture is named BUTTON#honey, from which an ingredient could be read; a dispenser must
    // take its ingredients from the entries alone.
    buildDispenser({});
    EXPECT_EQ(hatch->ingredientName, "") << "not the ingredient of its picture";
    work();
    EXPECT_TRUE(level->tray().empty());
}

} // namespace
} // namespace crumb
