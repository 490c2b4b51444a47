#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RoomFloor.h"

namespace crumb {
namespace {

// The test room as its shifts load it.
class TestRoomTest : public testing::RoomFloorTest {
protected:
    void SetUp() override { load("script/shifts/test"); }
};

TEST_F(TestRoomTest, EveryoneCanWalkWhereTheShiftSendsThem) {
    everyoneCanWalkWhereTheShiftSendsThem();
}

TEST_F(TestRoomTest, FurnitureStandsCloseTogetherOrLeavesRoomToWalkBetween) {
    furnitureStandsCloseTogetherOrLeavesRoomToWalkBetween();
}

TEST_F(TestRoomTest, BalloonsFitOnScreenAndNothingToTapIsUnderTheBar) {
    balloonsFitOnScreenAndNothingToTapIsUnderTheBar();
}

TEST_F(TestRoomTest, EveryDishOnTheMenuHasItsSourcesAndItsPicture) {
    const Record& pictures = *env.global("resourceList").record()->get(Key("test")).record();
    std::vector<std::string> sources;
    for (const auto& [name, value] : *objects()) {
        const std::string look = value.record()->get(Key("baseAnimation")).asString();
        if (value.record()->get(Key("class")).asString() == "IngredientButton")
            sources.push_back(look.substr(std::string("BUTTON").size()));
        if (!look.empty() && look != "NOLLA_1970") {
            EXPECT_TRUE(pictures.has(Key(look))) << name.string() << " has no picture " << look;
        }
    }
    auto hasSource = [&](const std::string& id) {
        return std::find(sources.begin(), sources.end(), id) != sources.end();
    };
    const Record& menu = *level().get(Key("extraProducts")).record();
    for (std::size_t i = 1; i <= menu.length(); ++i) {
        const std::string product = menu.at(i).asString();
        EXPECT_TRUE(pictures.has(Key("PRODUCT" + product))) << product;
        for (std::size_t start = 0; start != std::string::npos;) {
            const std::size_t next = product.find('#', start + 1);
            const std::string ingredient = product.substr(start, next == std::string::npos ? next : next - start);
            EXPECT_TRUE(hasSource(ingredient)) << product << " needs a source of " << ingredient;
            start = next;
        }
    }
}

TEST_F(TestRoomTest, TheShiftsGroupsFitTheRoomAndDancersOrderRecordsOnTheCabinet) {
    // The largest groups that the room admits are the seats of its largest table and the places on its dance floor.
    std::size_t mostChairs = 0;
    for (const auto& [name, value] : *objects())
        if (const Record* chairs = value.record()->get(Key("chairs")).record())
            mostChairs = std::max(mostChairs, chairs->length());
    const Record* disco = objects()->get(Key("disco")).record();
    ASSERT_NE(disco, nullptr);
    EXPECT_EQ(level().get(Key("maxTableGroupSize")).asNumber(), static_cast<double>(mostChairs));
    EXPECT_EQ(level().get(Key("maxDiscoGroupSize")).asNumber(),
              static_cast<double>(disco->get(Key("spots")).record()->length()));
    for (const char* shift : {"script/shifts/test", "script/shifts/test_crowd"}) {
        env.dofile(shift, true);
        const Record& triggers = *level().get(Key("trigger")).record()->get(Key("triggers")).record();
        for (std::size_t i = 1; i <= triggers.length(); ++i) {
            const Record& spawn = *triggers.at(i).record();
            const std::string place = spawn.get(Key("place")).asString();
            const double size = spawn.get(Key("size")).asNumber(1);
            if (place == "table") {
                EXPECT_LE(size, static_cast<double>(mostChairs)) << shift << " " << i;
            }
            if (place != "disco")
                continue;
            EXPECT_LE(size, level().get(Key("maxDiscoGroupSize")).asNumber()) << shift << " " << i;
            const Record* steps = spawn.get(Key("order")).record()->get(Key("steps")).record();
            const std::string record = steps->at(1).record()->at(1).asString();
            bool onCabinet = false;
            for (const auto& [name, value] : *objects())
                onCabinet = onCabinet || (value.record()->get(Key("baseAnimation")).asString() == "BUTTON" + record &&
                                          value.record()->get(Key("notifyObjectId")).asString() == "disco");
            EXPECT_TRUE(onCabinet) << shift << " " << i << " orders " << record;
        }
    }
}

} // namespace
} // namespace crumb
