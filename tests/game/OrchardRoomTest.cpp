#include "RoomFloor.h"
#include "game/shifts/ShiftHooks.h"

namespace crumb {
namespace {

// The orchard garden as its test day loads it: everything that grows and is made there, without what one day
// alone brings.
class OrchardRoomTest : public testing::RoomFloorTest {
protected:
    void SetUp() override {
        registerShiftHooks(env);
        load("script/shifts/test_rest2");
    }
};

TEST_F(OrchardRoomTest, EveryoneCanWalkWhereTheShiftSendsThem) {
    everyoneCanWalkWhereTheShiftSendsThem();
}

TEST_F(OrchardRoomTest, FurnitureStandsCloseTogetherOrLeavesRoomToWalkBetween) {
    furnitureStandsCloseTogetherOrLeavesRoomToWalkBetween();
}

TEST_F(OrchardRoomTest, BalloonsFitOnScreenAndNothingToTapIsUnderTheBar) {
    balloonsFitOnScreenAndNothingToTapIsUnderTheBar();
}

TEST_F(OrchardRoomTest, TheFamilysStoriesWalkOnOpenGround) {
    // Where the summer's stories send Nolla, Mireth, the family and the visitors, from the lane on the left:
    // Nolla's place by the stall, Mireth's corner, Grandma's table, the till, the den, the firefly by the hedge.
    const Point lane{-40, 420};
    for (const Point p :
         {Point{394, 643}, Point{395, 650}, Point{396, 633}, Point{459, 634}, Point{472, 636}, Point{424, 642},
          Point{228, 637}, Point{52, 686},  Point{238, 200}, Point{238, 217}, Point{214, 179}, Point{340, 258},
          Point{540, 484}, Point{735, 481}, Point{982, 291}, Point{449, 436}, Point{546, 454}, Point{751, 506},
          Point{855, 552}, Point{831, 531}, Point{778, 685}, Point{868, 685}, Point{427, 404}, Point{308, 401},
          Point{409, 400}, Point{447, 399}, Point{490, 399}, Point{376, 411}, Point{263, 464}, Point{354, 458},
          Point{357, 412}, Point{458, 412}, Point{410, 390}, Point{288, 410}, Point{310, 433}, Point{191, 385},
          Point{434, 390}, Point{480, 391}, Point{897, 219}, Point{458, 500}, Point{846, 280}, Point{779, 304},
          Point{903, 696}, Point{476, 415}, Point{414, 413}, Point{291, 436}, Point{353, 440}, Point{511, 632},
          Point{328, 431}})
        walk("a story to " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)), lane,
             p);
}

} // namespace
} // namespace crumb
