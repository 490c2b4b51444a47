/*
 * Drives a checkout by placing groups directly on spots of the checkout queue, clicking the
 * register once and reading the service's counters. Each spawned group is forced into Paying or
 * Eating, so a test chooses who has to pay without playing a whole visit. The tests call build(),
 * then size the queue, then fill it, and only then check out, because filling indexes the spots.
 * Payments are spread over time by spot, so a test keeps running the level after the register's
 * own work has ended.
 */
#include "../shift/SmallRoom.h"

#include "game/customers/Customer.h"
#include "game/objects/CruCharacter.h"

namespace crumb {
namespace {

struct CashRegisterTest : testing::SmallRoom {
    /// Groups standing at the given spots of the checkout queue, waiting to pay; the other spots hold groups that
    /// do something else.
    std::vector<CustomerGroup*> payingAt(std::initializer_list<std::size_t> spots, std::size_t spotCount) {
        std::vector<CustomerGroup*> paying;
        for (std::size_t i = 0; i < spotCount; ++i) {
            spawn(Record{{"place", "counter"}, {"moodDropEnabled", false}});
            // Groups are numbered from 1, so the ones made here must be the first spawned since
            // build().
            CustomerGroup* g = group(static_cast<int>(i) + 1);
            // Tasks still queued for the character are dropped before the state is forced below,
            // so that none of them goes on steering the group.
            level->tasks().cancelAllTasksFor(*g->main());
            level->room().queueOut.spots()[i].inQueueCharacter =
                Ref<Character>(std::static_pointer_cast<Character>(g->main()->shared_from_this()));
            // Spots count from 1 and i from 0: payingAt({1, 3}, 4) makes i = 0 and i = 2 pay and
            // the other two eat. Numbers beyond spotCount are ignored, so {1, 2, 3, 4, 5} serves
            // for smaller queues too.
            const bool pays = std::find(spots.begin(), spots.end(), i + 1) != spots.end();
            g->setState(pays ? GroupState::Paying : GroupState::Eating);
            if (pays)
                paying.push_back(g);
        }
        return paying;
    }
    void checkout() {
        click("register");
        // The register's work ends before the later spots need to have paid.
        ASSERT_TRUE(runUntil([&] { return object("register")->pendingWork == 0; }));
    }
};

TEST_F(CashRegisterTest, TwoGroupsPayBySpotAndEarnTheComboOfTwo) {
    build(Record{
        {"values",
         Record::make({{"comboCheckout2", 10}, {"comboCheckout3", 20}, {"comboCheckout4", 0}, {"maxTraySize", 3}})}});
    level->room().queueOut.spots().resize(4);
    auto paying = payingAt({1, 3}, 4);
    checkout();
    run(100);
    EXPECT_TRUE(paying[0]->paid()) << "the first spot pays at once";
    EXPECT_FALSE(paying[1]->paid()) << "the third spot pays 600 ms later";
    ASSERT_TRUE(runUntil([&] { return level->service().served() == 2; }, 700));
    EXPECT_EQ(level->service().combos2(), 1);
    EXPECT_EQ(level->service().combos3(), 0);
}

TEST_F(CashRegisterTest, ThreeGroupsMakeTheThreeComboAndFiveScoreTheFourCombo) {
    struct Case {
        std::size_t groups;
        int combos2, combos3;
    };
    // Five groups raise the counter of combos2 and leave combos3 alone. The trophy callback runs
    // once per checkout, even for a single group, and its flag is true for exactly three.
    for (const Case& c : {Case{3, 0, 1}, Case{5, 1, 0}, Case{1, 0, 0}}) {
        build(Record{{"values", Record::make({{"comboCheckout2", 10},
                                              {"comboCheckout3", 20},
                                              {"comboCheckout4", 0},
                                              {"tipNormal", 0},
                                              {"moneyPerProduct", 0},
                                              {"maxTraySize", 3}})}});
        level->room().queueOut.spots().resize(c.groups);
        payingAt({1, 2, 3, 4, 5}, c.groups);
        std::vector<bool> threeFlags;
        level->trophies.setComboTrophy = [&](bool three) { threeFlags.push_back(three); };
        checkout();
        run(2000);
        EXPECT_EQ(level->service().combos2(), c.combos2) << c.groups;
        EXPECT_EQ(level->service().combos3(), c.combos3) << c.groups;
        ASSERT_EQ(threeFlags.size(), 1u) << c.groups;
        EXPECT_EQ(threeFlags[0], c.groups == 3);
        EXPECT_EQ(level->service().served(), static_cast<int>(c.groups)) << "every paying group paid";
    }
}

TEST_F(CashRegisterTest, NobodyPayingMeansNoWork) {
    build();
    checkout();
    EXPECT_EQ(level->score, 0);
    EXPECT_EQ(level->tasks().workCount(*level->hero()), 0u);
}

} // namespace
} // namespace crumb
