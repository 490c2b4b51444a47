/*
 * Checks the two farmyard bonuses, one paid when a group pays at the register and one when a big
 * egg is delivered. A test puts sprites in the room that carry the bonus amount as a field, lets
 * the hooks run through normal play, and then compares the level's score with the floating texts.
 * Floaters and score are checked apart because a floater can show before its amount is counted.
 */
#include "game/shifts/Rest1Defaults.h"
#include "BonusRoom.h"

namespace crumb {
namespace {

/// The small room with the farmyard's two bonus hooks on its level, as its defaults put them there.
struct Rest1DefaultsTest : testing::BonusRoom {
    Rest1DefaultsTest() {
        registerRest1DefaultsHooks(engine.env());
        // A floater's text is one of these entries followed by the amount, so "Flowers +" and 10
        // give "Flowers +10".
        engine.env().setGlobal(
            "texts", Record::make({{"R1_BIGEGG_BONUS", "Big egg +"}, {"R1_PORCHFLOWERS_BONUS", "Flowers +"}}));
    }
    void buildWith(std::initializer_list<Record> sprites) {
        BonusRoom::buildWith(
            {{"onDelivered", "rest1_defaults.onDelivered"}, {"onCustomerPay", "rest1_defaults.onCustomerPay"}},
            sprites);
    }
};

TEST_F(Rest1DefaultsTest, PorchFlowersPayEachGroupAtTheRegisterItsOwnDelayLater) {
    buildWith({sprite("flowers_porch_upgrade", "extraPorchBonus", 10)});
    queueToPay(3);
    click("register");
    ASSERT_TRUE(runUntil([&] { return object("register")->pendingWork == 0; }));
    // The 100 ms stop short of the second payment at 300 ms, so one bonus of 10 has been counted.
    // The 600 ms further down bring the time to at least 700 ms, past the third payment, and the
    // score to 30.
    run(100);
    EXPECT_EQ(level->score, 10) << "the first spot's bonus at once, the others 300 and 600 ms later";
    EXPECT_EQ(floaters(), (std::vector<std::string>{"Flowers +10", "Flowers +10", "Flowers +10"}))
        << "every floater shows at once";
    run(600);
    EXPECT_EQ(level->score, 30);
}

TEST_F(Rest1DefaultsTest, BigEggsPayWhileTheOstrichIsInTheYard) {
    struct Case {
        const char* product;
        bool ostrich;
        std::int64_t score;
    };
    // The topping makes no difference, but the egg does: "#egg.ready" is another product than
    // "#egg_big.ready". The last case has the right egg and no ostrich.
    for (const Case& c : {Case{"#egg_big.ready#mushroom", true, 25}, Case{"#egg_big.ready#salt_pepper", true, 25},
                          Case{"#egg.ready#mushroom", true, 0}, Case{"#egg_big.ready#mushroom", false, 0}}) {
        objects.clear();
        buildWith(c.ostrich ? std::initializer_list<Record>{sprite("ostrich", "bigEggBonus", 25)}
                            : std::initializer_list<Record>{});
        deliver(c.product);
        run(50);
        EXPECT_EQ(level->score, c.score) << c.product << (c.ostrich ? " with" : " without") << " the ostrich";
        EXPECT_EQ(floaters().size(), c.score > 0 ? 1u : 0u) << c.product;
    }
}

TEST_F(Rest1DefaultsTest, NoPorchFlowersNoBonus) {
    buildWith({});
    queueToPay(2);
    checkOut();
    EXPECT_EQ(level->score, 0);
    EXPECT_TRUE(floaters().empty());
}

} // namespace
} // namespace crumb
