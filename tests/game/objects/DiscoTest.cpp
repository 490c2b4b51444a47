/*
 * Runs dance floors as stations for groups that order records. Clicking a record button serves a
 * dancing group through the floor it notifies, and the record never lands on the tray; the group
 * pays, dances on for a time and leaves, which frees the floor for the next group. The helpers
 * describe a floor, add the record button, build the level for a chosen day and spawn groups by
 * size. Floors go into the object list before the build, since the campsite helper only adds to
 * it.
 */
#include "../shift/SmallRoom.h"

#include "game/customers/Customer.h"
#include "game/objects/Disco.h"
#include "game/objects/IngredientButton.h"

namespace crumb {
namespace {

using testing::orderOf;

/// The small room on a day of the campsite, with a dance floor and a green record to play on it.
struct DiscoTest : testing::SmallRoom {
    // Spots lie 50 apart, starting 20 in from the left edge: a floor at x = 300 with three spots
    // has them at 320, 370 and 420. Entries of extra are set last and so replace the defaults.
    static Record danceFloor(const char* name, double x, int spots, Record extra = {}) {
        auto list = Record::make();
        for (int i = 0; i < spots; ++i)
            list->push_back(Record::make({{"x", x + 20 + 50 * i}, {"y", 260}}));
        Record desc{{"class", "Disco"},
                    {"name", name},
                    {"x", x},
                    {"y", 150},
                    {"width", 160},
                    {"height", 90},
                    {"baseAnimation", "DISCO"},
                    {"defaultCycles", 0},
                    {"defaultFrameTime", 100},
                    {"spots", list}};
        for (const auto& [k, v] : extra)
            desc.set(k, v);
        return desc;
    }
    // The given values replace the defaults set below. The number after the underscore in the
    // day's name is the day itself, which the test of the animated look varies.
    void buildCampsite(Record values = {}, std::string day = "shift3_2") {
        objects.push_back(Record{{"class", "IngredientButton"},
                                 {"name", "green_record"},
                                 {"ingredientName", "#green_record"},
                                 {"notifyObjectId", "disco"},
                                 {"x", 150},
                                 {"y", 600},
                                 {"width", 48},
                                 {"height", 48},
                                 {"workDuration", 400}});
        Record all{{"moodDropTime", 100000}, {"maxTraySize", 3}, {"danceTime", 2000}};
        for (const auto& [k, v] : values)
            all.set(k, v);
        build(Record{{"name", day},
                     {"maxDiscoGroupSize", 5},
                     {"extraProducts", Record::list({"#milk", "#green_record"})},
                     {"values", std::make_shared<Record>(all)}});
    }
    Disco* disco(const char* name = "disco") const { return dynamic_cast<Disco*>(level->getSpriteExt(name)); }
    CustomerGroup* dancers(int size) {
        spawn(Record{{"place", "disco"}, {"size", size}, {"order", orderOf({"#green_record"})}});
        // Groups are fetched by their running number, so spawned has to match the number of groups
        // spawned in the current level. A test that builds again and spawns must set it back to 0
        // first.
        return group(++spawned);
    }
    int spawned = 0;
};

TEST_F(DiscoTest, ARecordIsPlayedForTheFirstDancingGroupThatOrderedItAlone) {
    // The first floor has three spots, enough for both groups of two and one together, yet the
    // second group must go to the other floor.
    objects = {danceFloor("disco", 300, 3), danceFloor("disco2", 600, 2)};
    buildCampsite({{"moneyPerProduct", 100},
                   {"moneyFullOrderAtOncePerProduct", 50},
                   {"tipNormal", 0},
                   {"tipHappy", 0},
                   {"tipExstatic", 0},
                   {"moneyCustomerChain", 0},
                   {"moneySameCustomerType", 0}});
    CustomerGroup* first = dancers(2);
    CustomerGroup* second = dancers(1);
    // Both groups must be ordering before the click, so that the record has two possible takers
    // and the choice of the first one means something.
    ASSERT_TRUE(
        runUntil([&] { return first->state() == GroupState::Ordering && second->state() == GroupState::Ordering; }));
    EXPECT_EQ(second->station(), disco("disco2")) << "the floor takes one group at a time";
    for (const auto& dancer : first->customers())
        EXPECT_EQ(dancer->direction(), "down") << "dancers face the room";
    EXPECT_EQ(first->customers()[1]->currentAnimation(), "DANCE");

    click("green_record");
    ASSERT_TRUE(runUntil([&] { return first->paid(); }));
    // One product at 100 plus 50 for the full order at once gives 150. The tips and the chain and
    // type bonuses are set to 0 above, so nothing else adds to the score.
    EXPECT_EQ(level->score, 150) << "the record is paid for as a whole order step";
    EXPECT_EQ(second->state(), GroupState::Ordering);
    EXPECT_TRUE(second->order().wants("#green_record"));
    EXPECT_TRUE(disco()->dancingActive);
    // The floor's cycles go from the configured 0 to -1 while the group dances, and back to 0 when
    // it leaves.
    EXPECT_EQ(disco()->defaultCycles, -1);
    auto* record = dynamic_cast<IngredientButton*>(level->getSpriteExt("green_record"));
    ASSERT_TRUE(runUntil([&] { return record->pendingWork == 0; }));
    EXPECT_TRUE(level->tray().empty()) << "a record is played, not carried";
    EXPECT_EQ(record->state(), ButtonState::Available);

    // danceTime is 2000 ms. This wait uses up the first 1000 without the group leaving, and the
    // next allows 3000 more, which covers the rest.
    EXPECT_FALSE(runUntil([&] { return first->state() == GroupState::Leaving; }, 1000)) << "they dance on a while";
    ASSERT_TRUE(runUntil([&] { return first->state() == GroupState::Leaving; }, 3000));
    EXPECT_FALSE(disco()->dancingActive);
    EXPECT_EQ(disco()->defaultCycles, 0);

    // This group dances on disco2 although the button notifies "disco", so the search for a taker
    // is not limited to the notified floor.
    click("green_record");
    EXPECT_TRUE(runUntil([&] { return second->paid(); }));
}

TEST_F(DiscoTest, TheAnimatedLookBeginsOnItsDay) {
    // With a start at day 3, days 1 and 2 keep the plain picture and its configured cycles and
    // frame time; day 3 itself already counts as animated.
    for (int day : {1, 2, 3}) {
        objects = {danceFloor("disco", 300, 2, {{"startAnimationInShift", 3}})};
        buildCampsite({}, "shift3_" + std::to_string(day));
        const bool animated = day >= 3;
        EXPECT_EQ(disco()->baseAnimation(), animated ? "DISCO_animation" : "DISCO") << day;
        EXPECT_EQ(disco()->defaultCycles, animated ? -1 : 0) << day;
        EXPECT_EQ(disco()->defaultFrameTime, animated ? 150 : 100) << day;
    }
}

TEST_F(DiscoTest, TheFloorBonusAndItsDarkTilesComeOnlyWithTheDanceFloor) {
    for (bool upgraded : {true, false}) {
        objects = {danceFloor("disco", 300, 2), Record{{"class", "Sprite"}, {"name", "discofloor_upgrade1"}},
                   Record{{"class", "Sprite"}, {"name", "discofloor_upgrade1_glow"}},
                   Record{{"class", "Sprite"}, {"name", "discofloor_upgrade2"}}};
        // The bonus is a value of this separate object and not of the disco, so leaving the object
        // out is all it takes to lose the bonus.
        if (upgraded)
            objects.push_back(Record{{"class", "SpriteExt"},
                                     {"name", "disco_floor"},
                                     {"values", Record::make({{"extraDiscofloorBonus", 25}})}});
        buildCampsite();
        auto* tile = dynamic_cast<Sprite*>(level->getSpriteExt("discofloor_upgrade1"));
        auto* glow = dynamic_cast<Sprite*>(level->getSpriteExt("discofloor_upgrade1_glow"));
        EXPECT_FALSE(glow->visible);
        EXPECT_EQ(glow->blend, BlendMode::Add);

        // Each pass builds a new level, whose groups are numbered from 1 again.
        spawned = 0;
        CustomerGroup* g = dancers(2);
        ASSERT_TRUE(runUntil([&] { return g->state() == GroupState::Ordering; }));
        // Both are set away from their resting values, so that the reset on leaving can be told
        // from tiles that were never touched.
        tile->frame = 3;
        glow->visible = true;
        // Only the difference counts, so points earned earlier do not matter. leave() books the
        // bonus before it returns, as no time runs before the check.
        const std::int64_t before = level->score;
        g->leave();
        EXPECT_EQ(level->score - before, upgraded ? 25 : 0) << "also for a group that had no record";
        EXPECT_EQ(tile->frame, upgraded ? 0 : 3) << upgraded;
        EXPECT_EQ(glow->visible, !upgraded) << upgraded;
    }
}

TEST_F(DiscoTest, AFullDiscoRefusesAGroupUntilItsGroupHasGone) {
    objects = {danceFloor("disco", 300, 2)};
    buildCampsite();
    CustomerGroup* first = dancers(2);
    CustomerGroup* waiting = dancers(1);
    ASSERT_TRUE(runUntil([&] { return first->state() == GroupState::Ordering; }));
    ASSERT_EQ(waiting->state(), GroupState::Queue);

    // Selecting the waiting group and then clicking the floor is the attempt to seat it. The floor
    // has two spots and the group one member, but a floor in use takes nobody else.
    level->selectObject(waiting);
    click("disco");
    EXPECT_EQ(level->selectedObject(), nullptr) << "the pick is dropped";
    // Gives a move that was started in spite of the refusal time to show in the group's state.
    run(1000);
    EXPECT_EQ(waiting->state(), GroupState::Queue);

    first->leave();
    EXPECT_TRUE(runUntil([&] { return waiting->state() == GroupState::Ordering; }, 10000));
    EXPECT_EQ(waiting->station(), disco());
}

} // namespace
} // namespace crumb
