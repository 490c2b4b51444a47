/*
 * The tests put guest characters and an entertainer into a level built by a real engine, with a
 * resource list that holds a single character set. A recording task stands in for the playing of
 * animations, so a test asks for an idle animation, lets the level's tasks run a frame and then
 * reads the names from the fixture's list. They check which idle animations may be picked and
 * when, and how a click changes the entertainer's selection.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "framework/Classes.h"
#include "game/level/CruLevel.h"
#include "game/level/StoryBars.h"
#include "game/objects/CruCharacter.h"
#include "game/tasks/Task.h"

namespace crumb {
namespace {

// Stands in for the animation task: it only remembers what it was asked to play.
class PlayedTask : public Task {
public:
    // Static because the class registry builds the tasks, so a test has no instance to hand the
    // list to. The fixture must point it at its own vector before a task starts, as start() uses
    // it unchecked.
    static inline std::vector<std::string>* played = nullptr;
    std::optional<bool> start() override {
        played->push_back(get("animation").asString());
        return false;
    }
};

struct CharacterBehaviourTest : ::testing::Test {
    CharacterBehaviourTest() {
        Task::bind(engine.classes());
        // Tasks asked for under the name PlayAnimationTask are built as the recorder, so the code
        // under test needs no change.
        engine.classes().derive<PlayedTask>("PlayAnimationTask", "ScriptTask");
        PlayedTask::played = &played;
        CruLevel::bind(engine.classes());
        StoryBars::bind(engine.classes());
        SpriteExt::bind(engine.classes());
        LevelObject::bind(engine.classes());
        Character::bind(engine.classes());
        CruCharacter::bind(engine.classes());
        // IDLE_MISSING and IDLE_NOPE, which the tests ask for, are left out of this set on
        // purpose.
        auto anims = Record::make({{"IDLE", Record::list({0})},
                                   {"IDLE_A", Record::list({0})},
                                   {"IDLE_B", Record::list({0})},
                                   {"IDLE_C", Record::list({0})}});
        engine.env().setGlobal(
            "resourceList",
            Record::make({{"characters", Record::make({{"GUEST", Record::make({{"class", "Image"},
                                                                               {"file", "art/guest.svg"},
                                                                               {"animations", anims}})}})}}));
        level = std::dynamic_pointer_cast<CruLevel>(engine.build(Record{{"class", "CruLevel"}}));
    }
    // The raw pointer stays usable because the layer holds the child. It is null if the built
    // object is not a CruCharacter.
    CruCharacter* guest(std::initializer_list<Value> idles) {
        auto list = Record::make();
        for (const Value& a : idles)
            list->push_back(Record::make({{"a", a}, {"c", 1}}));
        return dynamic_cast<CruCharacter*>(level->gameLayer()
                                               .newChild(Record{{"class", "CruCharacter"},
                                                                {"baseAnimation", "GUEST"},
                                                                {"playIdleAnimations", true},
                                                                {"idleAnimations", list}})
                                               .get());
    }
    RecordingLog log;
    // The engine takes the log by reference, so the log is declared before it and outlives it.
    Engine engine{log, Environment::Options{".", "English", true}};
    std::shared_ptr<CruLevel> level;
    std::vector<std::string> played;
};

TEST_F(CharacterBehaviourTest, WithThreeIdleAnimationsOrMoreNoneComesTwiceRunning) {
    // Three of the four names are in the set, which is just enough for the rule against repeats to
    // apply.
    CruCharacter* c = guest({"IDLE_A", "IDLE_B", "IDLE_MISSING", "IDLE_C"});
    ASSERT_TRUE(c->canPlayIdleAnimations());
    for (int i = 0; i < 60; ++i) {
        c->playIdleAnimation();
        // A frame after each request lets the task start, and so record its name, before the next
        // request.
        level->tasks().frame(16);
    }
    // Sixty requests give sixty entries, so the missing animation does not cost a turn either.
    ASSERT_EQ(played.size(), 60u);
    for (std::size_t i = 1; i < played.size(); ++i)
        EXPECT_NE(played[i], played[i - 1]);
    EXPECT_EQ(std::count(played.begin(), played.end(), "IDLE_MISSING"), 0) << "an animation the set lacks never plays";
}

TEST_F(CharacterBehaviourTest, IdleAnimationsWaitForStoriesAndNeedPlayableEntries) {
    CruCharacter* c = guest({"IDLE_A"});
    // The story has no tasks; listing the character among its actors is enough to hold it.
    level->tasks().newAnimation("story", Record::list({c->shared_from_this()}));
    EXPECT_FALSE(c->canPlayIdleAnimations()) << "a story uses the character";
    EXPECT_FALSE(guest({"IDLE_NOPE"})->canPlayIdleAnimations());
    // A fresh guest, since the first is still held by the story and would answer false for that
    // reason.
    CruCharacter* quiet = guest({"IDLE_A"});
    quiet->playIdleAnimations = false;
    EXPECT_FALSE(quiet->canPlayIdleAnimations());
}

TEST_F(CharacterBehaviourTest, TheEntertainerIsSelectedByAClickAndNobodyWorksAtIt) {
    auto* bunny = dynamic_cast<Entertainer*>(level->gameLayer().newChild(Record{{"class", "Entertainer"}}).get());
    EXPECT_EQ(bunny->introductionTextId, "UNLOCKED_ENTERTAINER");
    EXPECT_TRUE(bunny->clickable);
    EXPECT_FALSE(bunny->allowWork(nullptr));
    // A click toggles the selection and answers true both ways: the first selects, the second
    // deselects.
    EXPECT_TRUE(bunny->onClick());
    EXPECT_TRUE(bunny->selected);
    EXPECT_TRUE(bunny->onClick());
    EXPECT_FALSE(bunny->selected);
    // A text id in the description takes the place of the class's default.
    auto* own = dynamic_cast<Entertainer*>(
        level->gameLayer().newChild(Record{{"class", "Entertainer"}, {"introductionTextId", "MEET_MIRETH"}}).get());
    EXPECT_EQ(own->introductionTextId, "MEET_MIRETH");
}

} // namespace
} // namespace crumb
