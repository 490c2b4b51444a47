/*
 * Seats a character at a table through the level's own tasks and checks both sides of the bond:
 * the character's sitting state and the chair's occupant. The fixture builds a level with one
 * table of two chairs and one character, then each test queues tasks and ticks the level until
 * they have run. Sprites are looked up by name, as the tasks name them.
 */
#include <gtest/gtest.h>

#include "game/GameClasses.h"

#include "engine/Engine.h"
#include "game/level/CruLevel.h"
#include "game/objects/CruCharacter.h"
#include "game/objects/Table.h"
#include "game/tasks/TaskClasses.h"
#include "game/tasks/WalkToTask.h"

namespace crumb {
namespace {

struct SeatingTest : ::testing::Test {
    SeatingTest() {
        // The classes must be bound before build, which finds CruLevel by its name.
        bindGameClasses(engine.classes());
        level = std::dynamic_pointer_cast<CruLevel>(engine.build(Record{{"class", "CruLevel"}}));
        auto chairs = Record::list({Record::make({{"x", 360}, {"y", 420}, {"direction", "right"}}),
                                    Record::make({{"x", 480}, {"y", 420}, {"direction", "left"}})});
        level->gameLayer().newChild(
            Record{{"class", "Table"}, {"name", "table1-2"}, {"x", 420}, {"y", 430}, {"chairs", chairs}});
        level->gameLayer().newChild(Record{{"class", "Character"}, {"name", "grandpa"}, {"x", 100}, {"y", 500}});
        level->onLevelInitialized();
        grandpa = dynamic_cast<Character*>(level->getSpriteExt("grandpa"));
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i)
            level->tick(50);
    }
    // The order of these members matters: engine takes log, so log is made first and destroyed
    // last, and the level goes before the engine.
    RecordingLog log;
    Engine engine{log, Environment::Options{".", "English", true}};
    std::shared_ptr<CruLevel> level;
    Character* grandpa = nullptr;
};

TEST_F(SeatingTest, ATablesChairsAreNamedFromOneAndCountedFromZero) {
    auto* table = dynamic_cast<Table*>(level->getSpriteExt("table1-2"));
    ASSERT_EQ(table->chairCount(), 2u);
    // The name's number is the index plus one: getChair(0) is table1-2_chair1, and index 2 is past
    // the end.
    EXPECT_EQ(table->getChair(0), level->getSpriteExt("table1-2_chair1"));
    EXPECT_EQ(table->getChair(1)->direction, "left");
    EXPECT_EQ(table->getChair(2), nullptr);
}

TEST_F(SeatingTest, SittingStandingAndWalkingAway) {
    level->tasks().addTask(Record{{"class", "SitTask"}, {"actor", "grandpa"}, {"chair", "table1-2_chair2"}});
    run(1);
    EXPECT_TRUE(grandpa->sitting());
    // He came from x 100, so 480 and "left" can only be the second chair's values.
    EXPECT_EQ(grandpa->x, 480);
    EXPECT_EQ(grandpa->direction(), "left");
    EXPECT_EQ(dynamic_cast<Chair*>(level->getSpriteExt("table1-2_chair2"))->occupant(), grandpa);

    level->tasks().addTask(Record{{"class", "StandUpTask"}, {"actor", "grandpa"}});
    run(1);
    EXPECT_FALSE(grandpa->sitting());
    EXPECT_EQ(dynamic_cast<Chair*>(level->getSpriteExt("table1-2_chair2"))->occupant(), nullptr);

    // Both tasks have the same actor, so the walk queues behind the sitting; two frames reach its
    // start.
    level->tasks().addTask(Record{{"class", "SitTask"}, {"actor", "grandpa"}, {"chair", "table1-2_chair1"}});
    level->tasks().addTask(
        Record{{"class", "WalkToTask"}, {"actor", "grandpa"}, {"target", Record::make({{"x", 100}, {"y", 600}})}});
    run(2);
    EXPECT_FALSE(grandpa->sitting()) << "walking stands a seated character up";
    EXPECT_EQ(dynamic_cast<Chair*>(level->getSpriteExt("table1-2_chair1"))->occupant(), nullptr);

    level->tasks().addTask(Record{{"class", "SitTask"}, {"actor", "grandpa"}, {"chair", "table9_chair1"}});
    run(60); // after the walk
    EXPECT_FALSE(engine.errors().empty()) << "a chair the level lacks is a fault in the story";
}

} // namespace
} // namespace crumb
