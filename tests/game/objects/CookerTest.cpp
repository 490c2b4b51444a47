/*
 * Follows an ingredient from its raw button through the pan to an output button, and from there to
 * the tray and a guest. A raw button's commit is reported to the pan, which cooks the product onto
 * the first inactive output or, when none is free, leaves the ingredient to go to the tray raw.
 * The objects find each other by name, so the whole kitchen is listed before the level is built.
 * One test calls the pan directly, while the others click and wait, so that the full chain of
 * tasks runs.
 */
#include "../shift/SmallRoom.h"

#include "game/customers/Customer.h"
#include "game/objects/Cooker.h"
#include "game/objects/IngredientButton.h"
#include "game/objects/StatusObject.h"

namespace crumb {
namespace {

using testing::orderOf;

/// The small room with a pan: eggs and ham go in, and it cooks onto two output buttons, which light a lamp.
struct CookerTest : testing::SmallRoom {
    void buildKitchen() {
        objects.push_back(Record{{"class", "Cooker"},
                                 {"name", "pan"},
                                 {"x", 200},
                                 {"y", 560},
                                 {"width", 80},
                                 {"height", 40},
                                 {"button1", "pan_out1"},
                                 {"button2", "pan_out2"},
                                 {"overlayObject", "pan_lamp"}});
        objects.push_back(Record{{"class", "StatusObject"}, {"name", "pan_lamp"}, {"inactiveVisible", false}});
        // The outputs get no ingredient here, since the pan gives them one as it cooks.
        // deactivateOnWorkFinish returns an output to Inactive once its product is collected, and
        // that is the state in which the pan counts it as free.
        for (const char* out : {"pan_out1", "pan_out2"})
            objects.push_back(Record{{"class", "IngredientButton"},
                                     {"name", out},
                                     {"x", 200},
                                     {"y", 480},
                                     {"width", 48},
                                     {"height", 48},
                                     {"deactivateOnWorkFinish", true},
                                     {"prepareDuration", 1000},
                                     {"statusObject1", "pan"},
                                     {"workDuration", 300}});
        // notifyObjectId sends the button's commit to the pan first. With a stock of 5, a test can
        // tell whether a work used up an ingredient or was refused.
        for (const char* raw : {"egg", "ham"})
            objects.push_back(Record{{"class", "IngredientButton"},
                                     {"name", raw},
                                     {"ingredientName", std::string("#") + raw},
                                     {"notifyObjectId", "pan"},
                                     {"usesStock", true},
                                     {"stock", 5},
                                     {"x", 120},
                                     {"y", 600},
                                     {"width", 48},
                                     {"height", 48},
                                     {"workDuration", 500}});
        // The list has "#bread#ham.ready" but no "#bread#ham", and the test with busy outputs
        // needs that difference: cooked ham could finish the bread, raw ham cannot.
        build(Record{{"extraProducts",
                      Record::list({"#bread#cheese", "#milk", "#egg.ready", "#bread#ham.ready", "#pie#melon.ready"})}});
        pan = dynamic_cast<Cooker*>(level->getSpriteExt("pan"));
        out1 = button("pan_out1");
        out2 = button("pan_out2");
        egg = button("egg");
    }
    IngredientButton* button(const char* name) const {
        // Gives null when the object is missing or of another class.
        return dynamic_cast<IngredientButton*>(level->getSpriteExt(name));
    }
    std::vector<std::string> trayProducts() const {
        std::vector<std::string> out;
        for (const auto& item : level->tray().items())
            out.push_back(item.product);
        return out;
    }

    Cooker* pan = nullptr;
    IngredientButton* out1 = nullptr;
    IngredientButton* out2 = nullptr;
    IngredientButton* egg = nullptr;
};

TEST_F(CookerTest, TheCookedProductFliesToTheFirstFreeOutputWhichStartsPreparing) {
    buildKitchen();
    ASSERT_NE(pan, nullptr);
    EXPECT_EQ(out1->state(), ButtonState::Inactive) << "outputs start free";
    EXPECT_EQ(pan->getAvailableButton(), out1);
    // Taken before the commit, because the flight gives the button another parent and position
    // until it lands.
    const Point home{out1->x, out1->y};

    // Stands in for the egg button's commit, with the product to cook and the point where its
    // flight starts. True means that the pan took the product. The egg is only the source whose
    // stock goes down, so the product need not be an egg.
    EXPECT_EQ(pan->notify_onCommit(*egg, "#pie#melon", 500, 300), true);
    EXPECT_EQ(out1->ingredientName, "#pie#melon.ready");
    EXPECT_EQ(out1->baseAnimation(), "BUTTON#pie#melon.ready");
    EXPECT_EQ(out1->state(), ButtonState::Prepare);
    EXPECT_EQ(egg->stock, 4) << "the source takes its stock as in its own commit";
    EXPECT_EQ(out1->parent(), &level->topLayer()) << "the product flies over the room";
    // While it flies, the output has coordinates of another layer, so its centre is compared in
    // world coordinates. The tolerance allows for rounding in the conversion.
    const Point start = out1->toWorld({out1->width / 2, out1->height / 2});
    EXPECT_NEAR(start.x, 500, 0.01);
    EXPECT_NEAR(start.y, 300, 0.01);

    EXPECT_EQ(pan->getAvailableButton(), out2) << "the first one is busy";
    // The first output is still preparing, so this product goes to the second, after which no
    // output is left.
    EXPECT_EQ(pan->notify_onCommit(*egg, "#egg", 500, 300), true);
    EXPECT_EQ(out2->ingredientName, "#egg.ready");
    EXPECT_EQ(pan->getAvailableButton(), nullptr);

    run(500);
    EXPECT_EQ(out1->parent(), &level->gameLayer()) << "and lands at home";
    EXPECT_EQ(out1->x, home.x);
    EXPECT_EQ(out1->y, home.y);
}

TEST_F(CookerTest, WithEveryOutputBusyTheIngredientGoesOntoTheTrayRawOrNotAtAll) {
    buildKitchen();
    // Available means a finished product waits to be collected, so neither output is free to the
    // pan.
    out1->setState(ButtonState::Available);
    out2->setState(ButtonState::Available);
    click("bread");
    ASSERT_TRUE(runUntil([&] { return trayProducts() == std::vector<std::string>{"#bread"}; }));

    // Ham cooked would finish the bread, but raw it is nothing the level knows: the work is refused.
    click("ham");
    // A refused work leaves the tray as it was, so the end of the work is the only thing to wait
    // for.
    ASSERT_TRUE(runUntil([&] { return button("ham")->pendingWork == 0; }));
    EXPECT_EQ(trayProducts(), std::vector<std::string>{"#bread"});
    EXPECT_EQ(button("ham")->stock, 5);

    // A raw egg begins something of the level: what was being put together goes, and the egg lands raw.
    click("egg");
    ASSERT_TRUE(runUntil([&] { return egg->pendingWork == 0; }));
    EXPECT_EQ(trayProducts(), std::vector<std::string>{"#egg"});
    EXPECT_EQ(out1->ingredientName, "") << "nothing was cooked";
}

TEST_F(CookerTest, AnEggGoesThroughThePanToAGuest) {
    buildKitchen();
    auto* lamp = dynamic_cast<StatusObject*>(level->getSpriteExt("pan_lamp"));
    EXPECT_FALSE(lamp->visible);
    spawn(Record{{"place", "counter"}, {"order", orderOf({"#egg.ready"})}});
    CustomerGroup* g = group();
    ASSERT_TRUE(runUntil([&] { return g->state() == GroupState::Ordering; }));

    click("egg");
    // The egg's own work of 500 ms comes first; the output then prepares for 1000 ms before it can
    // be clicked.
    ASSERT_TRUE(runUntil([&] { return out1->state() == ButtonState::Prepare; }));
    EXPECT_TRUE(level->tray().empty()) << "the egg went into the pan";
    EXPECT_TRUE(lamp->visible) << "the pan tells its lamp first";
    ASSERT_TRUE(runUntil([&] { return out1->state() == ButtonState::Available; }));

    // Collecting is a separate work of the output button. Its end frees the output and, with
    // nothing left in the pan's outputs, puts out the lamp.
    click("pan_out1");
    ASSERT_TRUE(runUntil([&] { return !level->tray().empty(); }));
    EXPECT_EQ(trayProducts(), std::vector<std::string>{"#egg.ready"});
    EXPECT_TRUE(level->tray().items()[0].complete);
    EXPECT_EQ(out1->state(), ButtonState::Inactive) << "collected, the output is free again";
    EXPECT_FALSE(lamp->visible);

    // Calls the guest's click hook directly, so no screen position is needed. The group must have
    // reached Ordering and the tray must hold the cooked egg by now.
    g->main()->call(Hook<bool()>{"onClick"});
    ASSERT_TRUE(runUntil([&] { return g->state() == GroupState::Paying; }));
    click("register");
    ASSERT_TRUE(runUntil([&] { return g->paid(); }));
    EXPECT_TRUE(engine.errors().empty()) << engine.errors().front();
}

} // namespace
} // namespace crumb
