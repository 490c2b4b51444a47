/*
 * Restocks jars from a shelf, by hand and through the heroine's work, and lets an operator tap the
 * shelf in her place. The shelf turns the time worked into levels and gives each to the jar with
 * the least stock. A jar's real stock rises at once, while the stock it shows follows when the
 * level has landed, so the two are checked separately. The operator tests reuse the same shelf and
 * wrap its click handler to note when taps arrive.
 */
#include "../shift/SmallRoom.h"

#include "game/objects/Operator.h"
#include "game/objects/Shelf.h"
#include "game/tasks/Task.h"

namespace crumb {
namespace {

using Stocks = std::pair<int, int>;

/// A pantry shelf that restocks two jars of up to three, one level every 100 ms of work.
struct ShelfTest : testing::SmallRoom {
    ShelfTest() {
        // The jars are pictures of four frames, one for each count, so that they show their stock.
        auto jar = Record::make({{"class", "Image"}, {"file", "jar.svg"}, {"columns", 4}});
        // Set in the constructor, because the jars refer to JAR:room as soon as the room is built.
        engine.env().setGlobal("resourceList", Record::make({{"room", Record::make({{"JAR", jar}})}}));
    }
    void buildShelf(Record shelfKeys = {}) {
        Record desc{{"class", "Shelf"}, {"name", "pantry"}, {"item1", "jar_a"}, {"item2", "jar_b"},   {"x", 100},
                    {"y", 560},         {"width", 60},      {"height", 60},     {"workDuration", 100}};
        for (const auto& [k, v] : shelfKeys)
            desc.set(k, v);
        // The shelf goes in front of the other objects and the jars behind them, so it comes
        // before the very jars it names.
        objects.insert(objects.begin(), desc);
        // Jar a starts with 0 and jar b with 1 of 3, so 3 + 2 = 5 levels are missing.
        for (const auto& [jar, stock] : {std::pair{"jar_a", 0}, std::pair{"jar_b", 1}})
            objects.push_back(Record{{"class", "IngredientButton"},
                                     {"name", jar},
                                     {"ingredientName", "#milk"},
                                     {"baseAnimation", "JAR:room"},
                                     {"usesStock", true},
                                     {"stock", stock},
                                     {"maxStock", 3},
                                     {"x", 400},
                                     {"y", 560},
                                     {"width", 40},
                                     {"height", 40}});
        build();
        shelf = object<Shelf>("pantry");
        a = object<IngredientButton>("jar_a");
        b = object<IngredientButton>("jar_b");
    }
    Stocks stocks() const { return {a->stock, b->stock}; }
    /// Restocks level by level and notes the stocks after each.
    std::vector<Stocks> restockLevelByLevel() {
        // Takes the place of a running work by setting the two values that incRestockLevel()
        // counts with; no heroine is involved.
        shelf->levelDuration = 100;
        shelf->currentLevel = 1;
        std::vector<Stocks> seen;
        // The time passed in is the total so far, not a step. The loop goes on to 1000 ms although
        // five levels are done at 500, so restocking beyond full jars would show up as extra
        // entries.
        for (Millis t = 100; t <= 1000; t += 100) {
            shelf->incRestockLevel(t);
            if (seen.empty() || seen.back() != stocks())
                seen.push_back(stocks());
        }
        return seen;
    }

    Shelf* shelf = nullptr;
    IngredientButton* a = nullptr;
    IngredientButton* b = nullptr;
};

TEST_F(ShelfTest, EachLevelGoesToTheLeastStockedJarTheFirstOfEquals) {
    buildShelf();
    EXPECT_EQ(shelf->getLevelsToRestock(), 5);
    EXPECT_TRUE(shelf->hasWorkTodo());
    EXPECT_TRUE(shelf->isStockEmpty());
    // From 0, 1 the first level goes to a; at 1, 1 the tie goes to a again; at 2, 1 it is b's
    // turn; at 2, 2 a's; and at 3, 2 b gets the last.
    EXPECT_EQ(restockLevelByLevel(), (std::vector<Stocks>{{1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}}));
    EXPECT_FALSE(shelf->hasWorkTodo());
}

TEST_F(ShelfTest, OnlyWhenEmptyCountsTheEmptyJarsButStillFeedsTheLeastStocked) {
    buildShelf(Record{{"onlyWhenEmpty", true}});
    // Only jar a is empty, and its three missing levels are all that count; the two missing from
    // jar b are left out.
    EXPECT_EQ(shelf->getLevelsToRestock(), 3);
    shelf->levelDuration = 100;
    shelf->currentLevel = 1;
    // One call with 300 ms catches up on three levels: 0, 1 becomes 1, 1, then 2, 1, then 2, 2.
    // Jar b gets one although it was not counted.
    shelf->incRestockLevel(300);
    EXPECT_EQ(stocks(), (Stocks{2, 2}));
    EXPECT_EQ(shelf->getLevelsToRestock(), 0) << "no jar is empty now";
}

TEST_F(ShelfTest, AWorkLastsALevelForEachMissingOneAndTheJarsShowTheirsWhenTheyLand) {
    buildShelf();
    EXPECT_EQ(shelf->getIngredientNameForLogic(), "") << "the shelf puts nothing on the tray";
    click("pantry");
    ASSERT_TRUE(runUntil([&] { return shelf->runningWork() != nullptr; }));
    // Five missing levels at 100 ms each.
    EXPECT_EQ(shelf->runningWork()->timer.duration, 500);
    EXPECT_EQ(b->frame, 1) << "a jar shows its count";
    ASSERT_TRUE(runUntil([&] { return a->stock == 1; }));
    EXPECT_EQ(a->displayStock(), 0) << "the level is still in the air";
    // The level takes 420 ms to land, so after 400 ms neither the shown count nor the picture may
    // have changed; 48 ms more are enough.
    run(400);
    EXPECT_EQ(a->displayStock(), 0);
    EXPECT_EQ(a->frame, 0);
    run(48);
    EXPECT_GE(a->displayStock(), 1) << "it lands after 420 ms";
    EXPECT_EQ(a->frame, a->displayStock());
    ASSERT_TRUE(runUntil([&] { return shelf->pendingWork == 0; }));
    EXPECT_EQ(stocks(), (Stocks{3, 3}));
    EXPECT_TRUE(level->tray().empty());
    // The work ends before its last levels have landed, so the shown stocks need this time to
    // catch up.
    run(500);
    EXPECT_EQ(a->displayStock(), 3);
    EXPECT_EQ(b->displayStock(), 3);
    EXPECT_EQ(a->frame, 3) << "and keeps it";

    // Nothing missing: the next work does not start.
    click("pantry");
    ASSERT_TRUE(runUntil([&] { return shelf->pendingWork == 0; }));
    EXPECT_TRUE(engine.errors().empty()) << engine.errors().front();
}

TEST_F(ShelfTest, ATapElsewhereBreaksTheRestockingOff) {
    buildShelf();
    click("pantry");
    // At 250 ms the levels due at 100 and 200 ms are done and the third is not, so both have gone
    // to jar a.
    ASSERT_TRUE(runUntil([&] { return shelf->runningWork() && shelf->runningWork()->timer.time >= 250; }));
    click("bread");
    ASSERT_TRUE(runUntil([&] { return shelf->pendingWork == 0; }));
    EXPECT_EQ(stocks(), (Stocks{2, 1})) << "two levels had landed";
    EXPECT_EQ(shelf->getLevelsToRestock(), 3) << "the rest waits for the next work";
    // Lets the work on the bread finish, so that the heroine is free for the second half of the
    // test.
    ASSERT_TRUE(runUntil([&] { return !level->tray().empty(); }));

    // Without the break the shelf finishes what it began.
    shelf->allowBreak = false;
    click("pantry");
    ASSERT_TRUE(runUntil([&] { return shelf->runningWork() != nullptr; }));
    // The same kind of tap as before, but now it has to wait until all three remaining levels are
    // in.
    click("milk");
    ASSERT_TRUE(runUntil([&] { return shelf->pendingWork == 0; }));
    EXPECT_EQ(stocks(), (Stocks{3, 3}));
}

TEST_F(ShelfTest, AnItemThatKeepsNoStockIsReported) {
    buildShelf(Record{{"item3", "bread"}, {"item4", "no_such_thing"}});
    // Neither extra item is kept: the bread exists but has no stock, which is worth an error,
    // while an unknown name is not.
    EXPECT_EQ(shelf->items.size(), 2u);
    ASSERT_EQ(engine.errors().size(), 1u) << "a missing name is skipped silently";
    EXPECT_NE(engine.errors().front().find("bread"), std::string::npos);
}

/// The shelf with an operator of its own.
struct OperatorTest : ShelfTest {
    // Given keys replace the defaults, the appliance included. The operator joins the list before
    // buildShelf() builds the room, so it can be looked up only afterwards.
    void buildOperator(Record keys) {
        Record desc{{"class", "Operator"}, {"name", "pantry_help"}, {"appliance", "pantry"}};
        for (const auto& [k, v] : keys)
            desc.set(k, v);
        objects.push_back(desc);
        buildShelf();
        helper = object<Operator>("pantry_help");
        // Counts the taps the shelf gets, and lets them work as usual.
        shelf->set("onClick", Function::make("counted", [this](Object* self, Args) {
                       // The qualified call runs the shelf's built-in handler directly, so
                       // wrapping it changes nothing but the record of the taps.
                       clickTimes.push_back(now);
                       return Value(static_cast<Shelf*>(self)->Shelf::onClick());
                   }));
    }
    // Advances now by one frame each time the condition is checked. A plain run() leaves now where
    // it is, so the noted times can be compared only within stretches that are run through here.
    bool runCounting(const std::function<bool()>& done, Millis most = 120000) {
        return runUntil(
            [&] {
                now += 16;
                return done();
            },
            most);
    }

    Operator* helper = nullptr;
    std::vector<Millis> clickTimes;
    Millis now = 0;
};

TEST_F(OperatorTest, ByItselfItTapsOnceWhileTheWorkIsPendingAndWaitsAfterEachTap) {
    buildOperator({});
    ASSERT_TRUE(runCounting([&] { return shelf->pendingWork > 0; }));
    ASSERT_TRUE(runCounting([&] { return shelf->pendingWork == 0; }));
    EXPECT_EQ(clickTimes.size(), 1u) << "not again while its work is pending";
    EXPECT_EQ(stocks(), (Stocks{3, 3}));
    run(500);
    EXPECT_EQ(clickTimes.size(), 1u) << "nothing to do";

    // Jars that empty at once are restocked again, but never sooner than 200 ms after the last tap.
    ASSERT_TRUE(runCounting(
        [&] {
            // Takes one level away whenever both jars are full, so the shelf keeps having work and
            // the operator keeps tapping.
            if (a->stock == 3 && b->stock == 3)
                a->incStock(-1);
            return clickTimes.size() >= 4;
        },
        10000));
    // Starts at the third tap: the gap before the second contains the run(500) above, during which
    // now stood still.
    for (std::size_t i = 2; i < clickTimes.size(); ++i)
        EXPECT_GE(clickTimes[i] - clickTimes[i - 1], 200) << i;
}

TEST_F(OperatorTest, WhenStockEmptyItWaitsForAnEmptyJar) {
    buildOperator(Record{{"whenStockEmpty", true}});
    // The result of the wait is left to the next check, which says what was expected.
    runCounting([&] { return shelf->pendingWork == 0 && clickTimes.size() == 1; }, 5000);
    ASSERT_EQ(clickTimes.size(), 1u) << "jar a is empty";
    // Three levels are missing, which would be work for an ordinary operator, but no jar is at
    // zero.
    a->stock = 2;
    b->stock = 1;
    run(1000);
    EXPECT_EQ(clickTimes.size(), 1u) << "low, but not empty";
}

TEST_F(OperatorTest, WithASpriteItWorksOnlyOnTapsOfTheSprite) {
    objects.push_back(
        Record{{"class", "SpriteExt"}, {"name", "pantry_boy"}, {"x", 150}, {"y", 450}, {"width", 40}, {"height", 60}});
    buildOperator(Record{{"operator", "pantry_boy"}});
    auto* boy = object<SpriteExt>("pantry_boy");
    // Work is waiting all this time, yet an operator with a sprite must not tap by itself.
    run(500);
    EXPECT_TRUE(clickTimes.empty());
    EXPECT_TRUE(boy->clickable);
    EXPECT_TRUE(boy->call(Hook<bool()>{"onClick"}));
    EXPECT_EQ(clickTimes.size(), 1u);
    ASSERT_TRUE(runUntil([&] { return shelf->pendingWork == 0; }));
    // The sprite's handler still reports the tap as handled, but passes none on to the full shelf.
    EXPECT_TRUE(boy->call(Hook<bool()>{"onClick"})) << "handled with nothing to do";
    EXPECT_EQ(clickTimes.size(), 1u);

    // A story that uses the sprite takes it out of reach until it ends.
    level->tasks().newAnimation("story").root().add(
        Record{{"class", "Task"}, {"actor", boy->shared_from_this()}, {"duration", 500}});
    // A few frames let the animation start and take hold of its actor; the later wait outlasts its
    // 500 ms.
    run(48);
    EXPECT_FALSE(boy->clickable);
    run(1000);
    EXPECT_TRUE(boy->clickable);
}

TEST_F(OperatorTest, WithoutItsApplianceItHasNoWork) {
    // The shelf is still in the room and has work, but the operator refers to a name that does not
    // exist, so it must stay idle and report no error.
    buildOperator(Record{{"appliance", "no_such_shelf"}});
    EXPECT_FALSE(helper->hasWorkTodo());
    run(500);
    EXPECT_TRUE(clickTimes.empty());
    EXPECT_EQ(helper->pendingWork, 0);
    EXPECT_TRUE(engine.errors().empty()) << engine.errors().front();
}

} // namespace
} // namespace crumb
