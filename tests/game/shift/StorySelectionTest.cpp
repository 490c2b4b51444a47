/*
 * Plays made-up stories over the small room and checks what they do to the level: the player's
 * pick is set aside and given back, and a story's trigger can end the level.
 */
#include "SmallRoom.h"

#include "game/objects/CruCharacter.h"

namespace crumb {
namespace {

struct StorySelectionTest : testing::SmallRoom {};

TEST_F(StorySelectionTest, OverlappingStoriesPutThePickAsideUntilTheLastHasEnded) {
    build(Record{{"entertainerId", "bunny"}}, addBunny);
    auto* bunny = object<Entertainer>("bunny");
    click("bunny");
    ASSERT_TRUE(bunny->selected);
    EXPECT_EQ(level->selectedObject(), bunny);

    TaskTree& first = level->tasks().newAnimation("first");
    first.root().add(Record{{"class", "Task"}, {"duration", 100}});
    TaskTree& second = level->tasks().newAnimation("second");
    second.root().add(Record{{"class", "Task"}, {"duration", 500}});
    // Frames are 16 ms, so the three runs stop at 64, 272 and 784 ms: both stories playing, only
    // the 500 ms one, then neither.
    run(50);
    EXPECT_FALSE(bunny->selected) << "a story clears the pick's flag";
    run(200);
    EXPECT_FALSE(bunny->selected) << "the second story still plays";
    run(500);
    EXPECT_TRUE(bunny->selected) << "given back when the last story has ended";
    EXPECT_EQ(level->selectedObject(), bunny);
}

TEST_F(StorySelectionTest, AStoryLevelEndsWhenItsStorySaysSo) {
    for (const char* trigger : {"nextLevel", "finishGame"}) {
        // Each trigger gets a fresh level, as the first is finished by the time the second is
        // tried.
        build(Record{{"isGamePlayLevel", false}});
        TaskTree& story = level->tasks().newAnimation("preShift");
        story.root()
            .add(Record{{"class", "Task"}, {"duration", 300}})
            .atEnd(Record{{"class", "TriggerTask"}, {"trigger", trigger}});
        // Stops at 112 ms, inside the 300 ms task; the next run reaches 512 ms, after the trigger
        // at its end.
        run(100);
        EXPECT_FALSE(level->finished()) << "the story still plays";
        run(400);
        EXPECT_TRUE(level->finished()) << trigger;
        EXPECT_EQ(level->endedBy(), trigger);
    }
}

} // namespace
} // namespace crumb
