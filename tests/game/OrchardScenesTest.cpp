#include "RoomFloor.h"
#include "game/shifts/ShiftHooks.h"

namespace crumb {
namespace {

// The orchard summer's stories, each on its own day's floor: wherever a scene sends a person in the garden, they
// can stand there, and get there from the lane without walking through the furniture.
class OrchardScenesTest : public testing::RoomFloorTest, public ::testing::WithParamInterface<int> {};

TEST_P(OrchardScenesTest, EveryoneWalksOnOpenGround) {
    registerShiftHooks(env);
    load(("script/shifts/shift2_" + std::to_string(GetParam())).c_str());
    // The rabbits go into the beds to eat.
    everyoneInTheScenesWalksOnOpenGround(Point{-40, 420},
                                         [](const std::string& actor) { return actor.starts_with("BUNNY"); });
}

INSTANTIATE_TEST_SUITE_P(TheTenDays, OrchardScenesTest, ::testing::Range(1, 11));

} // namespace
} // namespace crumb
