/*
 * Checks how an AnimationPlay counts its cycles, and how a level object picks its worker, its
 * working time and its clickable state. The object tests share a CruLevel whose hero and tuning
 * values serve as fallbacks for the objects and characters added to its game layer.
 */
#include <gtest/gtest.h>

#include "game/GameClasses.h"

#include "engine/Engine.h"
#include "game/level/CruLevel.h"
#include "game/objects/AnimationPlay.h"
#include "game/objects/Character.h"
#include "game/objects/CruCharacter.h"
#include "game/tasks/Task.h"

namespace crumb {
namespace {

TEST(AnimationPlayTest, CyclesCountAndARepeatingPlayNeverCountsAsCycling) {
    struct Case {
        int cycles;
        Millis after;
        bool cycling;
        int frame;
    };
    // A cycle is three frames of 100 ms. A count of 0 still plays once: over at 300, resting on
    // the last frame. With 2 cycles, 450 is 150 into the second, so frame 11. With -1 it repeats,
    // and 10000 % 300 = 100 also gives 11.
    for (const Case& c : {Case{0, 250, true, 12},
                          {0, 300, false, 12},
                          {2, 450, true, 11},
                          {2, 600, false, 12},
                          {-1, 10000, false, 11}}) {
        AnimationPlay play;
        play.start("BLINK", {10, 11, 12}, c.cycles, 100, false);
        play.advance(c.after);
        EXPECT_EQ(play.cycling(), c.cycling) << c.cycles << " cycles after " << c.after;
        EXPECT_EQ(play.frame(), c.frame) << c.cycles << " cycles after " << c.after;
    }
    AnimationPlay stretched;
    stretched.start("WORK", {0, 1, 2, 3}, 2, 100, false);
    // Stretches the frame time from 100 so that 2 * 4 * 125 = 1000.
    stretched.matchDuration(1000);
    EXPECT_DOUBLE_EQ(stretched.frameTime(), 125) << "two cycles of four frames fill a second";
}

struct LevelObjectTest : ::testing::Test {
    LevelObjectTest() {
        bindGameClasses(engine.classes());
        level = std::dynamic_pointer_cast<CruLevel>(engine.build(
            Record{{"class", "CruLevel"},
                   {"heroId", "nolla"},
                   {"values", Record::make({{"workDuration", 2000}, {"actorWorkDurationMultiplier", 1}})}}));
        hero = add<Character>(Record{{"class", "Character"}, {"name", "nolla"}});
        helper = add<Character>(Record{{"class", "Character"}, {"name", "valdero"}});
    }
    template <class T>
    T* add(Record desc) {
        // Null when the class named in desc does not build a T. The layer keeps the node, so the
        // raw pointer is good only while the level holds it.
        return dynamic_cast<T*>(level->gameLayer().newChild(desc).get());
    }
    RecordingLog log;
    Engine engine{log, Environment::Options{".", "English", true}};
    std::shared_ptr<CruLevel> level;
    Character* hero = nullptr;
    Character* helper = nullptr;
};

TEST_F(LevelObjectTest, TheWorkCharacterIsTheNamedOneWhileItWorksElseTheHeroine) {
    auto* oven = add<LevelObject>(Record{{"class", "Object"}, {"name", "oven"}, {"workCharacter", "valdero"}});
    EXPECT_EQ(oven->getWorkCharacter(), helper);
    helper->workActive = false;
    EXPECT_EQ(oven->getWorkCharacter(), hero) << "an assistant off work leaves the work to the heroine";
    helper->workActive = true;
    // Blocking differs from being off work: the work does not pass to the heroine.
    helper->blockWork = true;
    EXPECT_EQ(oven->getWorkCharacter(), nullptr) << "a blocked worker means nobody works here";

    auto* lost = add<LevelObject>(Record{{"class", "Object"}, {"name", "lost"}, {"workCharacter", "nobody"}});
    // The failed lookup clears the field, so the check on workCharacter has to come after this
    // call.
    EXPECT_EQ(lost->getWorkCharacter(), hero);
    EXPECT_TRUE(lost->workCharacter.isNil()) << "a name is tried once";
}

TEST_F(LevelObjectTest, WorkTimeIsTheObjectsTuningValueScaledByTheActors) {
    auto* stove = add<LevelObject>(Record{{"class", "Object"}, {"name", "stove"}});
    EXPECT_EQ(stove->getWorkDurationWith(nullptr), 2000);
    // The actor's own multiplier is used in place of the level's 1: 2000 * 0.5 = 1000.
    auto* quick = add<Character>(Record{
        {"class", "Character"}, {"name", "quick"}, {"values", Record::make({{"actorWorkDurationMultiplier", 0.5}})}});
    EXPECT_EQ(stove->getWorkDurationWith(quick), 1000);
    auto* slow = add<LevelObject>(Record{{"class", "Object"}, {"name", "slow"}, {"workDuration", 3000}});
    EXPECT_EQ(slow->getWorkDurationWith(nullptr), 3000) << "an object's own value wins over the level's";
}

TEST_F(LevelObjectTest, InitialClickableSetsClickableOnlyWhenGiven) {
    EXPECT_FALSE(
        add<LevelObject>(Record{{"class", "Object"}, {"clickable", true}, {"initialClickable", false}})->clickable);
    // An absent initialClickable must not be read as false.
    EXPECT_TRUE(add<LevelObject>(Record{{"class", "Object"}, {"clickable", true}})->clickable);
}

} // namespace
} // namespace crumb
