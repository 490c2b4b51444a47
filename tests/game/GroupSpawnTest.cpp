/*
 * The tests hand a spawn record to makeGroupDescriptor and inspect the group record it returns; no
 * customer object is built. They cover how many customers a group gets for its place, how these
 * are named and gendered, and which settings pass on to the group or to each customer. The limits,
 * the customer list and the entrances come from a small SpawnLevel that the fixture fills.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/ScriptError.h"
#include "game/customers/GroupSpawn.h"

namespace crumb {
namespace {

struct GroupSpawnTest : ::testing::Test {
    GroupSpawnTest() {
        // The two friends carry weight 0 and are asked for by key in the tests.
        level.customerList =
            Record::make({{"p1", Record::make({{"base", "big"}, {"weight", 50}})},
                          {"p2", Record::make({{"base", "child"}, {"weight", 50}})},
                          {"friend1", Record::make({{"base", "cameo_kesh"}, {"weight", 0}, {"gender", "FEMALE"}})},
                          {"friend2", Record::make({{"base", "cameo_brask"}, {"weight", 0}, {"gender", "MALE"}})}});
        level.maxTableGroupSize = 4;
        // With a single entrance the starting x of a customer is known: -60.
        level.entrances = Record::list({Record::make({{"x", -60}, {"y", 420}})});
    }
    RecordPtr spawn(Record record, int number = 1) { return makeGroupDescriptor(record, level, number, random, log); }
    // The reference points into the group's record, so the group must stay alive while it is used.
    const Record& customers(const RecordPtr& g) { return *g->get(Key("customers")).record(); }

    SpawnLevel level;
    // The fixed seed makes the draws the same in each run.
    Random random{5};
    RecordingLog log;
};

TEST_F(GroupSpawnTest, SizesFollowThePlace) {
    struct Case {
        const char* place;
        int size;
        std::set<std::size_t> counts;
    };
    // Size 0 leaves the size to chance between 2 and the limit of 4, a size of 9 is cut to 4, and
    // a counter group has one customer even when 3 are asked for.
    for (const Case& c : {Case{"table", 2, {2}}, {"table", 0, {2, 3, 4}}, {"counter", 3, {1}}, {"table", 9, {4}}}) {
        std::set<std::size_t> seen;
        for (int i = 0; i < 60; ++i)
            seen.insert(customers(spawn(Record{{"place", c.place}, {"size", c.size}})).length());
        // The sets must be equal, so each permitted size has to turn up within the sixty draws and
        // no other may.
        EXPECT_EQ(seen, c.counts) << c.place << " " << c.size;
    }
    // The level's limit wins over the usual minimum of two at a table.
    level.maxTableGroupSize = 1;
    EXPECT_EQ(customers(spawn(Record{{"place", "table"}})).length(), 1u);
}

TEST_F(GroupSpawnTest, NamedCustomersGenderedAndNamedByTheirGroup) {
    auto g = spawn(Record{{"place", "table"}, {"customers", Record::list({"friend1", "friend2"})}}, 3);
    ASSERT_EQ(customers(g).length(), 2u);
    EXPECT_EQ(customers(g).at(1).record()->get(Key("gender")), Value("FEMALE"));
    EXPECT_EQ(customers(g).at(2).record()->get(Key("gender")), Value("MALE"));
    // The name joins the group's number, 3, with the customer's position in the list, 2.
    EXPECT_EQ(customers(g).at(2).record()->get(Key("name")), Value("Customer 3-2"));
    EXPECT_EQ(g->get(Key("name")), Value("CustomerGroup 3"));
    EXPECT_EQ(g->get(Key("orderSize")), Value(2));
    EXPECT_EQ(customers(g).at(1).record()->get(Key("x")), Value(-60));

    // No size is given; the count of males alone makes up the group.
    auto males = spawn(Record{{"place", "table"}, {"male", 2}});
    for (std::size_t i = 1; i <= 2; ++i)
        EXPECT_EQ(customers(males).at(i).record()->get(Key("gender")), Value("MALE"));
}

TEST_F(GroupSpawnTest, TheRecordSteersOrdersAndEveryCustomer) {
    auto counter = spawn(Record{{"place", "counter"}, {"orderSteps", 3}, {"moodDropEnabled", false}});
    EXPECT_EQ(counter->get(Key("orderSteps")), Value(1)) << "a counter group orders in one step";
    // Not the number of customers here: a counter group has one customer and still an order size
    // of 2.
    EXPECT_EQ(counter->get(Key("orderSize")), Value(2));
    EXPECT_EQ(counter->get(Key("moodDropEnabled")), Value(false));
    // The "customer" record is a template whose settings go to each member of the group.
    auto slow = spawn(Record{{"place", "table"}, {"size", 3}, {"customer", Record::make({{"thinkTime", 2000}})}});
    for (std::size_t i = 1; i <= 3; ++i)
        EXPECT_EQ(customers(slow).at(i).record()->get(Key("thinkTime")), Value(2000));
    EXPECT_EQ(slow->get(Key("orderSize")), Value(3));
    // The template has served its purpose and does not stay in the descriptor.
    EXPECT_FALSE(slow->has(Key("customer")));
    // The fixture sets no disco size, so the group cannot be made and the call throws.
    EXPECT_THROW(spawn(Record{{"place", "disco"}}), ScriptError) << "a disco group needs the disco's size";
}

} // namespace
} // namespace crumb
