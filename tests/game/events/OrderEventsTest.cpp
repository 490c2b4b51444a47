/*
 * Checks two events that are fed from the tray: a party that calls out orders, and treats handed
 * to guests along with their food. The party tests fill the tray with milk, tap the blanket and
 * follow the wanted list, the orders left and the score. The treat tests bring a guest to the
 * counter through serve, so that an ordinary delivery is what triggers the treat. Both fixtures
 * write the test's settings over their defaults before building, and both read results from the
 * tray, whose content carries over from step to step.
 */
#include "EventRoom.h"

#include "game/customers/Customer.h"
#include "game/events/OrderEvents.h"
#include "game/objects/IngredientButton.h"

namespace crumb {
namespace {

using testing::EventRoom;
using testing::orderOf;

struct OrderEventsTest : EventRoom {
    ShoutAndMakeEvent& party() { return dynamic_cast<ShoutAndMakeEvent&>(event()); }
    // By default an order is two milks, the first order comes at once and the next after 8000, and
    // a delivered product scores 40. The party itself and the number of orders come from the test.
    void picnic(Record settings) {
        objects = {thing("Object", "blanket", 200, {{"workDuration", 300}})};
        Record desc{{"class", "ShoutAndMakeEvent"}, {"productPool", Record::list({"#milk"})},
                    {"numProductsPerOrder", 2},     {"timeUntilFirstOrder", 0},
                    {"timeUntilNextOrder", 8000},   {"scoreOneDone", 40}};
        for (const auto& [k, v] : settings)
            desc.set(k, v);
        buildWith(desc);
        startEvent();
    }
    void fetchMilk(int count) {
        for (int i = 0; i < count; ++i)
            click("milk");
        // Waits for the exact tray size, so the tray has to be empty before the call: milk left
        // from earlier would make the count wrong.
        ASSERT_TRUE(runUntil([&] { return int(level->tray().items().size()) == count; }, 10000));
    }
};

TEST_F(OrderEventsTest, APartyCallsItsOrdersAndIsServedFromTheTray) {
    picnic({{"numOrders", 2}, {"items", Record::list({Record::make({{"obj", "blanket"}, {"timeUntilEnd", 120000}})})}});
    run(20);
    EXPECT_EQ(party().party(0).wanted.size(), 2u) << "the first order comes at once";
    EXPECT_EQ(party().party(0).ordersLeft, 1);
    fetchMilk(1);
    click("blanket");
    ASSERT_TRUE(runUntil([&] { return level->tray().empty(); }, 10000));
    EXPECT_EQ(level->score, 40) << "one of two delivered";
    // One of two milks was delivered, so one is still wanted; the new order adds two and makes
    // three. The open order is extended, not replaced.
    ASSERT_TRUE(runUntil([&] { return party().party(0).wanted.size() == 3; }, 9000)) << "the next order adds up";
    EXPECT_EQ(party().party(0).ordersLeft, 0);
    fetchMilk(3);
    click("blanket");
    ASSERT_TRUE(runUntil([&] { return event().completed; }, 10000));
    // Four milks in two orders at 40 each make 160, the 40 from the first delivery included.
    EXPECT_EQ(level->score, 160);
    EXPECT_TRUE(event().won);
}

TEST_F(OrderEventsTest, APartyThatWaitsTooLongLosesTheEvent) {
    picnic({{"numOrders", 5}, {"items", Record::list({Record::make({{"obj", "blanket"}, {"timeUntilEnd", 10000}})})}});
    ASSERT_TRUE(runUntil([&] { return item(1).blink != nullptr; }, 10000));
    // Of 10000 about 1600 is left when the blinking starts; the extra 20 covers the step in which
    // it is noticed. That also explains the limit of 3000 for the party to run out next.
    EXPECT_LT(party().party(0).duration, 0.16 * 10000 + 20) << "it blinks once it is low";
    ASSERT_TRUE(runUntil([&] { return event().completed; }, 3000));
    EXPECT_FALSE(event().won);
    EXPECT_EQ(party().numObjectsOutOfTime, 1);
    EXPECT_FALSE(party().party(0).hasOrder) << "its order is gone with it";
}

struct TreatTest : EventRoom {
    void treats(Record settings) {
        objects = {Record{{"class", "IngredientButton"},
                          {"name", "cookies"},
                          {"ingredientName", "#treat-cookie"},
                          {"x", 380},
                          {"y", 600},
                          {"width", 48},
                          {"height", 48},
                          {"usesStock", true},
                          {"stock", 3},
                          {"maxStock", 5},
                          {"workDuration", 300}}};
        Record desc{{"class", "SpecialTreatEvent"}};
        for (const auto& [k, v] : settings)
            desc.set(k, v);
        buildWith(desc, Record{{"extraProducts", Record::list({"#bread#cheese", "#milk", "#treat-cookie"})}});
        startEvent();
    }
    /// A counter guest who wants milk, served with what the tray holds.
    CustomerGroup* serve(int n, int treatsOnTray) {
        spawn(Record{{"place", "counter"}, {"order", orderOf({"#milk"})}});
        CustomerGroup* g = group(n);
        EXPECT_TRUE(runUntil([&] { return g->state() == GroupState::Ordering; }, 30000));
        // Treats are collected before the milk, and the tray must hold all of them plus one milk
        // before the guest is tapped. Tapping sooner could deliver the milk without a treat at
        // hand.
        for (int i = 0; i < treatsOnTray; ++i)
            click("cookies");
        click("milk");
        EXPECT_TRUE(runUntil([&] { return int(level->tray().items().size()) == treatsOnTray + 1; }, 10000));
        g->main()->call(Hook<bool()>{"onClick"});
        EXPECT_TRUE(runUntil([&] { return g->state() != GroupState::Ordering; }, 10000));
        return g;
    }
};

TEST_F(TreatTest, EachGroupTakesOneTreatAndTheLastOneWinsOnce) {
    treats({{"numTreats", 1}});
    // Two treats and a milk are on the tray. The guest takes the milk and one treat, which leaves
    // a single item.
    CustomerGroup* first = serve(1, 2);
    EXPECT_TRUE(first->main()->get("hasSpecialTreat").truthy());
    EXPECT_EQ(event().itemsDone, 1);
    EXPECT_TRUE(event().won);
    EXPECT_EQ(level->tray().items().size(), 1u) << "one treat a group";
    // Another delivery after the win: the treat left on the tray stays there.
    spawn(Record{{"place", "table"}, {"size", 2}, {"order", orderOf({"#milk"})}});
    ASSERT_TRUE(runUntil([&] { return group(2)->state() == GroupState::Ordering; }, 30000));
    // The delivery is announced by hand, without serving the group, so the tray could change here
    // only through the event's own handler.
    event().callOperation("onDeliver", std::array<Value, 2>{Value(), group(2)->shared_from_this()});
    EXPECT_EQ(event().itemsDone, 1) << "treats count only while the event runs";
    EXPECT_EQ(level->tray().items().size(), 1u);
}

TEST_F(TreatTest, ATreatThrownOffTheTrayGoesBackToItsSource) {
    treats({});
    EXPECT_FALSE(event().bar().showValue || event().bar().showTarget);
    auto* cookies = object<IngredientButton>("cookies");
    click("cookies");
    ASSERT_TRUE(runUntil([&] { return !level->tray().empty(); }, 10000));
    // Read after the cookie was picked up, so the later comparison measures just what the throw
    // gives back, which is the button's worth.
    const int stock = cookies->stock;
    level->throwAwayFromTray(0);
    EXPECT_TRUE(level->tray().empty());
    EXPECT_EQ(cookies->stock, stock + cookies->worth);
}

} // namespace
} // namespace crumb
