/*
 * Builds ingredient sources in the small room and taps them as a player would, then runs the level
 * until their work has ended. What a finished work leaves behind is read from the source's state
 * and stock, the level's tray, or the stock of a collector that the source notifies. The fixture
 * only completes the descriptor and hands it to the room. A tap merely queues work, so the tests
 * wait for pendingWork to return to zero before they look at the outcome.
 */
#include "../shift/SmallRoom.h"

#include "game/objects/IngredientButton.h"

namespace crumb {
namespace {

using testing::SmallRoom;

// The ingredient starts at the first # and keeps it, so PRODUCT#pie#melon.ready loses only
// PRODUCT. A trailing _PREPARE or _DECAY goes too, while .ready stays because it belongs to the
// ingredient. Without a # the name comes back whole, even when it begins like a known prefix, as
// BUTTONS does.
TEST(IngredientNamesTest, AnArtNameGivesItsIngredient) {
    struct Case {
        const char* art;
        const char* ingredient;
    };
    for (const Case& c :
         {Case{"PRODUCT#pie#melon.ready", "#pie#melon.ready"}, Case{"ICON#egg_PREPARE", "#egg"},
          Case{"BUTTON#egg.ready_DECAY", "#egg.ready"}, Case{"WORK", "WORK"}, Case{"BUTTONS", "BUTTONS"}})
        EXPECT_EQ(IngredientButton::getIngredientNameFromResource(c.art), c.ingredient) << c.art;
}

struct IngredientButtonTest : SmallRoom {
    // Fills in the class only when the descriptor names none, so a test can pass another class
    // through the same helper.
    void buildWith(Record source) {
        build({}, [&](Node& room) {
            source.set("class", source.has(Key("class")) ? source.get(Key("class")) : Value("IngredientButton"));
            room.newChild(source);
        });
    }
    Character* hero() const { return level->hero(); }
};

TEST_F(IngredientButtonTest, ASingleFireSourceTakesOneWorkAtATimeAndGoesInactive) {
    buildWith(Record{{"name", "egg"},
                     {"ingredientName", "#milk"},
                     {"deactivateOnWorkFinish", true},
                     {"x", 200},
                     {"y", 600},
                     {"width", 40},
                     {"height", 40},
                     {"workDuration", 300}});
    auto* egg = object<IngredientButton>("egg");
    // No time passes between the two taps, so the second one finds the first work still pending.
    click("egg");
    click("egg");
    EXPECT_EQ(level->tasks().workCount(*hero()), 1u) << "the second tap queues nothing";
    EXPECT_EQ(egg->pendingWork, 1);
    ASSERT_TRUE(runUntil([&] { return egg->pendingWork == 0; }));
    EXPECT_EQ(egg->state(), ButtonState::Inactive);
    ASSERT_EQ(level->tray().items().size(), 1u);
    // The tray receives the ingredientName, not the name of the object: the source called egg
    // delivers #milk.
    EXPECT_EQ(level->tray().items()[0].product, "#milk");
}

TEST_F(IngredientButtonTest, AnEmptyStockRefusesTheWorkAndTheCountStillFalls) {
    buildWith(Record{{"name", "jug"},
                     {"ingredientName", "#milk"},
                     {"usesStock", true},
                     {"stock", 1},
                     {"maxStock", 3},
                     {"x", 200},
                     {"y", 600},
                     {"width", 40},
                     {"height", 40},
                     {"workDuration", 300}});
    auto* jug = object<IngredientButton>("jug");
    // Unlike a source that deactivates on finishing, this one may queue both taps. The first work
    // takes the stock from 1 to 0 and the second finds nothing left. Waiting for zero shows that a
    // refused work is counted down as well; otherwise the wait would run out.
    click("jug");
    click("jug");
    ASSERT_TRUE(runUntil([&] { return jug->pendingWork == 0; }));
    EXPECT_EQ(jug->stock, 0);
    EXPECT_EQ(level->tray().items().size(), 1u) << "the second work was refused: no stock";
}

TEST_F(IngredientButtonTest, ASourceOfACollectorFillsItsStockAndLeavesTheTrayAlone) {
    // Eggs are gathered to be fried: the raw egg is the beginning of a product.
    build(Record{{"extraProducts", Record::list({"#egg.ready"})}}, [](Node& room) {
        // The collector starts empty with room for one, and the eggs point at it through
        // notifyObjectId. With allowRestockOverload off, the second egg has nowhere to go.
        room.newChild(Record{{"class", "IngredientButton"},
                             {"name", "basket"},
                             {"ingredientName", "#egg"},
                             {"usesStock", true},
                             {"stock", 0},
                             {"maxStock", 1},
                             {"allowRestockOverload", false},
                             {"x", 100},
                             {"y", 300},
                             {"width", 40},
                             {"height", 40}});
        for (const char* laid : {"egg1", "egg2"})
            room.newChild(Record{{"class", "IngredientButton"},
                                 {"name", laid},
                                 {"ingredientName", "#egg"},
                                 {"notifyObjectId", "basket"},
                                 {"deactivateOnWorkFinish", true},
                                 {"worth", 1},
                                 {"x", 250},
                                 {"y", 300},
                                 {"width", 40},
                                 {"height", 40},
                                 {"workDuration", 200}});
    });
    auto* basket = object<IngredientButton>("basket");
    auto* first = object<IngredientButton>("egg1");
    EXPECT_EQ(first->getIngredientNameForTrayIcon(), "");
    click("egg1");
    // The stock that is shown can trail the real one, so the wait covers both the end of the work
    // and the displayed count.
    ASSERT_TRUE(runUntil([&] { return first->pendingWork == 0 && basket->displayStock() == 1; }));
    EXPECT_EQ(basket->stock, 1);
    EXPECT_EQ(first->state(), ButtonState::Inactive);
    EXPECT_TRUE(level->tray().empty());
    click("egg2");
    ASSERT_TRUE(runUntil([&] { return object<IngredientButton>("egg2")->pendingWork == 0; }));
    EXPECT_EQ(basket->stock, 1) << "a full collector that takes no overload refuses";
    // Although deactivateOnWorkFinish is set, the refused egg stays available, since its work did
    // not succeed.
    EXPECT_EQ(object<IngredientButton>("egg2")->state(), ButtonState::Available);
}

TEST_F(IngredientButtonTest, ASourcePreparesIsAvailableAndDecays) {
    buildWith(Record{{"name", "pie"},
                     {"ingredientName", "#milk"},
                     {"state", "prepare"},
                     {"prepareDuration", 1000},
                     {"decayDelay", 2000},
                     {"decayDuration", 500},
                     {"x", 200},
                     {"y", 600},
                     {"width", 40},
                     {"height", 40}});
    auto* pie = object<IngredientButton>("pie");
    // The checks lie on both sides of each change: 960 and 1040 ms around the end of preparing at
    // 1000, 3040 ms just after decay begins at about 3000, and 3560 ms just after it ends at about
    // 3500.
    run(960);
    EXPECT_EQ(pie->state(), ButtonState::Prepare);
    run(80);
    EXPECT_EQ(pie->state(), ButtonState::Available);
    run(2000);
    EXPECT_EQ(pie->state(), ButtonState::Decay);
    run(520);
    EXPECT_EQ(pie->state(), ButtonState::Inactive);
}

} // namespace
} // namespace crumb
