/*
 * Drives a plate whose stock rises by one for each finished work at the griddle, and checks which
 * product name that stock stands for. Each test calls buildPlate first, because it fills the
 * `plate` pointer, then taps the objects or sets the stock by hand. The product list given to the
 * room counts as much as the plate's own keys, since it bounds the pile when there is no maxStock.
 */
#include "../shift/SmallRoom.h"

#include "game/objects/Stack.h"

namespace crumb {
namespace {

/// A pancake plate that the griddle fills; the day has plates of one, two and three pancakes.
struct StackTest : testing::SmallRoom {
    void buildPlate(Record plateKeys = {}) {
        Record plateDesc{{"class", "Stack"},   {"name", "plate"}, {"ingredientName", "#pancake"},
                         {"usesStock", true},  {"stock", 0},      {"x", 150},
                         {"y", 560},           {"width", 48},     {"height", 48},
                         {"workDuration", 100}};
        // Applied after the defaults, so a test can add a key such as maxStock or replace one set
        // above.
        for (const auto& [k, v] : plateKeys)
            plateDesc.set(k, v);
        objects = {plateDesc, Record{{"class", "IngredientButton"},
                                     {"name", "griddle"},
                                     {"ingredientName", "#pancake"},
                                     {"notifyObjectId", "plate"},
                                     {"x", 250},
                                     {"y", 560},
                                     {"width", 48},
                                     {"height", 48},
                                     {"workDuration", 100}}};
        // The list stops at three pancakes, so a plate without maxStock is full at a stock of 3.
        build(Record{{"extraProducts", Record::list({"#pancake", "#pancake#pancake", "#pancake#pancake#pancake"})}});
        plate = object<Stack>("plate");
    }
    void work(const char* at) {
        auto* o = object(at);
        click(at);
        // A failed ASSERT leaves this helper but not the test that called it, so the test still
        // runs its own checks afterwards.
        ASSERT_TRUE(runUntil([&] { return o->pendingWork == 0; })) << at;
    }

    Stack* plate = nullptr;
};

TEST_F(StackTest, ThePileIsItsIngredientOnceForEachUnit) {
    buildPlate();
    // An empty plate still names one pancake: 0 and 1 give the same product, and from there the
    // name repeats once per unit.
    for (const auto& [units, product] : std::vector<std::pair<int, std::string>>{
             {0, "#pancake"}, {1, "#pancake"}, {2, "#pancake#pancake"}, {3, "#pancake#pancake#pancake"}}) {
        plate->stock = units;
        EXPECT_EQ(plate->getStackProduct(), product) << units;
        EXPECT_EQ(plate->getIngredientNameForLogic(), product);
        EXPECT_EQ(plate->getIngredientNameForTrayIcon(), product);
    }
}

TEST_F(StackTest, TakingThePlatePutsThePileOnTheTrayAndEmptiesIt) {
    buildPlate(Record{{"maxStock", 3}});
    work("griddle");
    work("griddle");
    EXPECT_EQ(plate->stock, 2);
    EXPECT_TRUE(level->tray().empty()) << "the pancakes went onto the plate";
    work("plate");
    // Two pancakes arrive as one tray item with a joined name, not as two items.
    EXPECT_EQ(trayProducts(), std::vector<std::string>{"#pancake#pancake"});
    EXPECT_EQ(plate->stock, 0);
    // The shown count is separate from the stock and gets 500 ms to catch up.
    run(500);
    EXPECT_EQ(plate->displayStock(), 0);
}

TEST_F(StackTest, AFullPlateRefusesAnotherPancakeAndCanStillBeTaken) {
    // Full by its limit, or, without one, because four pancakes are nothing the day makes.
    for (const Record& keys : {Record{{"maxStock", 3}}, Record{}}) {
        SCOPED_TRACE(keys.has(Key("maxStock")) ? "with a limit" : "without a limit");
        objects.clear();
        buildPlate(keys);
        for (int i = 0; i < 4; ++i)
            work("griddle");
        EXPECT_EQ(plate->stock, 3);
        EXPECT_TRUE(plate->isFull());
        EXPECT_TRUE(level->tray().empty());
        work("plate");
        EXPECT_EQ(trayProducts(), std::vector<std::string>{"#pancake#pancake#pancake"});
        EXPECT_EQ(plate->stock, 0);
        work("griddle");
        EXPECT_EQ(plate->stock, 1) << "an empty plate takes pancakes again";
    }
}

} // namespace
} // namespace crumb
