/*
 * Checks that the orchard garden's onCustomerPay hook pays the scarecrow's bonus once for each
 * paying group, and nothing when his sprite is not in the room. The room is rebuilt for every
 * case, and both the final score and the list of floating texts are compared.
 */
#include "game/shifts/Rest2Defaults.h"
#include "BonusRoom.h"

namespace crumb {
namespace {

/// The small room with the orchard garden's bonus hook on its level, as its defaults put it there.
struct Rest2DefaultsTest : testing::BonusRoom {
    Rest2DefaultsTest() {
        registerRest2DefaultsHooks(engine.env());
        engine.env().setGlobal("texts", Record::make({{"R2_SCARECROW_BONUS", "Scarecrow +"}}));
    }
};

TEST_F(Rest2DefaultsTest, TheScarecrowPaysEveryGroupThatPaysAndNothingWithoutHim) {
    struct Case {
        bool scarecrow;
        std::size_t groups;
        std::int64_t score;
    };
    // Three groups at 15 each make 45. Without the sprite there is no amount to read, so two
    // groups leave the score at 0.
    for (const Case& c : {Case{true, 1, 15}, Case{true, 3, 45}, Case{false, 2, 0}}) {
        objects.clear();
        buildWith({{"onCustomerPay", "rest2_defaults.onCustomerPay"}},
                  c.scarecrow ? std::initializer_list<Record>{sprite("scarecrow_upgrade", "extraScarecrowBonus", 15)}
                              : std::initializer_list<Record>{});
        queueToPay(c.groups);
        checkOut();
        EXPECT_EQ(level->score, c.score) << c.groups << " groups" << (c.scarecrow ? " with" : " without")
                                         << " the scarecrow";
        // One floater is expected for each group, not one with the sum: three groups give
        // "Scarecrow +15" three times.
        EXPECT_EQ(floaters(), std::vector<std::string>(c.scarecrow ? c.groups : 0, "Scarecrow +15"));
    }
}

} // namespace
} // namespace crumb
