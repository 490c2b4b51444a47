#include "RoomFloor.h"
#include "game/shifts/ShiftHooks.h"

namespace crumb {
namespace {

// The cottage's stories, each on its own day's floor: wherever a scene sends a person in the garden, they can
// stand there and get there from the gate without walking through the tables, the bushes or the serving table.
class CottageScenesTest : public testing::RoomFloorTest, public ::testing::WithParamInterface<int> {
protected:
    /// Every walk to a point of the garden, in the order the entries and their lists hold them.
    std::vector<std::pair<std::string, Point>> walksInTheGarden() const {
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
                if (t.get(Key("class")).asString() != "WalkToTask" || !t.get(Key("target")).isRecord())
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

TEST_P(CottageScenesTest, EveryoneWalksOnOpenGround) {
    registerShiftHooks(env);
    load(("script/shifts/shift5_" + std::to_string(GetParam())).c_str());
    const auto walks = walksInTheGarden();
    EXPECT_FALSE(walks.empty());
    for (const auto& [what, to] : walks)
        walk(what + " to " + std::to_string(static_cast<int>(to.x)) + "," + std::to_string(static_cast<int>(to.y)),
             first("entrances"), to);
}

INSTANTIATE_TEST_SUITE_P(TheTenDays, CottageScenesTest, ::testing::Range(1, 11));

} // namespace
} // namespace crumb
