/*
 * Checks the pizza house's bonus for pictures on the wall, which its onCustomerPay hook pays to
 * each group at the register. The amount comes from a field of the upgrade's sprite, and the
 * groups' payments are spread over time while the floaters appear together.
 */
#include "game/shifts/Rest4Defaults.h"
#include "BonusRoom.h"

namespace crumb {
namespace {

/// The small room with the pizza house's bonus hook on its level, as its defaults put it there.
struct Rest4DefaultsTest : testing::BonusRoom {
    Rest4DefaultsTest() {
        registerRest4DefaultsHooks(engine.env());
        engine.env().setGlobal("texts", Record::make({{"R4_WALLDECORATION_BONUS", "Pictures +"}}));
    }
    void buildWith(std::initializer_list<Record> sprites) {
        BonusRoom::buildWith({{"onCustomerPay", "rest4_defaults.onCustomerPay"}}, sprites);
    }
};

TEST_F(Rest4DefaultsTest, ThePicturesOnTheWallPayEachGroupAtTheRegisterItsOwnDelayLater) {
    buildWith({sprite("wall_decorations_upgrade", "extraWalldecorationsBonus", 10)});
    queueToPay(3);
    click("register");
    ASSERT_TRUE(runUntil([&] { return object("register")->pendingWork == 0; }));
    // After 100 ms one payment of 10 has been counted; another 600 ms take in those at 300 and 600
    // ms, which makes 30.
    run(100);
    EXPECT_EQ(level->score, 10) << "the first spot's bonus at once, the others 300 and 600 ms later";
    EXPECT_EQ(floaters(), (std::vector<std::string>{"Pictures +10", "Pictures +10", "Pictures +10"}));
    run(600);
    EXPECT_EQ(level->score, 30);
}

TEST_F(Rest4DefaultsTest, WithoutThePicturesNoBonus) {
    // This sprite has the same field and amount under another name, so the bonus must depend on
    // the sprite's name and not on finding the field somewhere in the room.
    buildWith({sprite("bench_upgrade", "extraWalldecorationsBonus", 10)});
    queueToPay(2);
    checkOut();
    EXPECT_EQ(level->score, 0);
    EXPECT_TRUE(floaters().empty());
}

} // namespace
} // namespace crumb
