/*
 * Checks a tree that adopts buttons as its fruit, and a single plant that changes size as it
 * passes through its states. A click on the tree or on a fruit queues one work, which hands the
 * ripe fruits to the crate one after another; a countdown then regrows missing fruits one at a
 * time, at a place chosen by getNewFruitPos. TreeTest and GrowTest both add their records to the
 * small room before build and fetch their pointers after it. The tests then move things along with
 * clicks, setState and elapsed time.
 */
#include "../shift/SmallRoom.h"

#include <algorithm>

#include "game/objects/Grow.h"
#include "game/objects/IngredientButton.h"
#include "game/objects/Tree.h"

namespace crumb {
namespace {

// Positions such as workPos and growPositions are given to the objects as records of this form.
RecordPtr point(double px, double py) {
    return Record::make({{"x", px}, {"y", py}});
}

/// The small room with an orange tree in its corner: its oranges go into a crate, from which the heroine takes
/// them to the tray.
struct TreeTest : testing::SmallRoom {
    /// The tree and its `fruits` oranges, which the room first puts in a row to its right, with keys of the tree's
    /// and the crate's own.
    void buildTree(int fruits, Record treeKeys = {}, Record crateKeys = {}) {
        Record t{{"class", "Tree"},
                 {"name", "tree_orange"},
                 {"x", 150},
                 {"y", 200},
                 {"width", 160},
                 {"height", 160},
                 {"workDuration", 1000},
                 {"notifyObjectId", "orange_crate"},
                 {"workPos", point(230, 390)}};
        // Fruit keys count from 1. The test's own keys follow, so they can add another, such as
        // fruit9, or replace a default.
        for (int i = 1; i <= fruits; ++i)
            t.set("fruit" + std::to_string(i), "orange_" + std::to_string(i));
        for (const auto& [k, v] : treeKeys)
            t.set(k, v);
        // The tree enters the list before its fruits, so its fruit keys name objects that come
        // later.
        objects.push_back(t);
        Record c{{"class", "IngredientButton"},
                 {"name", "orange_crate"},
                 {"ingredientName", "#orange"},
                 {"usesStock", true},
                 {"stock", 0},
                 {"maxStock", 10},
                 {"x", 330},
                 {"y", 330},
                 {"width", 60},
                 {"height", 40}};
        for (const auto& [k, v] : crateKeys)
            c.set(k, v);
        objects.push_back(c);
        // The oranges start at x 460, 520 and 580, all at y 250. Tests compare against these
        // numbers, because the tree can take over the starting places as growing positions.
        for (int i = 1; i <= fruits; ++i)
            objects.push_back(Record{{"class", "IngredientButton"},
                                     {"name", "orange_" + std::to_string(i)},
                                     {"ingredientName", "#orange"},
                                     {"notifyObjectId", "tree_orange"},
                                     {"deactivateOnWorkFinish", true},
                                     {"prepareDuration", 1000},
                                     {"anchor", "center"},
                                     {"x", 400 + 60 * i},
                                     {"y", 250},
                                     {"width", 24},
                                     {"height", 24}});
        build(Record{{"extraProducts", Record::list({"#bread#cheese", "#milk", "#orange"})}});
        tree = object<Tree>("tree_orange");
        crate = object<IngredientButton>("orange_crate");
    }
    // The temporary string lives until the end of the full expression, so its c_str() is still
    // valid during the lookup.
    IngredientButton* fruit(int i) const { return object<IngredientButton>(("orange_" + std::to_string(i)).c_str()); }
    // Counts the fruits the tree has adopted, not the oranges found by name in the room.
    int count(ButtonState state) const {
        int n = 0;
        for (const auto& f : tree->fruits())
            n += f.get()->state() == state ? 1 : 0;
        return n;
    }
    /// Where a fruit stands in the room.
    static Point at(const Node& node) { return node.screenPosition(); }

    Tree* tree = nullptr;
    IngredientButton* crate = nullptr;
};

TEST_F(TreeTest, TheTreeAdoptsItsRipeFruitAndPlacesEachAwayFromTheOthers) {
    // One position is given: the fruits' own three are added after it.
    buildTree(3, Record{{"growPositions", Record::list({point(160, 210)})}, {"fruit9", "no_such_orange"}});
    ASSERT_EQ(tree->fruits().size(), 3u) << "a name that nothing bears is skipped";
    // One given position plus three starting places makes four. The given one stays at index 0,
    // and index 3 is the place of the third orange, 400 + 60 * 3 = 580.
    ASSERT_EQ(tree->growPositions.size(), 4u);
    EXPECT_EQ(tree->growPositions[0], (Point{160, 210}));
    EXPECT_EQ(tree->growPositions[1], (Point{460, 250}));
    EXPECT_EQ(tree->growPositions[3], (Point{580, 250}));
    std::vector<Point> places;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(fruit(i)->parent(), tree);
        EXPECT_EQ(fruit(i)->state(), ButtonState::Available);
        EXPECT_TRUE(fruit(i)->visible);
        // A fruit is now a child of the tree, so the check uses its position in the room, the same
        // coordinates that growPositions holds.
        const Point p = at(*fruit(i));
        EXPECT_NE(std::find(tree->growPositions.begin(), tree->growPositions.end(), p), tree->growPositions.end())
            << p.x << "," << p.y;
        EXPECT_EQ(std::find(places.begin(), places.end(), p), places.end()) << "two fruits on one place";
        places.push_back(p);
    }
    EXPECT_TRUE(tree->clickable);
    EXPECT_EQ(level->getSpriteExt("orange_2"), fruit(2)) << "the fruit is still found by its name";
}

TEST_F(TreeTest, ATreeWithoutFruitIsUnclickableAndIdle) {
    buildTree(0, Record{{"fruit1", "nothing"}, {"regrowDelay", 500}});
    EXPECT_FALSE(tree->clickable);
    // This point is the middle of the tree: 150 + 160 / 2 and 200 + 160 / 2.
    EXPECT_NE(level->hit({230, 280}), tree) << "a tap goes through it";
    // regrowDelay is the running countdown. The 500 from the record gives way to the delay drawn
    // at the start, which is 0 here because no bounds are given, and a tree without fruit neither
    // draws again nor counts below zero.
    run(1000);
    EXPECT_EQ(tree->regrowDelay, 0) << "drawn at the start, then left alone";
}

TEST_F(TreeTest, EveryPositionTakenGivesTheFirstCandidateAndOtherwiseTheFarthest) {
    // Two positions for two fruits are enough, so the starting places at 460 and 520 are not among
    // the candidates here, unlike in the test with one position for three fruits.
    buildTree(2, Record{{"growPositions", Record::list({point(200, 250), point(260, 250)})}});
    // Both places bear a ripe fruit: the next fruit goes on one of them.
    for (int draw = 0; draw < 10; ++draw) {
        const Point p = tree->getNewFruitPos();
        EXPECT_TRUE(p == (Point{200, 250}) || p == (Point{260, 250})) << p.x << "," << p.y;
    }
    // One place is free: it is the farthest from the ripe fruit.
    fruit(1)->setState(ButtonState::Inactive);
    // The places are dealt out when the tree is built, so the test reads where the second orange
    // stands and derives the free place from that.
    const Point taken = at(*fruit(2));
    const Point other = taken == Point{200, 250} ? Point{260, 250} : Point{200, 250};
    // The same answer ten times also shows that asking for a place does not claim it.
    for (int draw = 0; draw < 10; ++draw)
        EXPECT_EQ(tree->getNewFruitPos(), other);
}

TEST_F(TreeTest, APickTakesAWorkDurationForEachFruitAndThrowsThemOneByOneToTheCollector) {
    // A regrow delay of 60000 ms is far longer than the pick of about 3000 ms, so no orange can
    // ripen again and spoil the count of zero at the end.
    buildTree(3, Record{{"regrowDelayMin", 60000}, {"regrowDelayMax", 60000}});
    // A tap on a fruit is a tap on the tree.
    click("orange_2");
    EXPECT_EQ(tree->pendingWork, 1);
    Millis started = -1;
    std::vector<Millis> handed;
    Millis t = 0;
    ASSERT_TRUE(runUntil([&] {
        // The work is taken to begin on the first frame on which the heroine stands at the tree's
        // workPos, so her walk is not part of the measured times.
        if (started < 0 && level->hero()->x == 230 && level->hero()->y == 390 && crate->stock == 0)
            started = t;
        // Adds one time for each unit the crate has gained since the last frame, so handed stays
        // as long as the stock.
        while (static_cast<int>(handed.size()) < crate->stock)
            handed.push_back(t - started);
        t += 16;
        return tree->pendingWork == 0;
    }));
    ASSERT_EQ(handed.size(), 3u);
    // One workDuration of 1000 ms goes to each fruit, so they land at 1000, 2000 and 3000 ms. The
    // 40 ms leave room for two frames of 16 ms.
    EXPECT_NEAR(static_cast<double>(handed[0]), 1000, 40);
    EXPECT_NEAR(static_cast<double>(handed[1]), 2000, 40);
    EXPECT_NEAR(static_cast<double>(handed[2]), 3000, 40);
    EXPECT_EQ(count(ButtonState::Available), 0);
    EXPECT_TRUE(level->tray().empty()) << "the fruit goes to the crate, not to the tray";
}

TEST_F(TreeTest, EachFruitOfAPickGoesOnceEvenWhenItStaysOnTheTree) {
    buildTree(2, Record{{"regrowDelayMin", 60000}, {"regrowDelayMax", 60000}});
    for (int i = 1; i <= 2; ++i)
        fruit(i)->deactivateOnWorkFinish = false; // not used up by the collector
    click("tree_orange");
    ASSERT_TRUE(runUntil([&] { return tree->pendingWork == 0; }));
    // A thrown orange stays on the tree here, so the pick can't end by running out of ripe fruit.
    // A stock of exactly 2 means that it keeps track of which fruits have already gone.
    EXPECT_EQ(crate->stock, 2);
}

TEST_F(TreeTest, APickIsRefusedWithoutACollectorOrWithAFullOne) {
    // The crate starts at its maxStock of 10 with overload turned off, so there is no room for
    // even one orange. The pick must then leave both fruits ripe and the stock as it was.
    buildTree(2, {}, Record{{"stock", 10}, {"allowRestockOverload", false}});
    click("tree_orange");
    ASSERT_TRUE(runUntil([&] { return tree->pendingWork == 0; }));
    EXPECT_EQ(count(ButtonState::Available), 2) << "the crate is full";
    EXPECT_EQ(crate->stock, 10);

    tree->notifyObject.reset();
    // The click lands on a fruit but counts for the tree, so the tree's queue is the one to check.
    click("orange_1");
    EXPECT_EQ(tree->pendingWork, 0) << "without a collector the tap queues nothing";
}

TEST_F(TreeTest, FruitRegrowsOneAtATimeAndAFullTreeWaitsAFreshDelay) {
    buildTree(3, Record{{"regrowDelayMin", 2000}, {"regrowDelayMax", 2000}});
    // Frames of 16 ms until the condition holds: how long that took.
    const auto waitFor = [&](const std::function<bool()>& done) {
        Millis waited = 0;
        // The comma expression adds 16 and then yields false, and it runs only on frames where the
        // condition does not hold yet. A condition that already holds therefore gives 0.
        EXPECT_TRUE(runUntil([&] { return done() || (waited += 16, false); }));
        return static_cast<double>(waited);
    };
    fruit(1)->setState(ButtonState::Inactive);
    EXPECT_NEAR(waitFor([&] { return fruit(1)->state() == ButtonState::Prepare; }), 2000, 32);
    // Its regrowth left a countdown of the delay and its preparing time. While the tree is full again, a fresh
    // delay is drawn: the next fruit to go waits that, not what was left.
    waitFor([&] { return fruit(1)->state() == ButtonState::Available; });
    // Gives a leftover countdown time to show itself. The first regrowth left 2000 + 1000 ms; if
    // that simply ran on, 1000 ms of preparing and these 1000 ms would leave 1000, while the next
    // check expects a fresh 2000.
    run(1000);
    fruit(2)->setState(ButtonState::Inactive);
    EXPECT_NEAR(waitFor([&] { return fruit(2)->state() == ButtonState::Prepare; }), 2000, 32);
    // One at a time: the next starts after this one's preparing time and another delay.
    fruit(3)->setState(ButtonState::Inactive);
    // Counted from the moment the second orange starts to prepare: its 1000 ms of preparing plus a
    // delay of 2000 ms.
    EXPECT_NEAR(waitFor([&] { return fruit(3)->state() == ButtonState::Prepare; }), 3000, 32);
    // The first two oranges are ripe by now, and the third has just begun to prepare.
    EXPECT_EQ(count(ButtonState::Available), 2);
}

TEST_F(TreeTest, WithoutDelayAMissingFruitGrowsAtOnceAtItsOnlyPlace) {
    // No delay keys are given, so the delay is 0 and a single frame of 16 ms is enough for the
    // growth to start.
    buildTree(1, Record{{"startFruitAvailable", false}, {"rotationMin", 10}, {"rotationMax", 20}});
    EXPECT_EQ(fruit(1)->state(), ButtonState::Inactive);
    run(16);
    EXPECT_EQ(fruit(1)->state(), ButtonState::Prepare);
    EXPECT_EQ(at(*fruit(1)), (Point{460, 250}));
    // The rotation is drawn between rotationMin and rotationMax, so the test checks the bounds and
    // not one value.
    EXPECT_GE(fruit(1)->rotation, 10);
    EXPECT_LE(fruit(1)->rotation, 20);
    ASSERT_TRUE(runUntil([&] { return fruit(1)->state() == ButtonState::Available; }));
    click("tree_orange");
    ASSERT_TRUE(runUntil([&] { return crate->stock == 1; }));
    ASSERT_TRUE(runUntil([&] { return fruit(1)->state() == ButtonState::Prepare; }));
    // The regrown orange returns to where it was, since the list holds no other position.
    EXPECT_EQ(at(*fruit(1)), (Point{460, 250}));
}

TEST_F(TreeTest, AMirroredFruitIsShownUnmirroredWhenItIsPicked) {
    // The long regrow delay keeps picked oranges from growing again before the last loop reads
    // their flip and scale.
    buildTree(3, Record{{"allowFlipFruit", true}, {"regrowDelayMin", 60000}, {"regrowDelayMax", 60000}});
    // With three fruits drawn at a chance of one half, one is mirrored in all but a few seeds.
    int mirrored = 0;
    for (const auto& f : tree->fruits())
        if (f.get()->get("flipGrowth").truthy()) {
            ++mirrored;
            EXPECT_EQ(f.get()->scaleX, -1);
        }
    // Without at least one mirrored fruit the checks after the pick would pass without proving
    // anything, so the test stops here.
    ASSERT_GT(mirrored, 0);
    click("tree_orange");
    ASSERT_TRUE(runUntil([&] { return crate->stock == 3; }));
    for (const auto& f : tree->fruits()) {
        EXPECT_FALSE(f.get()->get("flipGrowth").truthy());
        EXPECT_EQ(f.get()->scaleX, 1);
    }
}

/// A strawberry plant on its own: it grows in the ground, ripens and shrinks as it rots.
struct GrowTest : testing::SmallRoom {
    Grow* buildPlant(Record more) {
        // The plant starts inactive, so its growth waits for the test to set Prepare. From there
        // it takes 2000 ms to ripen and stays ripe for 3000 ms before its decay of 1000 ms begins.
        Record plant{{"class", "Grow"},
                     {"name", "strawberry_plant_1"},
                     {"ingredientName", "#milk"},
                     {"state", "inactive"},
                     {"prepareDuration", 2000},
                     {"decayDelay", 3000},
                     {"decayDuration", 1000},
                     {"decayFrameTime", 100},
                     {"x", 300},
                     {"y", 400},
                     {"width", 40},
                     {"height", 40}};
        for (const auto& [k, v] : more)
            plant.set(k, v);
        objects.push_back(plant);
        build();
        // Hooked up after build, as the level has to exist, and before a test starts the growth,
        // so the ripening is counted.
        level->trophies.incGrowProducts = [this] { ++grown; };
        return object<Grow>("strawberry_plant_1");
    }
    int grown = 0;
};

TEST_F(GrowTest, ThePlantGrowsFromItsStartScaleToItsRipeScale) {
    // Equal bounds leave nothing to chance: the ripe scale is exactly 1.5.
    Grow* plant = buildPlant(
        Record{{"startGrowScale", 0.2}, {"endGrowScaleMin", 1.5}, {"endGrowScaleMax", 1.5}, {"flipGrowth", true}});
    plant->setState(ButtonState::Prepare);
    EXPECT_DOUBLE_EQ(plant->scaleY, 0.2);
    run(1000);
    // Half of the 2000 ms gives 0.2 + (1.5 - 0.2) / 2 = 0.85. One frame moves the scale by about
    // 0.01, which the tolerance of 0.02 covers.
    EXPECT_NEAR(plant->scaleY, 0.85, 0.02) << "half way";
    EXPECT_NEAR(plant->scaleX, -0.85, 0.02) << "mirrored while it grows";
    ASSERT_TRUE(runUntil([&] { return plant->state() == ButtonState::Available; }));
    EXPECT_DOUBLE_EQ(plant->scaleY, 1.5);
    EXPECT_EQ(grown, 1);
    ASSERT_TRUE(runUntil([&] { return plant->state() == ButtonState::Decay; }));
    // Half of the decay time has passed, so a plant that shrank while rotting would already be
    // smaller than 1.5.
    run(500);
    EXPECT_DOUBLE_EQ(plant->scaleY, 1.5) << "without a decay scale it keeps its size";
}

TEST_F(GrowTest, APopAtTheStartHoldsTheGrowthBack) {
    Grow* plant = buildPlant(Record{{"startGrowScale", 0.5},
                                    {"endGrowScaleMin", 1.5},
                                    {"endGrowScaleMax", 1.5},
                                    {"popOnPrepare", true},
                                    {"popOnAvailable", true}});
    plant->setState(ButtonState::Prepare);
    EXPECT_TRUE(plant->popping);
    run(160);
    EXPECT_NE(plant->scaleX, plant->scaleY) << "squashed and stretched";
    ASSERT_TRUE(runUntil([&] { return !plant->popping; }));
    // The pop takes about 700 ms, and timeInState goes on counting through it, so the phase as a
    // whole gets no longer.
    EXPECT_NEAR(static_cast<double>(plant->timeInState()), 700, 40);
    EXPECT_NEAR(plant->scaleY, 0.5, 0.02) << "the growth waited for the pop";
    // The rest of the phase, 1300 ms, takes it to the ripe scale.
    run(650);
    // The growth is spread over what is left after the pop: 650 of 1300 ms is half, so the scale
    // is 0.5 + (1.5 - 0.5) / 2 = 1.0.
    EXPECT_NEAR(plant->scaleY, 1.0, 0.03);
    ASSERT_TRUE(runUntil([&] { return plant->state() == ButtonState::Available; }));
    EXPECT_TRUE(plant->popping) << "it pops into its ripe size";
    ASSERT_TRUE(runUntil([&] { return !plant->popping; }));
    // The end of the pop must leave both axes exactly at the ripe scale, with nothing left of the
    // squash.
    EXPECT_DOUBLE_EQ(plant->scaleX, 1.5);
    EXPECT_DOUBLE_EQ(plant->scaleY, 1.5);
}

TEST_F(GrowTest, ADecayScaleShrinksThePlantWhileItRots) {
    Grow* plant = buildPlant(Record{{"decayGrowScale", 0.25}, {"endGrowScaleMin", 1}, {"endGrowScaleMax", 2}});
    plant->setState(ButtonState::Prepare);
    EXPECT_TRUE(plant->endGrowScale == 1 || plant->endGrowScale == 2) << "whole bounds draw a whole scale";
    ASSERT_TRUE(runUntil([&] { return plant->state() == ButtonState::Decay; }));
    // Twice the decayDuration of 1000 ms, so the shrinking is finished and the scale must be
    // exactly 0.25, whether the plant ripened at 1 or at 2.
    run(2000);
    EXPECT_DOUBLE_EQ(plant->scaleX, 0.25);
}

} // namespace
} // namespace crumb
