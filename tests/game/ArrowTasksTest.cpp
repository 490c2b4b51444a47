/*
 * Runs the arrow tasks in a played level and checks the arrows they place or take down and the
 * time they hold up the queue. Most tests build a task from a record, queue it on a sheep through
 * lasted and read the outcome from the hint manager and the drag layer. Starting without a
 * position and skipping are tested by calling the task directly, outside the queue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PlayedLevel.h"
#include "TaskDiary.h"
#include "framework/ScriptError.h"
#include "game/hints/HintManager.h"
#include "game/tasks/ArrowTasks.h"

namespace crumb {
namespace {

struct ArrowTasksTest : PlayedLevel {
    // DiaryTask has to be known to the engine's classes before lasted queues one by its class
    // name. The sheep is the actor that the tasks are set on.
    ArrowTasksTest() {
        DiaryTask::bind(engine.classes(), diary);
        sheep = &thing("sheep", {400, 300, 80, 60});
    }
    /// Queues the task on the sheep with a marker behind it; how long, in ms, until the marker starts.
    Millis lasted(std::shared_ptr<Task> task) {
        // A "+next" left from an earlier call would end the loop at once with 0.
        diary.clear();
        task->set("actor", "sheep");
        level->tasks().addTask(task);
        level->tasks().addTask(
            Record{{"class", "DiaryTask"}, {"comment", "next"}, {"instant", true}, {"actor", "sheep"}});
        Millis t = 0;
        // Time moves in frames of 100 ms, so the answer is a multiple of 100 and can be a frame
        // late: a task of 500 ms may give 600. A task that does not end gives 5000 instead of
        // hanging the test.
        while (t < 5000 && std::find(diary.begin(), diary.end(), "+next") == diary.end()) {
            engine.frame(100);
            t += 100;
        }
        return t;
    }
    template <class T>
    std::shared_ptr<T> task(Record desc) {
        // Gives null when the class named in the record does not build a T.
        return std::dynamic_pointer_cast<T>(level->tasks().build(desc));
    }
    HintManager& hints() { return level->hintManager(); }

    Node* sheep = nullptr;
    std::vector<std::string> diary;
};

TEST_F(ArrowTasksTest, AnArrowTaskPointsAtItsActorAndWaitsOnlyWhenAsked) {
    auto placing = task<ArrowTask>(Record{{"class", "ArrowTask"},
                                          {"id", "SheepArrow"},
                                          {"arrowType", "left"},
                                          {"position", Record::make({{"x", 40}, {"y", -10}})}});
    EXPECT_LE(lasted(placing), 100) << "it ends at once";
    const auto* arrow = dynamic_cast<const HintArrow*>(placing->arrow.object().get());
    ASSERT_NE(arrow, nullptr) << "the task keeps its arrow";
    // The arrow hangs on the sheep itself, so its position of 40, -10 is counted from the sheep
    // and not from the level.
    EXPECT_EQ(arrow->parent(), sheep);
    EXPECT_EQ(arrow->rest(), (Point{40, -10}));
    EXPECT_EQ(arrow->type, "left");
    EXPECT_TRUE(hints().hasArrow("SheepArrow"));

    const Millis waited = lasted(task<ArrowTask>(Record{{"class", "ArrowTask"},
                                                        {"id", "Again"},
                                                        {"wait", true},
                                                        {"duration", 500},
                                                        {"position", Record::make({{"x", 0}, {"y", 0}})}}));
    EXPECT_GE(waited, 500);
    EXPECT_LE(waited, 600);

    auto unplaced = task<ArrowTask>(Record{{"class", "ArrowTask"}, {"id", "Nowhere"}});
    // The actor is set by hand because this task skips the queue. That leaves the missing position
    // as the reason for the error.
    unplaced->setActor(sheep);
    EXPECT_THROW(unplaced->start(), ScriptError) << "an arrow task needs a position";
}

TEST_F(ArrowTasksTest, ARemoveArrowTaskTakesDownItsIdOrEveryArrowAndRunsForItsDuration) {
    // Two arrows share the id a, so removing by id has to find both and not stop at the first.
    for (double x : {0.0, 20.0})
        hints().placeArrow(ArrowRequest{"a", {}, Point{x, 0}, {}});
    hints().placeArrow(ArrowRequest{"b", {}, Point{0, 0}, {}});
    const Millis ran =
        lasted(task<RemoveArrowTask>(Record{{"class", "RemoveArrowTask"}, {"id", "a"}, {"duration", 300}}));
    EXPECT_GE(ran, 300);
    EXPECT_LE(ran, 400);
    EXPECT_FALSE(hints().hasArrow("a"));
    EXPECT_TRUE(hints().hasArrow("b"));
    // Arrows without an owner lie on the drag layer, where only b is left.
    EXPECT_EQ(level->dragLayer().children().size(), 1u) << "the two arrows of a have faded and gone";

    hints().placeArrow(ArrowRequest{"c", {}, Point{0, 0}, {}});
    // Without an id the task takes every arrow, and animated = false spares the fade, so the layer
    // is empty as soon as the marker has started.
    lasted(task<RemoveArrowTask>(Record{{"class", "RemoveArrowTask"}, {"animated", false}}));
    EXPECT_FALSE(hints().hasArrow("b"));
    EXPECT_FALSE(hints().hasArrow("c"));
    EXPECT_TRUE(level->dragLayer().children().empty());
}

TEST_F(ArrowTasksTest, ASkippedRemoveArrowTaskTakesDownItsArrowAtOnce) {
    HintArrow* given = hints().placeArrow(ArrowRequest{"SheepArrow", {}, Point{0, 0}, {}});
    hints().removeArrows("SheepArrow"); // it starts to fade
    auto removing = task<RemoveArrowTask>(Record{{"class", "RemoveArrowTask"}, {"id", "SheepArrow"}});
    // The task is given the arrow that is already fading, and skip is called without a start. One
    // short frame must then be enough to clear it.
    removing->arrow = given->shared_from_this();
    removing->skip();
    engine.frame(16);
    EXPECT_TRUE(level->dragLayer().children().empty()) << "no fade to wait for";
}

} // namespace
} // namespace crumb
