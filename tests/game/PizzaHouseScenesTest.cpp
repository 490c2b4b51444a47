#include "RoomFloor.h"
#include "game/shifts/ShiftHooks.h"

namespace crumb {
namespace {

// The pizza house's stories, each on its own day's floor: wherever a scene sends a person in the room, they can
// stand there, and get there from the door to the square without walking through the tables or the counter.
class PizzaHouseScenesTest : public testing::RoomFloorTest, public ::testing::WithParamInterface<int> {};

TEST_P(PizzaHouseScenesTest, EveryoneWalksOnOpenGround) {
    registerShiftHooks(env);
    load(("script/shifts/shift4_" + std::to_string(GetParam())).c_str());
    everyoneInTheScenesWalksOnOpenGround(Point{900, 215});
}

INSTANTIATE_TEST_SUITE_P(TheTenDays, PizzaHouseScenesTest, ::testing::Range(1, 11));

} // namespace
} // namespace crumb
