#include "RoomFloor.h"
#include "game/shifts/ShiftHooks.h"

namespace crumb {
namespace {

// The pizza house's stories, each on its own day's floor: wherever a scene sends a person in the room, they can
// stand there, and get there from the door to the square without walking through the tables or the counter.
class PizzaHouseScenesTest : public testing::RoomFloorTest, public ::testing::WithParamInterface<int> {
protected:
    /// Every walk to a point of the room, in the order the entries and their lists hold them.
    std::vector<std::pair<std::string, Point>> walksInTheRoom() const {
        std::vector<std::pair<std::string, Point>> walks;
        const Record* scenes = env.global("animationsDesc").record();
        if (!scenes)
            return walks;
        for (const auto& [index, entry] : *scenes) {
            const Record* list = entry.record() ? entry.record()->get(Key("list")).record() : nullptr;
            if (!list)
                continue;
            for (const auto& [number, task] : *list) {
                const Record& t = *task.record();
                const std::string cls = t.get(Key("class")).asString();
                if ((cls != "WalkToTask" && cls != "UpgradesWalkToTask") || !t.get(Key("target")).isRecord())
                    continue;
                const Point to = at(t.get(Key("target")));
                if (to.x > 0 && to.x < 1024 && to.y > 0 && to.y < 768)
                    walks.emplace_back(
                        entry.record()->get(Key("id")).asString() + " sends " + t.get(Key("actor")).asString(), to);
            }
        }
        return walks;
    }
};

TEST_P(PizzaHouseScenesTest, EveryoneWalksOnOpenGround) {
    registerShiftHooks(env);
    load(("script/shifts/shift4_" + std::to_string(GetParam())).c_str());
    const auto walks = walksInTheRoom();
    EXPECT_FALSE(walks.empty());
    for (const auto& [what, to] : walks)
        walk(what + " to " + std::to_string(static_cast<int>(to.x)) + "," + std::to_string(static_cast<int>(to.y)),
             Point{900, 215}, to);
}

INSTANTIATE_TEST_SUITE_P(TheTenDays, PizzaHouseScenesTest, ::testing::Range(1, 11));

} // namespace
} // namespace crumb
