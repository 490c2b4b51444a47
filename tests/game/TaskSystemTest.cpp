#include <gtest/gtest.h>

#include <map>

#include "TaskDiary.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "framework/Classes.h"
#include "game/tasks/Task.h"
#include "game/tasks/TaskSystem.h"

namespace crumb {
namespace {

struct TaskSystemTest : ::testing::Test, TaskWorld {
    TaskSystemTest() {
        Task::bind(engine.classes());
        DiaryTask::bind(engine.classes(), diary);
        for (const char* name : {"hero", "cleaner"})
            actors[name] = std::dynamic_pointer_cast<Node>(engine.build(Record{{"class", "GameNode"}, {"name", name}}));
    }
    Object* findActor(std::string_view name) override {
        auto it = actors.find(std::string(name));
        return it == actors.end() ? nullptr : it->second.get();
    }
    void onTreeFinished(TaskTree& tree) override { diary.push_back("tree " + tree.name() + " ended"); }

    static Record task(const char* name, Millis duration, const char* actor = "") {
        return Record{{"class", "DiaryTask"}, {"comment", name}, {"duration", duration}, {"actor", actor}};
    }
    void run(int frames, Millis dt = 100) {
        for (int i = 0; i < frames; ++i)
            tasks.frame(dt);
    }

    RecordingLog log;
    Engine engine{log, Environment::Options{".", "English", true}};
    std::map<std::string, std::shared_ptr<Node>> actors;
    std::vector<std::string> diary;
    TaskSystem tasks{engine, *this};
};

TEST_F(TaskSystemTest, AnActorsTasksRunOneAfterAnother) {
    tasks.addTasks(
        Record::list({Record::make({{"class", "DiaryTask"}, {"comment", "a"}, {"duration", 150}, {"actor", "hero"}}),
                      Record::make({{"class", "DiaryTask"}, {"comment", "b"}, {"actor", "hero"}})}));
    tasks.addTask(task("c", 100, "cleaner"));
    run(1);
    EXPECT_EQ(diary, (std::vector<std::string>{"+a", "+c", "-c"}));
    run(1);
    EXPECT_EQ(diary, (std::vector<std::string>{"+a", "+c", "-c", "-a", "+b"}));
    run(1);
    EXPECT_EQ(diary.back(), "-b") << "without a duration a task ends at its first update";
}

TEST_F(TaskSystemTest, StoryTreesAlternateSequenceAndParallelAndStartOnTheNextFrame) {
    TaskTree& tree = tasks.newAnimation("story");
    TreeNode& first = tree.root().add(task("1", 100));
    TreeNode& group = first.atEndGroup();
    TreeNode& g2 = group.add(task("2", 200));
    g2.also(task("3", 100)).atEnd(task("4", 100)); // 3 then 4, beside 2
    group.atEnd(task("5", 100));
    tree.root().atEnd(task("after", 0));
    EXPECT_TRUE(diary.empty()) << "a tree never starts where it is made";
    run(1);
    EXPECT_EQ(diary, (std::vector<std::string>{"+1", "-1", "+2", "+3"}));
    run(1);
    EXPECT_EQ(diary, (std::vector<std::string>{"+1", "-1", "+2", "+3", "-3", "+4"}));
    run(1);
    EXPECT_EQ(diary.back(), "+5") << "the group ends when all its members have";
    run(2);
    EXPECT_EQ(diary, (std::vector<std::string>{"+1", "-1", "+2", "+3", "-3", "+4", "-2", "-4", "+5", "-5", "+after",
                                               "-after", "tree story ended"}));
}

TEST_F(TaskSystemTest, TheRootsEndComesAfterAnEmptyTreeToo) {
    TaskTree& tree = tasks.newAnimation("empty");
    tree.root().atEnd(task("closing", 0));
    run(1);
    EXPECT_EQ(diary, (std::vector<std::string>{"+closing", "-closing", "tree empty ended"}));
}

TEST_F(TaskSystemTest, AStoryHoldsBackTheQueueOfAnActorItUses) {
    TaskTree& tree = tasks.newAnimation("story");
    tree.root().add(task("speak", 300, "hero"));
    tasks.addTask(task("work", 100, "hero"));
    run(1);
    EXPECT_EQ(diary, std::vector<std::string>{"+speak"});
    EXPECT_TRUE(tasks.hasAnimationFor(*actors["hero"]));
    run(3);
    EXPECT_EQ(diary, (std::vector<std::string>{"+speak", "-speak", "tree story ended", "+work", "-work"}));
}

TEST_F(TaskSystemTest, CancellingDropsWhatIsQueuedButNotWhatComesAfter) {
    tasks.addTask(task("a", 1000, "hero"));
    tasks.addTask(task("b", 100, "hero"));
    run(1);
    EXPECT_TRUE(tasks.hasTaskFor(*actors["hero"]));
    tasks.cancelAllTasksFor(*actors["hero"]);
    tasks.addTask(task("c", 100, "hero"));
    run(2);
    EXPECT_EQ(diary, (std::vector<std::string>{"+a", "+c", "-c"})) << "a dropped task does not finish";
    EXPECT_FALSE(tasks.hasTaskFor(*actors["hero"]));
}

TEST_F(TaskSystemTest, SkippingRunsTheStoryToItsEndButStopsAtAnAnswer) {
    TaskTree& tree = tasks.newAnimation("story");
    auto question = tasks.build(task("question", -1));
    question->needsUserInput = true;
    tree.root().add(task("walk", 5000)).atEnd(task("wave", 5000)).atEnd(question).atEnd(task("bow", 5000));
    run(1);
    tasks.skipStory();
    EXPECT_EQ(diary,
              (std::vector<std::string>{"+walk", "skip walk", "-walk", "+wave", "skip wave", "-wave", "+question"}));
}

TEST_F(TaskSystemTest, AStoryMadeWhileOneIsSkippedIsSkippedWithIt) {
    tasks.newAnimation("won").root().add(task("hand over the jar", 5000));
    run(1);
    // As a skipped trigger "animation" does: the story it starts is made, and would begin next frame.
    tasks.newAnimation("end").root().add(task("hug", 5000)).atEnd(task("goodbye", 5000));
    tasks.skipStory();
    run(1);
    EXPECT_EQ(diary, (std::vector<std::string>{"+hand over the jar", "skip hand over the jar", "-hand over the jar",
                                               "+hug", "skip hug", "-hug", "+goodbye", "skip goodbye", "-goodbye",
                                               "tree won ended", "tree end ended"}));
}

TEST_F(TaskSystemTest, DescriptorsAndListsAreToldApartAndScenesFoundByTheirFirstEntry) {
    auto one = Record::make({{"class", "DiaryTask"}, {1, Record::make()}});
    EXPECT_EQ(TaskSystem::wrapSingleTable(one)->length(), 1u) << "a record with a class is one descriptor";
    auto empty = Record::make();
    EXPECT_EQ(TaskSystem::wrapSingleTable(empty), empty);

    auto scenes = Record::make();
    scenes->set(Key(3), Record::make({{"id", "preShift"}, {"idx", 3}}));
    scenes->set(Key(2), Record::make({{"id", "preShift"}, {"idx", 2}}));
    engine.env().setGlobal("animationsDesc", scenes);
    EXPECT_EQ(tasks.getAnimationDesc("preShift")->get(Key("idx")), Value(2));
    EXPECT_EQ(tasks.getAnimationDesc("postShift"), nullptr);
}

} // namespace
} // namespace crumb
