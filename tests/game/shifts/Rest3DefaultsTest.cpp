/*
 * Calls the campsite's getDiscoStep and onCustomerPay hooks through the level, and checks how a
 * table with usedInGameplay switched off treats groups and taps. Most tests build the room with
 * buildCampsite, which adds a dance floor and looks up the hooks that the constructor registered.
 * The last test builds the room without those hooks and with a cleaner instead, as it is about who
 * gets the work.
 */
#include "../shift/SmallRoom.h"

#include <map>

#include "game/customers/Customer.h"
#include "game/objects/Table.h"
#include "game/shifts/Rest3Defaults.h"

namespace crumb {
namespace {

/// The small room with the campsite's hooks on its level, as its defaults put them there, and a dance floor.
struct Rest3DefaultsTest : testing::SmallRoom {
    Rest3DefaultsTest() { registerRest3DefaultsHooks(engine.env()); }
    void buildCampsite() {
        objects.push_back(Record{
            {"class", "Disco"},
            {"name", "disco"},
            {"x", 300},
            {"y", 150},
            {"width", 160},
            {"height", 90},
            {"spots", Record::list({Record::make({{"x", 320}, {"y", 260}}), Record::make({{"x", 370}, {"y", 260}})})}});
        build(Record{{"maxDiscoGroupSize", 5},
                     {"getDiscoStep", engine.env().findHook("rest3_defaults.getDiscoStep")},
                     {"onCustomerPay", engine.env().findHook("rest3_defaults.onCustomerPay")}});
    }
    /// The one product of a step list such as the hook gives: { { "#purple_record" } }.
    static std::string onlyProduct(const Value& steps) {
        // Records count from 1, so at(1) is the first entry. A list of any other shape gives an
        // empty string, which would become an extra key in the caller's map and fail its check for
        // exactly three products.
        const Record* list = steps.record();
        const Record* step = list && list->length() == 1 ? list->at(1).record() : nullptr;
        return step && step->length() == 1 ? step->at(1).asString() : std::string();
    }
};

TEST_F(Rest3DefaultsTest, DancersAskForOneRecordEachOfTheThreeAboutAThirdOfTheTime) {
    buildCampsite();
    std::map<std::string, int> asked;
    constexpr int kCalls = 3000;
    for (int i = 0; i < kCalls; ++i)
        ++asked[onlyProduct(level->callOperation("getDiscoStep"))];
    ASSERT_EQ(asked.size(), 3u) << "one record a step, and only the three records";
    // 3000 calls should give about 1000 of each record, and 850 to 1150 are accepted. The standard
    // deviation of such a count is about 26, so an even choice practically never leaves that
    // range, while a clearly uneven one does.
    for (const char* record : {"#purple_record", "#green_record", "#yellow_record"}) {
        EXPECT_GT(asked[record], kCalls / 3 - 150) << record;
        EXPECT_LT(asked[record], kCalls / 3 + 150) << record;
    }
}

TEST_F(Rest3DefaultsTest, AGroupSpawnedToDanceOrdersARecordAndTheRegisterPaysNoBonus) {
    buildCampsite();
    spawn(Record{{"place", "disco"}, {"size", 2}});
    CustomerGroup* dancers = group(1);
    ASSERT_NE(dancers, nullptr);
    // The group's order comes from the getDiscoStep hook, so its first step holds a single
    // product. Which of the records it is depends on chance, hence the check of the ending alone.
    const auto* step = dancers->order().currentStep();
    ASSERT_NE(step, nullptr);
    ASSERT_EQ(step->size(), 1u);
    EXPECT_TRUE(step->front().product.ends_with("_record")) << step->front().product;
    // The hook is called directly with 300 as its third argument. A nil result and an untouched
    // score show that it adds nothing of its own.
    Value args[] = {Value(), Value(), 300};
    EXPECT_TRUE(level->callOperation("onCustomerPay", args).isNil());
    EXPECT_EQ(level->score, 0);
}

TEST_F(Rest3DefaultsTest, ATableKeptOutOfPlayTakesNoGroupThatWouldFitIt) {
    buildCampsite();
    spawn(Record{{"place", "table"}, {"size", 2}, {"moodDropEnabled", false}});
    CustomerGroup* guests = group(1);
    ASSERT_NE(guests, nullptr);
    auto* table = object<Table>("table1");
    ASSERT_NE(table, nullptr);
    // The same group is tested before and after the flag changes. As it fits at first, the later
    // refusal can come from nothing but usedInGameplay.
    EXPECT_TRUE(table->canPlace(*guests));
    table->set("usedInGameplay", false);
    EXPECT_FALSE(table->canPlace(*guests));
    EXPECT_FALSE(table->canWalkToStation(*guests)) << "so a tap on it with the group selected only blinks";
}

TEST_F(Rest3DefaultsTest, ATapOnATableKeptOutOfPlaySendsTheHeroineNotTheCleanerToWorkAtIt) {
    objects.push_back(Record{{"class", "StationaryCharacter"},
                             {"name", "lunette"},
                             {"x", 800},
                             {"y", 500},
                             {"waitPosition", Record::make({{"x", 800}, {"y", 500}})}});
    // Naming a cleaner gives the room two characters who could get a table's work, so the counts
    // below can tell them apart.
    build(Record{{"cleanerId", "lunette"}});
    auto* table = object<Table>("table1");
    auto* hero = object<Character>("nolla");
    auto* cleaner = object<Character>("lunette");
    ASSERT_TRUE(table && hero && cleaner);
    // The table is untouched between the two taps except for the flag, so the first result is the
    // baseline: false means that the tap was not used and no work was queued.
    EXPECT_FALSE(table->call(Hook<bool()>{"onClick"})) << "a clean table in service with nobody at it does nothing";
    table->set("usedInGameplay", false);
    EXPECT_TRUE(table->call(Hook<bool()>{"onClick"})) << "a party's table: the day's event decides what the work is";
    EXPECT_EQ(level->tasks().workCount(*hero), 1u);
    EXPECT_EQ(level->tasks().workCount(*cleaner), 0u);
}

} // namespace
} // namespace crumb
