/*
 * The tests describe a story as data in the global animationsDesc, have the level's task system
 * build it and step it frame by frame. DiaryTask notes each start as "+name" and each end as
 * "-name", so the diary shows which tasks ran in sequence and which side by side. Other tests
 * follow what surrounds a story: finding or making its actors, starting it by a trigger, and the
 * music moods and emotions it leaves behind. A story has to be set with scene() before
 * createAnimation() is called, and it moves on only when run() passes frames.
 */
#include <gtest/gtest.h>

#include "game/GameClasses.h"

#include "TaskDiary.h"
#include "engine/Engine.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/objects/CruCharacter.h"
#include "game/tasks/TaskClasses.h"
#include "game/tasks/TaskSystem.h"

namespace crumb {
namespace {

struct CutsceneBuilderTest : ::testing::Test {
    CutsceneBuilderTest() {
        bindGameClasses(engine.classes());
        DiaryTask::bind(engine.classes(), diary);
        // The grandpa type gives only a walk speed; its class has to come from the default type,
        // whose speed of 292 it overrides with 200.
        auto types = Record::make({{"default", Record::make({{"class", "CruCharacter"}, {"walkSpeed", 292}})},
                                   {"grandpa", Record::make({{"walkSpeed", 200}})}});
        level = std::dynamic_pointer_cast<CruLevel>(
            engine.build(Record{{"class", "CruLevel"}, {"heroId", "nolla"}, {"characterTypes", types}}));
        // The name matches the level's heroId, so an actor called "hero" resolves to this
        // character.
        level->gameLayer().newChild(Record{{"class", "Character"}, {"name", "nolla"}});
        level->gameLayer().newChild(Record{{"class", "Object"}, {"name", "bike"}});
    }
    static RecordPtr step(const char* name, Millis duration) {
        return Record::make({{"class", "DiaryTask"}, {"comment", name}, {"duration", duration}});
    }
    /// One story "scene" with three tasks and the given actors and tree.
    void scene(RecordPtr actors, RecordPtr tree) {
        // The tree refers to tasks by these keys. At 100 ms a frame, tasks 1 and 2 last one frame
        // each and task 3 lasts three.
        auto list = Record::make({{1, step("1", 100)}, {2, step("2", 100)}, {3, step("3", 300)}});
        auto entry = Record::make({{"class", "TasksAnimation"},
                                   {"id", "scene"},
                                   {"idx", 1},
                                   {"name", ""},
                                   {"actors", actors},
                                   {"list", list},
                                   {"tree", tree}});
        // Replaces the whole global, so there is one story at a time and a later call of scene()
        // changes what "scene" means.
        engine.env().setGlobal("animationsDesc", Record::list({entry}));
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i)
            level->tasks().frame(100);
    }
    RecordingLog log;
    Engine engine{log, Environment::Options{".", "English", true}};
    std::shared_ptr<CruLevel> level;
    std::vector<std::string> diary;
};

TEST_F(CutsceneBuilderTest, ListsAlternateBetweenSequenceAndParallelByDepth) {
    struct Case {
        RecordPtr tree;
        std::vector<std::string> afterOneFrame;
    };
    // The outermost list runs in sequence, a list inside it in parallel, and one inside that in
    // sequence again. In the third tree 1 and 3 start together; when 1 ends after 100 ms, 2
    // follows within the same frame while 3 still runs.
    const Case cases[] = {
        {Record::list({1, 2, 3}), {"+1", "-1", "+2"}},
        {Record::list({Record::list({1, 2, 3})}), {"+1", "+2", "+3", "-1", "-2"}},
        {Record::list({Record::list({Record::list({1, 2}), 3})}), {"+1", "+3", "-1", "+2"}},
        {Record::list({9, 2, 3}), {"+2", "-2", "+3"}}, // an unknown number is skipped: 2 comes first
    };
    for (const Case& c : cases) {
        diary.clear();
        scene(Record::make(), c.tree);
        ASSERT_NE(level->tasks().createAnimation("scene"), nullptr);
        run(1);
        EXPECT_EQ(diary, c.afterOneFrame);
        // A thousand milliseconds outlast the longest tree, which takes 100 + 100 + 300 = 500, so
        // no leftover task writes into the next case's diary.
        run(10);
    }
    EXPECT_TRUE(log.contains("Warning: 9 is not a valid index in animation ''"));
}

TEST_F(CutsceneBuilderTest, ActorsAreFoundInTheRoomOrMadeForTheStory) {
    // The list covers the ways to name an actor: by role, by the name of an object in the room, by
    // character type, and by a table written as text that gives a base and a name of its own.
    scene(Record::list(
              {"hero", "bike", "grandpa", "{base=\"grandpa\", name=\"visitor\", optional=false}", "cleaner", ""}),
          Record::list({1}));
    TaskTree* tree = level->tasks().createAnimation("scene");
    ASSERT_NE(tree, nullptr);
    // Actors keep the positions of the list, counted from 1, whether they were found, made or left
    // as names.
    const Record& actors = *tree->actors();
    EXPECT_EQ(actors.at(1).object().get(), level->getSpriteExt("nolla"));
    EXPECT_EQ(actors.at(2).object().get(), level->getSpriteExt("bike"));
    auto* grandpa = dynamic_cast<Character*>(level->getSpriteExt("grandpa"));
    ASSERT_NE(grandpa, nullptr) << "a character type the room lacks is made";
    EXPECT_EQ(actors.at(3).object().get(), grandpa);
    // The speed comes from the grandpa type and not from the default.
    EXPECT_EQ(grandpa->walkSpeed, 200);
    EXPECT_TRUE(grandpa->get("createdInAnimation").truthy());
    EXPECT_NE(level->getSpriteExt("visitor"), nullptr);
    EXPECT_EQ(actors.at(5), Value("cleaner")) << "no cleaner and no object of that name: it stays a name";
    EXPECT_EQ(actors.at(6), Value(""));

    // A second story finds grandpa in the room now; a caller may hand an actor in.
    auto bike = level->getSpriteExt("bike")->shared_from_this();
    // The actor handed in under "hero" wins over the level's own hero, so the first position now
    // holds the bike.
    TaskTree* again = level->tasks().createAnimation("scene", Record::make({{"hero", bike}}));
    EXPECT_EQ(again->actors()->at(1).object(), bike);
    EXPECT_EQ(again->actors()->at(3).object().get(), grandpa);
}

TEST_F(CutsceneBuilderTest, TheAnimationTriggerStartsAStoryThatItsSenderCanWaitFor) {
    scene(Record::make(), Record::list({1, 2}));
    EXPECT_EQ(level->fireTrigger("animation", Record::make({{"name", "scene"}})), Value(true));
    // The flag behind this pointer turns true when the story ends; that is how a sender can wait
    // for it.
    auto ended = level->tasks().takeTriggeredStory();
    ASSERT_NE(ended, nullptr);
    EXPECT_EQ(level->tasks().takeTriggeredStory(), nullptr) << "handed out once";
    // The two steps need 100 ms each, so the story is still in its second step after one frame.
    run(1);
    EXPECT_FALSE(*ended);
    run(2);
    EXPECT_TRUE(*ended);
    EXPECT_TRUE(level->fireTrigger("animation", Record::make({{"name", "nothing"}})).isNil())
        << "a story the level lacks goes on to the level, which answers nothing";
}

// Each case starts one story, looks at it while it runs and again after its end.
TEST_F(CutsceneBuilderTest, AStorySetsItsMoodsAndClearsTheEmotionsItAsksFor) {
    auto* nolla = dynamic_cast<Character*>(level->getSpriteExt("nolla"));
    auto* grandpa = dynamic_cast<Character*>(
        level->gameLayer().newChild(Record{{"class", "Character"}, {"name", "grandpa"}}).get());
    struct Case {
        Value start, end, reset;
        std::string during, after;
        bool heroCleared, grandpaCleared;
    };
    // Without a reset setting the hero alone loses the emotion; "none" clears nobody, "all" clears
    // both, and a name clears just that character.
    const Case cases[] = {
        {"SAD", Value(), Value(), "SAD", "", true, false},
        {"-", "HAPPY", "none", "", "HAPPY", false, false},
        {Value(), Value(), "all", "", "", true, true},
        {Value(), Value(), "grandpa", "", "", false, true},
    };
    for (const Case& c : cases) {
        // The cases share one level, so the mood and both emotions are put back before each story.
        level->setMusicMood("");
        nolla->setEmotion("LAUGH");
        grandpa->setEmotion("SURPRISED");
        // The only task lasts 300 ms: one frame lands inside the story, and three more carry it
        // past its end.
        scene(Record::list({"nolla", "grandpa"}), Record::list({3}));
        // The record is shared with the global, so the settings added here are seen when the story
        // is created.
        RecordPtr entry = engine.env().global("animationsDesc").record()->at(1).recordPtr();
        entry->set(Key("musicMoodStart"), c.start);
        entry->set(Key("musicMoodEnd"), c.end);
        entry->set(Key("resetEmotionsOnFinish"), c.reset);
        level->tasks().createAnimation("scene");
        run(1);
        EXPECT_EQ(level->musicMood(), c.during);
        run(3);
        EXPECT_EQ(level->musicMood(), c.after);
        EXPECT_EQ(nolla->emotion().empty(), c.heroCleared);
        EXPECT_EQ(grandpa->emotion().empty(), c.grandpaCleared);
    }
}

TEST_F(CutsceneBuilderTest, ATriggerTaskThatStartsAStoryLastsUntilItEnds) {
    scene(Record::make(), Record::list({3}));
    TaskTree& outer = level->tasks().newAnimation("outer");
    // The diary task is queued behind the trigger and can start only once the trigger task counts
    // as finished.
    outer.root()
        .add(Record{{"class", "TriggerTask"}, {"trigger", "animation"}, {"name", "scene"}})
        .atEnd(Record{{"class", "DiaryTask"}, {"comment", "after"}});
    // Two frames fall short of the 300 ms of the inner story, so "+after" must not be there yet.
    run(2);
    EXPECT_EQ(diary, std::vector<std::string>{"+3"}) << "the inner story runs; what follows the trigger waits";
    // Four more frames pass the inner story's end and leave time for the task that waited.
    run(4);
    EXPECT_EQ(diary, (std::vector<std::string>{"+3", "-3", "+after", "-after"}));
}

TEST_F(CutsceneBuilderTest, AStoryWithoutAnEntryIsNothingAndAnEmptyIdIsLogged) {
    scene(Record::make(), Record::list({1}));
    // An id with no entry gives null, so callers may ask for a story that a level need not have.
    EXPECT_EQ(level->tasks().createAnimation("postShift"), nullptr);
    EXPECT_EQ(level->tasks().createAnimation(""), nullptr);
    EXPECT_TRUE(log.contains("Not an id: "));
}

} // namespace
} // namespace crumb
