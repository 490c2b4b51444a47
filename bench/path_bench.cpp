// Walks in a full dining room: the back wall, twelve tables with two chairs each, a counter and three stands,
// forty rectangles in all. The game asks for dozens of walks a second at 500 times real time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "framework/Random.h"
#include "game/level/FloorPlan.h"
#include "game/level/PathFinder.h"
#include "game/level/PathShaper.h"

namespace crumb {
namespace {

FloorPlan diningRoom() {
    FloorPlan plan;
    plan.block({0, 0, 1024, 170});
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            const double x = 140 + column * 190, y = 250 + row * 140;
            const std::string name = "table" + std::to_string(row * 4 + column);
            plan.setFootprint(name, {x, y, 100, 50});
            plan.setFootprint(name + "_chair1", {x - 34, y + 16, 24, 20});
            plan.setFootprint(name + "_chair2", {x + 110, y + 16, 24, 20});
        }
    plan.setFootprint("counter", {920, 220, 60, 300});
    plan.setFootprint("stand1", {60, 200, 40, 30});
    plan.setFootprint("stand2", {480, 190, 60, 30});
    plan.setFootprint("stand3", {60, 600, 40, 40});
    return plan;
}

struct Walk {
    Point from, to;
};

/// Walks between points all over the floor, some in furniture, some at the door.
std::vector<Walk> walks() {
    Random random(7);
    auto anywhere = [&] { return Point{random.fraction() * 1024, 170 + random.fraction() * 534}; };
    std::vector<Walk> out;
    for (int i = 0; i < 256; ++i)
        out.push_back({i % 8 == 0 ? Point{-60, 420} : anywhere(), anywhere()});
    return out;
}

void BM_FindWalk(benchmark::State& state) {
    const FloorPlan plan = diningRoom();
    PathFinder finder(plan);
    const std::vector<Walk> all = walks();
    std::size_t i = 0;
    for (auto _ : state) {
        const Walk& w = all[i++ % all.size()];
        benchmark::DoNotOptimize(finder.find(w.from, w.to));
    }
}
BENCHMARK(BM_FindWalk);

void BM_FindAndShapeWalk(benchmark::State& state) {
    const FloorPlan plan = diningRoom();
    PathFinder finder(plan);
    const PathShaper shaper(plan, PathSettings{});
    const std::vector<Walk> all = walks();
    std::size_t i = 0;
    for (auto _ : state) {
        const Walk& w = all[i++ % all.size()];
        benchmark::DoNotOptimize(shaper.shaped(finder.find(w.from, w.to)));
    }
}
BENCHMARK(BM_FindAndShapeWalk);

/// An object coming or going makes the finder build its graph again before the next walk.
void BM_WalkAfterFurnitureChange(benchmark::State& state) {
    FloorPlan plan = diningRoom();
    PathFinder finder(plan);
    bool there = false;
    for (auto _ : state) {
        there = !there;
        plan.setFootprint("bike", there ? Rect{300, 640, 80, 30} : Rect{});
        benchmark::DoNotOptimize(finder.find({-60, 420}, {700, 330}));
    }
}
BENCHMARK(BM_WalkAfterFurnitureChange);

} // namespace
} // namespace crumb

BENCHMARK_MAIN();
