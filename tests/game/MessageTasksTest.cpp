/*
 * Drives message tasks on a level tick by tick and checks when a balloon closes and when its task
 * ends. The fixture queues a task and, behind it for the same character, a marker that writes
 * "+next" into the diary, so that entry proves the first task is over. Time passes only in run().
 * An old entry still counts, so a test clears the diary before it relies on a second marker.
 */
#include <gtest/gtest.h>

#include "game/GameClasses.h"

#include <string>
#include <vector>

#include "TaskDiary.h"
#include "engine/BalloonDialog.h"
#include "engine/Engine.h"
#include "engine/Hooks.h"
#include "framework/ScriptError.h"
#include "game/level/CruLevel.h"
#include "game/level/StoryBars.h"
#include "game/objects/Character.h"
#include "game/tasks/MessageTasks.h"

namespace crumb {
namespace {

struct MessageTasksTest : ::testing::Test {
    MessageTasksTest() {
        // Classes must be bound before the first build, which looks up the class named in the
        // record. DiaryTask gets this fixture's own diary, so tests do not share entries.
        bindGameClasses(engine.classes());
        DiaryTask::bind(engine.classes(), diary);
        level = std::dynamic_pointer_cast<CruLevel>(engine.build(Record{{"class", "CruLevel"}}));
        nolla = dynamic_cast<Character*>(
            level->gameLayer()
                .newChild(Record{{"class", "Character"}, {"name", "nolla"}, {"x", 300}, {"y", 500}})
                .get());
    }
    /// Queues a message task for Nolla, and a marker behind it that notes when the task has ended.
    std::shared_ptr<MessageTask> say(Record desc) {
        desc.set(Key("class"), "MessageTask");
        desc.set(Key("actor"), "nolla");
        // Built apart from addTask so that the test keeps a typed pointer and can click, skip or
        // read the balloon of the very task that is queued.
        auto task = std::dynamic_pointer_cast<MessageTask>(level->tasks().build(desc));
        level->tasks().addTask(task);
        level->tasks().addTask(
            Record{{"class", "DiaryTask"}, {"comment", "next"}, {"instant", true}, {"actor", "nolla"}});
        return task;
    }
    bool ended() const { return std::find(diary.begin(), diary.end(), "+next") != diary.end(); }
    void run(Millis ms) {
        // Whole steps of 100 ms, rounded up: run(250) would tick three times and move the level on
        // by 300 ms. The level stands in no scene here, so it is ticked directly and the frame
        // ended by hand.
        for (Millis t = 0; t < ms; t += 100) {
            level->tick(100);
            engine.endFrame();
        }
    }
    Node* prompt() const { return level->topLayer().child("clickToContinue"); }

    // Declared before the engine, which is built with it: members are constructed in this order
    // and destroyed in reverse.
    RecordingLog log;
    Engine engine{log, Environment::Options{".", "English", true}};
    std::shared_ptr<CruLevel> level;
    Character* nolla = nullptr;
    std::vector<std::string> diary;
};

TEST_F(MessageTasksTest, APlainMessageWaitsForAClickAndItsTaskEndsWithTheBalloon) {
    auto task = say(Record{{"textId", "R1_HELLO"}});
    run(5000);
    ASSERT_NE(task->balloon(), nullptr);
    EXPECT_EQ(nolla->messages.find("R1_HELLO"), task->balloon());
    EXPECT_FALSE(ended()) << "no duration closes a message that needs a click";
    EXPECT_TRUE(task->click());
    run(100);
    EXPECT_EQ(nolla->messages.find("R1_HELLO"), nullptr);
    EXPECT_TRUE(ended());
}

TEST_F(MessageTasksTest, KeptOpenTimedAndAnsweredMessagesEndAsTheyShould) {
    auto kept = say(Record{{"textId", "KEPT"}, {"keepOpen", true}, {"needsClick", false}});
    run(100);
    EXPECT_TRUE(ended()) << "a kept message ends its task at once";
    EXPECT_NE(nolla->messages.find("KEPT"), nullptr) << "and leaves the balloon standing";
    EXPECT_TRUE(kept->skippable);

    diary.clear();
    say(Record{{"textId", "TIMED"}, {"needsClick", false}, {"duration", 2000}});
    // 19 ticks stay just under the duration of 2000 ms; the 300 ms that follow bring the total to
    // 2200, with time for the balloon to close.
    run(1900);
    EXPECT_FALSE(ended());
    EXPECT_NE(nolla->messages.find("TIMED"), nullptr);
    run(300);
    EXPECT_EQ(nolla->messages.find("TIMED"), nullptr) << "the duration over, the balloon closes itself";
    EXPECT_TRUE(ended());

    diary.clear();
    auto question = say(Record{{"textId", "DO_TUTORIAL"}, {"msgType", "yesno"}, {"needsClick", true}});
    // The yesno type overrules the record: needsClick was given as true and reads false, and a
    // duration of -1 sets no time limit, so even ten seconds do not end the question.
    EXPECT_TRUE(question->needsUserInput);
    EXPECT_FALSE(question->needsClick);
    EXPECT_FALSE(question->skippable);
    EXPECT_EQ(question->timer.duration, -1);
    run(10000);
    EXPECT_FALSE(question->click()) << "a click beside it answers nothing";
    run(100);
    EXPECT_FALSE(ended());
    ASSERT_NE(question->balloon(), nullptr);
    question->balloon()->getChild("yes")->call(hooks::onClick);
    run(100);
    EXPECT_TRUE(ended()) << "the answer ends it";
}

TEST_F(MessageTasksTest, AClickClosesTheTasksOwnBalloonWhateverItsId) {
    // The first message has no text id and the second a dialogId that differs from its textId, so
    // a click that looked the balloon up by textId could miss it.
    for (Record desc : {Record{{"text", "Only words"}}, Record{{"textId", "R1_A"}, {"dialogId", "aside"}}}) {
        diary.clear();
        auto task = say(desc);
        run(100);
        BalloonDialog* balloon = task->balloon();
        ASSERT_NE(balloon, nullptr);
        EXPECT_TRUE(task->click());
        EXPECT_TRUE(balloon->isRemoved());
        run(100);
        EXPECT_TRUE(ended());
    }
}

TEST_F(MessageTasksTest, TheClickPromptComesAfterTwoSecondsAndGoesWithTheMessage) {
    auto task = say(Record{{"textId", "R1_HELLO"}});
    run(1000);
    ASSERT_NE(prompt(), nullptr);
    EXPECT_EQ(prompt()->alpha, 0) << "a quick reader never sees it";
    run(1600);
    EXPECT_GT(prompt()->alpha, 0);
    // A Ref turns false once its node is gone, so it can still be asked after the fade, when a raw
    // pointer would dangle.
    const Ref<Node> shown(std::static_pointer_cast<Node>(prompt()->shared_from_this()));
    task->click();
    run(500);
    EXPECT_FALSE(shown) << "it fades and goes when the message does";
    EXPECT_EQ(prompt(), nullptr);

    say(Record{{"textId", "QUIET"}, {"needsClick", false}});
    run(100);
    EXPECT_EQ(prompt(), nullptr) << "a message that needs no click does not ask for one";
}

TEST_F(MessageTasksTest, TheTasksHookHearsTheAnswerFirstAndASkipAnswersNo) {
    std::vector<std::string> heard;
    auto hook = Value(Function::make("onMessageClick", [&](Object*, Args args) {
        heard.push_back(args[0].asString() + " " + args[1].asString() +
                        (args[2].object().get() == nolla ? " nolla" : " ?"));
        return Value(true);
    }));
    auto question = say(Record{{"textId", "DO_TUTORIAL"}, {"msgType", "yesno"}, {"onMessageClick", hook}});
    run(100);
    question->balloon()->getChild("yes")->call(hooks::onClick);
    // No tick lies between click and check: the hook runs within the click itself.
    EXPECT_EQ(heard, std::vector<std::string>{"yes DO_TUTORIAL nolla"});

    heard.clear();
    auto skipped = say(Record{{"textId", "DO_TUTORIAL"}, {"msgType", "yesno"}, {"onMessageClick", hook}});
    // Two ticks, because the answered question and its marker still stand ahead of this one in the
    // queue.
    run(200);
    ASSERT_NE(skipped->balloon(), nullptr);
    skipped->skip();
    EXPECT_EQ(heard, std::vector<std::string>{"no DO_TUTORIAL nolla"});
    EXPECT_EQ(nolla->messages.find("DO_TUTORIAL"), nullptr);
}

TEST_F(MessageTasksTest, UnderTheStoryBarsATapOnAnAnswerAnswersAndATapBesideItDoesNot) {
    std::vector<std::string> heard;
    auto hook = Value(Function::make("onMessageClick", [&](Object*, Args args) {
        heard.push_back(args[0].asString());
        return Value(true);
    }));
    level->startStory();
    auto question = say(Record{{"textId", "DO_TUTORIAL"}, {"msgType", "yesno"}, {"onMessageClick", hook}});
    run(1000);
    auto* bars = dynamic_cast<StoryBars*>(level->topLayer().child("storyBars"));
    ASSERT_NE(bars, nullptr);
    ASSERT_NE(question->balloon(), nullptr);
    auto tapAt = [&](Point world) {
        // hitTest has to come first: onClick takes no point, so the bars know where the tap fell
        // only from the hit test. A failed ASSERT leaves just this lambda, and the test goes on.
        ASSERT_TRUE(bars->hitTest(*bars->toLocal(world))) << "the bars take every tap while they stand";
        bars->onClick();
    };
    // The test has no pictures: the answers get the size of theirs.
    Node* yes = question->balloon()->getChild("yes");
    for (const char* answer : {"yes", "no"})
        question->balloon()->getChild(answer)->width = question->balloon()->getChild(answer)->height = 52;
    tapAt({question->balloon()->x - 300, question->balloon()->y});
    EXPECT_TRUE(heard.empty()) << "beside the balloon the tap is the story's";
    // With a size of 52 this is the point (26, 26) of the answer, turned into world coordinates.
    tapAt(yes->toWorld({yes->width / 2, yes->height / 2}));
    EXPECT_EQ(heard, std::vector<std::string>{"yes"});
}

TEST_F(MessageTasksTest, SkippingAStoryTakesItsLinesAwayAndStopsAtAQuestion) {
    TaskTree& tree = level->tasks().newAnimation("story");
    // Three tasks in a row: a line, a question, a marker. Skipping ends the line but not the
    // question, so "after" must not reach the diary.
    tree.root()
        .add(Record{{"class", "MessageTask"}, {"actor", "nolla"}, {"textId", "LINE"}})
        .atEnd(Record{{"class", "MessageTask"}, {"actor", "nolla"}, {"textId", "ASK"}, {"msgType", "yesno"}})
        .atEnd(Record{{"class", "DiaryTask"}, {"comment", "after"}, {"instant", true}});
    run(200);
    EXPECT_NE(nolla->messages.find("LINE"), nullptr);
    level->tasks().skipStory();
    run(100);
    EXPECT_EQ(nolla->messages.find("LINE"), nullptr);
    EXPECT_NE(nolla->messages.find("ASK"), nullptr) << "the question waits for its answer";
    EXPECT_TRUE(diary.empty());
}

TEST_F(MessageTasksTest, RemoveMessageTaskWaitsForTheBalloonOnlyWhenToldToWait) {
    struct Case {
        Record extra;
        bool waits;
    };
    // What counts is whether the record has a wait key: with false as with true the task is
    // expected to wait, and only without the key does the next task start at once.
    const Case cases[] = {{Record{}, false}, {Record{{"wait", false}}, true}, {Record{{"wait", true}}, true}};
    for (const Case& c : cases) {
        diary.clear();
        nolla->messages.showMessage(Record{{"textId", "STAY"}});
        nolla->messages.hide("STAY", true, 600); // already on its way out, slowly
        Record desc{{"class", "RemoveMessageTask"}, {"actor", "nolla"}, {"textId", "STAY"}};
        for (const auto& [key, value] : c.extra)
            desc.set(key, value);
        level->tasks().addTask(desc);
        level->tasks().addTask(
            Record{{"class", "DiaryTask"}, {"comment", "next"}, {"instant", true}, {"actor", "nolla"}});
        // 200 ms fall within the 600 ms of hiding, so the marker has run only if the task did not
        // wait; at 800 ms the balloon is gone in every case.
        run(200);
        EXPECT_EQ(ended(), !c.waits);
        run(600);
        EXPECT_TRUE(ended());
        EXPECT_EQ(nolla->messages.find("STAY"), nullptr);
    }

    auto lost = level->tasks().build(Record{{"class", "RemoveMessageTask"}, {"textId", 7}});
    lost->setActor(nolla);
    try {
        lost->start();
        ADD_FAILURE() << "a text id that is no text went unnoticed";
    } catch (const ScriptError& e) {
        EXPECT_EQ(std::string(e.what()), "A RemoveMessageTask needs a text ID to remove that message");
    }
    // An update() that returns true means done, so a task whose start failed does not hold up
    // those behind it.
    EXPECT_TRUE(lost->update(100)) << "and then it ends";
}

} // namespace
} // namespace crumb
