/*
 * Checks three cottage hooks: a bonus for vegetable soup, a bonus for special friends, and the
 * rule that friends come only when invited. Each depends on what was bought, which the fixture
 * answers through the level's hasUpgrade callback. A test picks the bought ids and the sprites
 * separately, so a purchase and its object in the room can be told apart.
 */
#include "game/shifts/Rest5Defaults.h"
#include "BonusRoom.h"

#include <set>

namespace crumb {
namespace {

/// The small room with the cottage's hooks on its level, as its defaults put them there, and the upgrades that the
/// test says were bought.
struct Rest5DefaultsTest : testing::BonusRoom {
    Rest5DefaultsTest() {
        registerRest5DefaultsHooks(engine.env());
        engine.env().setGlobal(
            "texts", Record::make({{"R5_EXTRASOUPBOWL_BONUS", "Soup +"}, {"SPECIALFRIEND_BONUS", "Friend +"}}));
    }
    void buildWith(std::set<std::string> bought, std::initializer_list<Record> sprites) {
        BonusRoom::buildWith({{"onDelivered", "rest5_defaults.onDelivered"},
                              {"onCustomerPay", "rest5_defaults.onCustomerPay"},
                              {"spawnCustomerGroup", "rest5_defaults.spawnCustomerGroup"}},
                             sprites);
        // The callback is set after the room is built, so that it goes to the level just built. It
        // keeps its own copy of the set, because the parameter is gone by the time the test
        // delivers or spawns.
        level->hasUpgrade = [bought](std::string_view id) { return bought.count(std::string(id)) > 0; };
    }
};

TEST_F(Rest5DefaultsTest, AVegetableSoupPaysOnlyWithThePotBoughtAndInTheRoom) {
    struct Case {
        const char* product;
        bool bought;
        bool inRoom;
        std::int64_t score;
    };
    // The first three cases vary the soup's second part and still pay. The others each drop one
    // condition: another product, a pot not bought, and a pot bought but not in the room.
    for (const Case& c : {Case{"#veggiesoup#noodles", true, true, 15}, Case{"#veggiesoup#meatball", true, true, 15},
                          Case{"#veggiesoup#springonion", true, true, 15}, Case{"#blueberry", true, true, 0},
                          Case{"#veggiesoup#noodles", false, true, 0}, Case{"#veggiesoup#noodles", true, false, 0}}) {
        objects.clear();
        std::set<std::string> bought;
        if (c.bought)
            bought.insert("pot");
        buildWith(bought, c.inRoom ? std::initializer_list<Record>{sprite("pot", "extraSoupbowlBonus", 15)}
                                   : std::initializer_list<Record>{});
        deliver(c.product);
        run(50);
        EXPECT_EQ(level->score, c.score) << c.product << (c.bought ? " bought" : "")
                                         << (c.inRoom ? " in the room" : "");
        EXPECT_EQ(floaters(), c.score > 0 ? std::vector<std::string>{"Soup +15"} : std::vector<std::string>{});
    }
}

TEST_F(Rest5DefaultsTest, ASpecialFriendPaysItsOwnBonusAndOtherGuestsNone) {
    buildWith({"invitingfriends"}, {});
    queueToPay(2);
    Character* friendly = group(1)->main();
    friendly->set("specialFriend", true);
    friendly->set("extraFriendsBonus", 30);
    // The second guest has the amount but not the specialFriend flag. If the hook looked at the
    // amount alone, the score would be 60.
    group(2)->main()->set("extraFriendsBonus", 30);
    checkOut();
    EXPECT_EQ(level->score, 30) << "only the friend pays the bonus";
    EXPECT_EQ(floaters(), std::vector<std::string>{"Friend +30"});
}

TEST_F(Rest5DefaultsTest, FriendsComeOnlyOnceInvitedAndOtherGroupsAlways) {
    // The same record is spawned in both rooms, so the bought upgrade is what decides whether the
    // group appears.
    const Record friends{{"place", "counter"}, {"specialFriend", true}, {"moodDropEnabled", false}};
    buildWith({}, {});
    spawn(friends);
    EXPECT_EQ(group(1), nullptr) << "not invited: the friends stay away";
    spawn(Record{{"place", "counter"}});
    ASSERT_NE(group(1), nullptr) << "every other group comes as before";
    EXPECT_FALSE(group(1)->specialFriend);

    // The room is built anew, so that group(1) below is the invited friends and not the ordinary
    // group from the first half.
    objects.clear();
    buildWith({"invitingfriends"}, {});
    spawn(friends);
    ASSERT_NE(group(1), nullptr);
    EXPECT_TRUE(group(1)->specialFriend);
}

} // namespace
} // namespace crumb
