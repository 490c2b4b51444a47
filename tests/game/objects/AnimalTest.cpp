/*
 * Keeps a hen in a small room and checks how it lays eggs, moves, takes a tap and behaves during a
 * story. buildHen() sets up the hen and the basket that its eggs go to, with keys a test can
 * override. Tests then either run the room until the hen lays by itself or force an egg with
 * layNow(). dropCount, the eggs lying, and timeForNextDrop, the wait in milliseconds, are the
 * state most tests watch, and they often set the wait by hand to keep further eggs away.
 */
#include "../shift/SmallRoom.h"

#include "game/objects/Animal.h"
#include "game/objects/IngredientButton.h"

namespace crumb {
namespace {

RecordPtr point(double px, double py) {
    return Record::make({{"x", px}, {"y", py}});
}

/// The small room with a hen that lays eggs by the left wall and an egg basket on the counter.
struct AnimalTest : testing::SmallRoom {
    void buildHen(Record henKeys = {}, int basketStock = 0) {
        // The shortest and longest wait are equal, so the drawn wait is exactly 1000 ms unless a
        // test sets others.
        Record desc{{"class", "Animal"},
                    {"name", "hen"},
                    {"width", 40},
                    {"height", 40},
                    {"walkLocations", Record::list({point(600, 400), point(700, 450)})},
                    {"dropLocations", Record::list({point(300, 400)})},
                    {"drop", "BUTTON#egg"},
                    {"dropNotify", "egg_basket"},
                    {"dropWorkDuration", 300},
                    {"dropWorkOffset", point(0, 10)},
                    {"dropMinDelay", 1000},
                    {"dropMaxDelay", 1000}};
        // Set after the defaults, so a key given by the test replaces the one above.
        for (const auto& [k, v] : henKeys)
            desc.set(k, v);
        objects.push_back(desc);
        objects.push_back(Record{{"class", "IngredientButton"},
                                 {"name", "egg_basket"},
                                 {"ingredientName", "#egg"},
                                 {"usesStock", true},
                                 {"stock", basketStock},
                                 {"maxStock", 20},
                                 {"x", 100},
                                 {"y", 600},
                                 {"width", 48},
                                 {"height", 40}});
        // A guest far off keeps the shift open.
        auto late = Record::make({{"trigger", "spawn"}, {"delay", 600000}, {"place", "counter"}});
        // The hen and the basket have to be among the objects before the room is built, and the
        // hen can be looked up only after it.
        build(Record{{"extraProducts", Record::list({"#bread#cheese", "#milk", "#egg"})},
                     {"trigger", Record::make({{"class", "TriggerSystem"}, {"triggers", Record::list({late})}})}});
        hen = object<Animal>("hen");
    }
    /// The drops lying in the room, in the order they were laid.
    std::vector<IngredientButton*> drops() const {
        std::vector<IngredientButton*> out;
        Node& room = level->gameLayer();
        // Walks all nodes under the game layer and picks the eggs by the name the hen gives them.
        for (Node* n = room.getNext(&room); n; n = n->getNext(&room))
            if (auto* b = dynamic_cast<IngredientButton*>(n); b && b->name == "Drop from hen")
                out.push_back(b);
        return out;
    }
    /// Lays at once where the hen stands.
    IngredientButton* layNow() {
        // Laying needs both: the hen at a drop location and its wait run out. Setting them by hand
        // spares the walk, so the egg lies wherever the hen is.
        hen->atDropLocation = true;
        hen->timeForNextDrop = 0;
        EXPECT_TRUE(hen->doDropFunc());
        return drops().empty() ? nullptr : drops().back();
    }
    void collect(IngredientButton& drop) {
        // Calls the click hook directly and runs until the hero has come and done the work. A
        // failed ASSERT leaves only this helper, not the test that called it.
        drop.call(Hook<bool()>{"onClick"});
        ASSERT_TRUE(runUntil([&] { return drop.pendingWork == 0; }));
    }

    Animal* hen = nullptr;
};

TEST_F(AnimalTest, AnEmptyCollectorBringsTheNextDropWithinASecond) {
    // With 3 eggs in stock the wait of at least 5000 ms just runs down, to no less than 3900 after
    // the first 1100.
    buildHen(Record{{"dropMinDelay", 5000}, {"dropMaxDelay", 10000}}, 3);
    auto* basket = object<IngredientButton>("egg_basket");
    run(1100);
    EXPECT_GE(hen->timeForNextDrop, 5000 - 1100) << "a stocked basket leaves the wait alone";
    // From here the wait is at most 1000 ms: some is left after 900, and none after 1100.
    basket->stock = 0;
    run(900);
    EXPECT_GT(hen->timeForNextDrop, 0);
    run(200);
    EXPECT_LE(hen->timeForNextDrop, 0) << "cut to a second";
}

TEST_F(AnimalTest, ADueDropIsLaidAtADropLocationOnTheSpotItself) {
    buildHen(Record{{"dropOffset", point(0, 20)}, {"workSoundId", "SOUND_CHICKEN"}, {"dropFloor", 3}}, 2);
    ASSERT_TRUE(runUntil([&] { return !drops().empty(); }, 20000));
    EXPECT_EQ(hen->x, 300);
    // The drop lands 20 below the hen, so the hen stops at 400 - 20 = 380 for it to lie at 400.
    // The hero's place is 10 below the egg, at 410.
    EXPECT_EQ(hen->y, 380) << "it stands where its drop lands on the location";
    IngredientButton* egg = drops().front();
    EXPECT_EQ(egg->screenPosition(), (Point{300, 400}));
    EXPECT_EQ(egg->workPos, (Point{300, 410}));
    EXPECT_EQ(egg->ingredientName, "#egg");
    EXPECT_EQ(egg->notifyObject.get(), object("egg_basket"));
    EXPECT_TRUE(egg->deactivateOnWorkFinish);
    EXPECT_EQ(egg->floor, 3);
    EXPECT_EQ(hen->dropCount, 1);
    EXPECT_FALSE(hen->atDropLocation);
    EXPECT_GT(hen->timeForNextDrop, 0) << "a new wait is drawn";

    // Keeps a second egg from being laid during the collection, which would spoil the count of 0
    // below.
    hen->timeForNextDrop = 60000;
    collect(*egg);
    EXPECT_EQ(object<IngredientButton>("egg_basket")->stock, 3);
    EXPECT_EQ(egg->state(), ButtonState::Inactive);
    // The egg goes into the basket named by dropNotify, whose stock rises from 2 to 3, and not
    // onto the tray.
    EXPECT_TRUE(level->tray().empty());
    EXPECT_EQ(hen->dropCount, 0);
}

TEST_F(AnimalTest, LayingFacingLeftTurnsRightAndOtherDirectionsStay) {
    buildHen();
    for (const auto& [before, after] : {std::pair{"left", "right"}, {"up", "up"}, {"down", "down"}}) {
        hen->setDirection(before);
        layNow();
        EXPECT_EQ(hen->direction(), after) << before;
    }
    EXPECT_EQ(hen->dropCount, 3);
}

TEST_F(AnimalTest, AtItsLimitTheAnimalLaysAgainAWholeWaitAfterACollection) {
    buildHen(Record{{"dropMinDelay", 7000}, {"dropMaxDelay", 7000}}, 5);
    struct Case {
        int dropMax;
        bool redrawn;
    };
    // One egg is lying each time: a dropMax of 1 is reached, one of 4 is not, and -1 acts like a
    // limit reached.
    for (const Case c : {Case{-1, true}, Case{1, true}, Case{4, false}}) {
        hen->dropMax = c.dropMax;
        IngredientButton* egg = layNow();
        ASSERT_NE(egg, nullptr);
        // Set after laying, which draws a wait of its own. A wait left alone stays far above 7000
        // after the collection, while a new one starts at 7000, so that figure tells them apart.
        hen->timeForNextDrop = 50000;
        collect(*egg);
        EXPECT_EQ(hen->timeForNextDrop < 7000, c.redrawn) << c.dropMax << ": " << hen->timeForNextDrop;
        EXPECT_EQ(hen->dropCount, 0);
    }
}

TEST_F(AnimalTest, AFullAnimalLaysNothingUntilADropGoesAndEachDropFreesItsPlaceOnce) {
    buildHen(Record{{"dropMax", 2}}, 5);
    IngredientButton* first = layNow();
    IngredientButton* second = layNow();
    hen->timeForNextDrop = 0;
    hen->atDropLocation = true;
    EXPECT_FALSE(hen->doDropFunc()) << "two are lying";
    // Ten times the wait of 1000 ms, so only the limit can be what holds the hen back.
    run(10000);
    EXPECT_EQ(drops().size(), 2u);

    // A drop that rots frees its place and leaves the wait as it was.
    const double wait = hen->timeForNextDrop;
    second->setState(ButtonState::Decay);
    EXPECT_EQ(hen->dropCount, 1);
    EXPECT_EQ(hen->timeForNextDrop, wait);

    // One that rots while it is being collected frees its place once: the one laid since still counts.
    IngredientButton* third = layNow();
    EXPECT_EQ(hen->dropCount, 2);
    // No fourth egg may join in, or the counts below would no longer show whether a place was
    // freed twice.
    hen->timeForNextDrop = 60000;
    first->call(Hook<bool()>{"onClick"});
    // Waits until the hero stands at the first egg with its work still pending. The work takes 300
    // ms, so 100 ms later the egg rots in the middle of it.
    ASSERT_TRUE(runUntil([&] {
        return first->pendingWork == 1 && level->hero()->x == first->workPos->x &&
               level->hero()->y == first->workPos->y;
    }));
    run(100);
    first->setState(ButtonState::Decay);
    EXPECT_EQ(hen->dropCount, 1);
    ASSERT_TRUE(runUntil([&] { return first->pendingWork == 0; }));
    // The end of the work must not lower the count again: the third egg is still lying.
    EXPECT_EQ(hen->dropCount, 1);
    EXPECT_EQ(third->state(), ButtonState::Available);
}

TEST_F(AnimalTest, ATapSendsItRunningFastThenItSulksAndCarriesOn) {
    buildHen(Record{{"aggroAnimation", "ANGRY"}});
    EXPECT_TRUE(hen->clickable);
    run(100);
    const double speed = hen->walkSpeed;
    click("hen");
    EXPECT_FALSE(hen->clickable) << "it cannot be tapped again while it runs";
    EXPECT_DOUBLE_EQ(hen->walkSpeed, speed * 3.5);
    run(32);
    EXPECT_TRUE(hen->walking());
    ASSERT_TRUE(runUntil([&] { return hen->clickable; }, 5000));
    EXPECT_DOUBLE_EQ(hen->walkSpeed, speed);
    EXPECT_FALSE(hen->walking());
    const Point at{hen->x, hen->y};
    // The run ends exactly on one of the places the hen knows: its two walk locations or its drop
    // location.
    EXPECT_TRUE(at == (Point{600, 400}) || at == (Point{700, 450}) || at == (Point{300, 400})) << at.x << "," << at.y;
}

TEST_F(AnimalTest, ATapWhileLayingLeavesTheDropToBeSeen) {
    buildHen(Record{{"aggroAnimation", "ANGRY"}, {"dropAnimation", "LAY"}, {"dropCycles", 3}});
    IngredientButton* egg = layNow();
    EXPECT_FALSE(egg->visible) << "hidden while it is being laid";
    click("hen");
    // The tap breaks off the laying that kept the egg hidden, so the egg has to appear at once.
    EXPECT_TRUE(egg->visible);
    run(3000);
    EXPECT_TRUE(egg->visible);
    EXPECT_EQ(hen->dropCount, 1);
}

TEST_F(AnimalTest, WithoutAnAngryAnimationATapDoesNothing) {
    buildHen();
    EXPECT_FALSE(hen->clickable);
    const double speed = hen->walkSpeed;
    click("hen");
    EXPECT_DOUBLE_EQ(hen->walkSpeed, speed);
}

TEST_F(AnimalTest, WithNothingToChooseFromItWaits) {
    // Both chances are 0 and the wait outlasts the run. The stock of 5 matters too, as an empty
    // basket would cut the wait to a second.
    buildHen(Record{{"waitChance", 0}, {"walkChance", 0}, {"dropMinDelay", 60000}, {"dropMaxDelay", 60000}}, 5);
    const Point start{hen->x, hen->y};
    run(10000);
    EXPECT_EQ((Point{hen->x, hen->y}), start);
    // front() is evaluated only if the expectation fails, so there is then an error to print.
    EXPECT_TRUE(engine.errors().empty()) << engine.errors().front();
}

TEST_F(AnimalTest, DuringAStoryItStandsAtItsPostAndLaysNothing) {
    // With a wait of 0 an egg is due all the time, so only the story keeps the hen from laying.
    buildHen(Record{{"stationaryPosition", point(800, 500)}, {"dropMinDelay", 0}, {"dropMaxDelay", 0}});
    level->startStory();
    run(8000);
    EXPECT_EQ(hen->x, 800);
    EXPECT_EQ(hen->y, 500);
    EXPECT_TRUE(drops().empty());
    level->endStory(false);
    ASSERT_TRUE(runUntil([&] { return !drops().empty(); }, 20000));
}

TEST_F(AnimalTest, ADropsFirstTapMarksItsHintAsSeen) {
    buildHen();
    IngredientButton* egg = layNow();
    // mayShowHint is a callable that may be unset, so it is tested before it is called.
    ASSERT_TRUE(level->hints.mayShowHint);
    EXPECT_TRUE(level->hints.mayShowHint("NewEgg"));
    egg->call(Hook<bool()>{"onClick"});
    EXPECT_FALSE(level->hints.mayShowHint("NewEgg"));
}

} // namespace
} // namespace crumb
