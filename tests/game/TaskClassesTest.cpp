/*
 * Runs the game's task classes on a small level and checks their effect on actors, screen, music
 * and story mode. The fixture binds the classes, sets up pictures and tunes, and places a
 * character and a spinning wheel. Most tests queue a record through level->tasks(), advance frames
 * and read the result. Where the length of a task matters, a DiaryTask queued behind it on the
 * same actor writes "+next" when it starts, and lasted turns that into a time. Bound classes and
 * resources have to be in place before the objects that use them are built.
 */
#include <gtest/gtest.h>

#include "game/GameClasses.h"

#include <algorithm>
#include <string>
#include <vector>

#include "TaskDiary.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "framework/Curves.h"
#include "framework/Function.h"
#include "framework/ScriptError.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/tasks/TaskClasses.h"

namespace crumb {
namespace {

struct TaskClassesTest : ::testing::Test {
    TaskClassesTest() {
        bindGameClasses(engine.classes());
        // DiaryTask is given the fixture's own diary, the list that lasted and the fade test
        // search for their marker.
        DiaryTask::bind(engine.classes(), diary);
        // A picture of four frames whose "SPIN" plays them all, and two tunes.
        auto wheelImage = Record::make({{"class", "Image"},
                                        {"file", "wheel.svg"},
                                        {"columns", 4},
                                        {"animations", Record::make({{"SPIN", Record::list({0, 1, 2, 3})}})}});
        auto tunes = Record::make({{"GAME", Record::make({{"class", "Music"}, {"file", "game.ogg"}})},
                                   {"STING1", Record::make({{"class", "Music"}, {"file", "sting.ogg"}})}});
        // Set before the wheel is built below, since its image "wheel:room" refers to the entry
        // wheel in the group room.
        engine.env().setGlobal("resourceList",
                               Record::make({{"room", Record::make({{"wheel", wheelImage}})}, {"music", tunes}}));
        level = std::dynamic_pointer_cast<CruLevel>(engine.build(Record{{"class", "CruLevel"}}));
        // A plain pointer into the game layer, which holds the object; it is good only while the
        // object stays in the level. The same goes for wheel, which one test removes.
        nolla = dynamic_cast<Character*>(
            level->gameLayer()
                .newChild(Record{{"class", "Character"}, {"name", "nolla"}, {"x", 100}, {"y", 100}})
                .get());
        wheel = dynamic_cast<SpriteExt*>(
            level->gameLayer()
                .newChild(Record{{"class", "Object"}, {"name", "wheel"}, {"image", "wheel:room"}, {"x", 700}})
                .get());
    }
    // Runs whole frames, so a time that is no multiple of dt is rounded up: 250 ms at 100 makes
    // three frames. A dt of 0 would loop for ever, so tests that need a frame without time call
    // frame(0) directly.
    void run(Millis ms, Millis dt = 100) {
        for (Millis t = 0; t < ms; t += dt)
            frame(dt);
    }
    void frame(Millis dt) {
        level->tick(dt);
        engine.endFrame();
    }
    /// Queues the task and a marker behind it on the same actor; how long, in ms, until the marker starts.
    Millis lasted(Record desc, Millis limit = 10000) {
        // A "+next" left from an earlier call would end the loop below at once with a time of 0.
        diary.clear();
        // The marker must share the task's actor to queue behind it. A task without an actor gives
        // nil here, and the marker then has none either.
        const Value actor = desc.get(Key("actor"));
        level->tasks().addTask(desc);
        level->tasks().addTask(
            Record{{"class", "DiaryTask"}, {"comment", "next"}, {"instant", true}, {"actor", actor}});
        Millis t = 0;
        // Time is counted in whole frames: a marker that starts in the sixth frame gives 600. If
        // it does not start at all, the result is the limit, which fails the caller's upper bound
        // instead of hanging the test.
        while (t < limit && std::find(diary.begin(), diary.end(), "+next") == diary.end()) {
            frame(100);
            t += 100;
        }
        return t;
    }

    // Members are made in this order and destroyed in reverse: engine uses log, and level is built
    // by engine, so neither may move below what depends on it.
    RecordingLog log;
    Engine engine{log, Environment::Options{".", "English", true}};
    std::shared_ptr<CruLevel> level;
    Character* nolla = nullptr;
    SpriteExt* wheel = nullptr;
    std::vector<std::string> diary;
};

// A task that lasts `ms` ends in the frame that reaches it, or in the next one (frames of 100 ms).
#define EXPECT_LASTS(lastedMs, ms)                                                                                     \
    do {                                                                                                               \
        const Millis got = (lastedMs);                                                                                 \
        EXPECT_GE(got, (ms));                                                                                          \
        EXPECT_LE(got, (ms) + 100);                                                                                    \
    } while (false)

TEST_F(TaskClassesTest, StoryTasksWaitForTheBarsUnlessToldNotTo) {
    struct Case {
        Record desc;
        Millis runs;
    };
    // With no duration and no game constant the bars take 1800 ms. A false wait lets the next task
    // start at once, while a false barsAnimated does not shorten the time. The cases share one
    // level and run in this order, so the story is started before it is ended.
    const Case cases[] = {
        {Record{{"class", "StartStoryTask"}}, 1800},
        {Record{{"class", "StartStoryTask"}, {"wait", false}}, 0},
        {Record{{"class", "StartStoryTask"}, {"duration", 500}}, 500},
        {Record{{"class", "EndStoryTask"}, {"barsAnimated", false}}, 1800},
    };
    for (const Case& c : cases) {
        const Millis got = lasted(c.desc);
        EXPECT_GE(got, c.runs) << c.desc.get(Key("class")).asString();
        EXPECT_LE(got, c.runs + 100) << c.desc.get(Key("class")).asString();
    }
}

TEST_F(TaskClassesTest, TheBarsTakeTheGameConstantWhenThereIsOne) {
    // Set before either task starts; both then take 700 ms in place of 1800. Story mode outlasts
    // the start task and is left only through the end task.
    engine.env().setGlobal("storyBarsDuration", 700);
    EXPECT_LASTS(lasted(Record{{"class", "StartStoryTask"}}), 700);
    EXPECT_TRUE(level->inStoryMode());
    EXPECT_LASTS(lasted(Record{{"class", "EndStoryTask"}}), 700);
    EXPECT_FALSE(level->inStoryMode());
}

TEST_F(TaskClassesTest, SetTaskReachesBoundMembersAndValuesWinOverPlainKeys) {
    // The text in values is read as a record and copied last, so floor goes from 3 to -12, while
    // positionLock, which the text does not name, keeps its plain value.
    level->tasks().addTask(Record{{"class", "SetTask"},
                                  {"actor", "wheel"},
                                  {"positionLock", true},
                                  {"floor", 3},
                                  {"values", "{visible=false, floor=-12}"}});
    level->tasks().addTask(
        Record{{"class", "SetTask"}, {"actor", "nolla"}, {"mood", "glad"}, {"values", "this is no record"}});
    run(100);
    EXPECT_FALSE(wheel->visible);
    EXPECT_EQ(wheel->floor, -12) << "values are copied after and over the plain keys";
    EXPECT_EQ(wheel->get("positionLock"), Value(true));
    EXPECT_EQ(nolla->get("mood"), Value("glad")) << "text that is no record copies nothing, the plain keys stay";
    // The words of the unreadable text must not turn into keys of the actor either.
    EXPECT_TRUE(nolla->get("this").isNil());
}

TEST_F(TaskClassesTest, CallTaskCallsAMethodOfItsObjectWithTheParamsAndNamesWhatItCannotCall) {
    std::vector<Value> seen;
    Object* self = nullptr;
    // The lambda writes to locals by reference, so the call has to happen while this test is still
    // running; the run below sees to that.
    wheel->set("spinBy", Value(Function::make("spinBy", [&](Object* o, Args args) {
                   self = o;
                   seen.assign(args.begin(), args.end());
                   return Value();
               })));
    level->tasks().addTask(Record{{"class", "CallTask"},
                                  {"object", wheel->shared_from_this()},
                                  {"call", "spinBy"},
                                  {"params", Record::list({2, "fast"})}});
    // The params list is spread over the arguments: two entries arrive as two values in their
    // order, not as one record.
    run(100);
    EXPECT_EQ(self, wheel);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], Value(2));
    EXPECT_EQ(seen[1], Value("fast"));

    int globalCalls = 0;
    engine.env().setGlobal("ring", Value(Function::make("ring", [&](Object*, Args) {
                               ++globalCalls;
                               return Value();
                           })));
    level->tasks().addTask(Record{{"class", "CallTask"}, {"func", "ring"}});
    run(100);
    EXPECT_EQ(globalCalls, 1) << "a name that the object lacks is looked up among the globals";

    // Cleared so that the check below can only pass through this call, not through the wheel left
    // from the first one.
    self = nullptr;
    level->tasks().addTask(
        Record{{"class", "CallTask"}, {"actor", "nolla"}, {"func", Value(Function::make("step", [&](Object* o, Args) {
                                                               self = o;
                                                               return Value();
                                                           }))}});
    run(100);
    EXPECT_EQ(self, nolla) << "a function value is called with the actor when no object is given";
}

TEST_F(TaskClassesTest, TasksThatCannotDoTheirWorkSayWhy) {
    struct Case {
        Record desc;
        Object* actor;
        const char* message;
    };
    const Case cases[] = {
        {Record{{"class", "CallTask"}, {"call", "nothingByThisName"}}, nolla,
         "Uncallable in CallTask: nothingByThisName"},
        {Record{{"class", "SetTask"}, {"visible", false}}, nullptr, "Must provide an actor"},
        {Record{{"class", "PlaySoundTask"}}, wheel, "Need to add sound"},
        {Record{{"class", "LoopSoundTask"}}, wheel, "Need to add sound"},
    };
    for (const Case& c : cases) {
        // Built and started by hand instead of queued, so that the ScriptError comes straight to
        // the catch below. Nothing else sets the actor then, hence setActor; a null one is the
        // very case that SetTask has to refuse.
        auto task = level->tasks().build(c.desc);
        task->setActor(c.actor);
        try {
            task->start();
            // Reached only if start returns without throwing. It does not stop the loop, so the
            // remaining cases are still tried.
            ADD_FAILURE() << c.message << ": the task went on";
        } catch (const ScriptError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST_F(TaskClassesTest, PositionTaskPlacesAtOnceOrMovesAlongItsEaseAndEndsOnTheTarget) {
    struct Case {
        Value ease;
        double atQuarter; ///< the fraction of the way covered after a quarter of the time
    };
    // An ease may also be a function from the share of time to the share of the way. A quarter of
    // the time gives 0.25 * 0.25 * 0.25 = 0.015625, so x should be near 6.25 of 400.
    const Value cube = Function::make("cube", [](Object*, Args args) {
        const double f = args[0].asNumber();
        return Value(f * f * f);
    });
    // An unknown name and a missing ease both move evenly: a quarter of the time is a quarter of
    // the way, x 100 and y 200.
    const Case cases[] = {{"easeOut", rcurve(0.25)},
                          {"easeIn", jcurve(0.25)},
                          {"wobbly", 0.25},
                          {Value(), 0.25},
                          {cube, 0.25 * 0.25 * 0.25}};
    for (const Case& c : cases) {
        // Each case starts from zero, so the position divided by the target is the share of the
        // way covered.
        nolla->x = 0;
        nolla->y = 0;
        Record desc{{"class", "PositionTask"},
                    {"actor", "nolla"},
                    {"target", Record::make({{"x", 400}, {"y", 800}})},
                    {"duration", 4000}};
        // The nil case leaves the key out altogether, to test a task that has no ease.
        if (!c.ease.isNil())
            desc.set(Key("ease"), c.ease);
        level->tasks().addTask(desc);
        // A frame of no length starts the task without using up any of its time, so the 1000 ms
        // that follow are exactly a quarter of 4000.
        frame(0); // the task starts
        run(1000);
        // The tolerance is 3 percent of the way, 12 in x and 24 in y, narrow enough to tell the
        // curves from even movement.
        EXPECT_NEAR(nolla->x, 400 * c.atQuarter, 400 * 0.03) << c.ease.asString();
        EXPECT_NEAR(nolla->y, 800 * c.atQuarter, 800 * 0.03) << c.ease.asString();
        // 4200 ms in all, past the end. The task must then stand on the target itself, not on the
        // last step of its curve, hence the exact comparison.
        run(3200);
        EXPECT_DOUBLE_EQ(nolla->x, 400) << c.ease.asString();
        EXPECT_DOUBLE_EQ(nolla->y, 800) << c.ease.asString();
    }
    // The actor still stands at 400, 800 from the last case, so reaching 500, 500 is a real move.
    level->tasks().addTask(Record{{"class", "PositionTask"}, {"actor", "nolla"}});
    frame(0);
    EXPECT_DOUBLE_EQ(nolla->x, 500) << "no duration and no target: placed at once on the middle point";
    EXPECT_DOUBLE_EQ(nolla->y, 500);
}

TEST_F(TaskClassesTest, PositionTaskFollowsATargetObjectThatMoves) {
    nolla->x = 0;
    nolla->y = 0;
    level->tasks().addTask(
        Record{{"class", "PositionTask"}, {"actor", "nolla"}, {"target", "wheel"}, {"duration", 1000}});
    frame(0);
    run(500);
    // Moved halfway through the task. The actor must end at the new place, so the target's
    // position cannot be fixed when the task starts.
    wheel->x = 100;
    wheel->y = 300;
    run(700);
    EXPECT_DOUBLE_EQ(nolla->x, 100);
    EXPECT_DOUBLE_EQ(nolla->y, 300);
}

TEST_F(TaskClassesTest, PlayAnimationTaskWaitsForTheCyclesOnlyWhenAskedAndStretchesThemToItsDuration) {
    // Four frames of 150 ms: one cycle lasts 600 ms.
    EXPECT_LASTS(
        lasted(Record{
            {"class", "PlayAnimationTask"}, {"actor", "wheel"}, {"animation", "SPIN"}, {"cycles", 1}, {"wait", true}}),
        600);
    EXPECT_FALSE(wheel->isCyclingAnimation());

    diary.clear();
    const Millis unwaited =
        lasted(Record{{"class", "PlayAnimationTask"}, {"actor", "wheel"}, {"animation", "SPIN"}, {"cycles", 3}});
    EXPECT_LE(unwaited, 100) << "without wait it ends at the first update";
    EXPECT_TRUE(wheel->isCyclingAnimation()) << "and the animation plays on";
    // Three cycles take 1800 ms; this lets them run out before the next task plays the same
    // animation.
    run(2000);

    diary.clear();
    // Two cycles would take 1200 ms at 150 a frame. With a frameTime of -1 the eight frames share
    // the duration instead, 125 ms each.
    EXPECT_LASTS(lasted(Record{{"class", "PlayAnimationTask"},
                               {"actor", "wheel"},
                               {"animation", "SPIN"},
                               {"cycles", 2},
                               {"frameTime", -1},
                               {"duration", 1000},
                               {"wait", true}}),
                 1000);
    EXPECT_FALSE(wheel->isCyclingAnimation());
}

TEST_F(TaskClassesTest, AFrameThatATaskSetsStaysUntilAnAnimationIsPlayedAgain) {
    // Lists the different frames shown, in the order they first appear. Steps of 50 ms sample each
    // 150 ms frame about three times, so none of the spin is missed.
    auto framesSeen = [&](Millis ms) {
        std::vector<int> seen;
        for (Millis t = 0; t < ms; t += 50) {
            frame(50);
            if (std::find(seen.begin(), seen.end(), wheel->frame) == seen.end())
                seen.push_back(wheel->frame);
        }
        return seen;
    };
    for (const char* key : {"frame", "currentFrame"}) {
        // The second key needs this fresh play too, because the frame written last in the first
        // round would otherwise still hold.
        level->tasks().addTask(
            Record{{"class", "PlayAnimationTask"}, {"actor", "wheel"}, {"animation", "SPIN"}, {"cycles", -1}});
        EXPECT_GT(framesSeen(600).size(), 2u) << "the picture spins";
        // Each frame of the spin in turn, so that the one written is also the one the spin shows at that moment.
        for (int written = 0; written < 4; ++written) {
            level->tasks().addTask(Record{{"class", "SetTask"},
                                          {"actor", "wheel"},
                                          {"values", "{" + std::string(key) + "=" + std::to_string(written) + "}"}});
            // 1200 ms cover two full spins, so a spin still driving the picture would bring up
            // other frames. A list of one value also shows that the write took hold in the first
            // frame.
            EXPECT_EQ(framesSeen(1200), std::vector<int>{written}) << key << " " << written;
        }
    }
    level->tasks().addTask(
        Record{{"class", "PlayAnimationTask"}, {"actor", "wheel"}, {"animation", "SPIN"}, {"cycles", -1}});
    EXPECT_GT(framesSeen(600).size(), 2u) << "a new play shows its frames again";
}

TEST_F(TaskClassesTest, ASkippedAnimationEndsItsCycles) {
    auto& story = level->tasks().newAnimation("story");
    story.root().add(Record{
        {"class", "PlayAnimationTask"}, {"actor", "wheel"}, {"animation", "SPIN"}, {"cycles", 4}, {"wait", true}});
    // Only 200 of the four cycles' 2400 ms have passed, so it must be the skip that stops the
    // animation. No frame runs between the skip and the check.
    run(200);
    EXPECT_TRUE(wheel->isCyclingAnimation());
    level->tasks().skipStory();
    EXPECT_FALSE(wheel->isCyclingAnimation());
}

TEST_F(TaskClassesTest, AnOverheadIconStaysAfterItsTaskUnlessItIsToBeRemoved) {
    EXPECT_LASTS(lasted(Record{{"class", "OverheadTask"}, {"actor", "nolla"}, {"image", "heart"}, {"duration", 2000}}),
                 2000);
    EXPECT_TRUE(nolla->hasOverhead());

    // A false animated takes the icon away within one frame, with no fade to wait for.
    diary.clear();
    level->tasks().addTask(Record{{"class", "RemoveOverheadTask"}, {"actor", "nolla"}, {"animated", false}});
    run(100);
    EXPECT_FALSE(nolla->hasOverhead());

    // The same task with remove set: now the icon goes when the 2000 ms are over, without a second
    // task.
    EXPECT_LASTS(lasted(Record{{"class", "OverheadTask"},
                               {"actor", "nolla"},
                               {"image", "heart"},
                               {"duration", 2000},
                               {"remove", true},
                               {"animated", false}}),
                 2000);
    EXPECT_FALSE(nolla->hasOverhead());
}

TEST_F(TaskClassesTest, AScreenFadeRunsItsThreeTimesAndTakesItsCoverAwayUnlessKept) {
    // Looks the cover up anew each time, since a pointer kept from earlier could outlive the node.
    auto cover = [&] { return level->topLayer().getChild("COVER_"); };
    // The times add up to 3000 ms. The checks fall at 100 ms, early in the fade in, at 1400,
    // within the delay from 1000 to 1500 when the cover is full, and at 3200, after the end.
    level->tasks().addTask(Record{{"class", "FadeScreenTask"},
                                  {"fadeIn", 1000},
                                  {"fadeDelay", 500},
                                  {"fadeOut", 1500},
                                  {"color", "{r=0,g=0,b=0}"}});
    level->tasks().addTask(Record{{"class", "DiaryTask"}, {"comment", "next"}, {"instant", true}});
    run(100);
    ASSERT_NE(cover(), nullptr);
    EXPECT_LT(cover()->alpha, 0.2) << "a fade in starts clear";
    run(1300);
    EXPECT_DOUBLE_EQ(cover()->alpha, 1);
    EXPECT_TRUE(diary.empty());
    run(1800);
    EXPECT_NE(std::find(diary.begin(), diary.end(), "+next"), diary.end()) << "it runs for the three times together";
    EXPECT_EQ(cover(), nullptr);

    level->tasks().addTask(Record{{"class", "FadeScreenTask"}, {"remove", false}, {"color", "{r=0,g=0,b=0}"}});
    run(1000);
    ASSERT_NE(cover(), nullptr) << "a kept cover stays on the screen";
    EXPECT_DOUBLE_EQ(cover()->alpha, 1);
}

TEST_F(TaskClassesTest, ASkippedFadeTakesItsCoverAwayAtOnce) {
    auto& story = level->tasks().newAnimation("story");
    story.root().add(Record{{"class", "FadeScreenTask"}, {"fadeIn", 1000}, {"fadeOut", 1000}});
    run(300);
    ASSERT_NE(level->topLayer().getChild("COVER_"), nullptr);
    level->tasks().skipStory();
    // The skip falls between frames, so the frame is ended by hand before the cover is looked for;
    // no time passes, which shows that the fade does not play on.
    engine.endFrame();
    EXPECT_EQ(level->topLayer().getChild("COVER_"), nullptr);
}

// Here wait works the other way round from PlayAnimationTask: when true, the next task starts at
// once, and without it the fade holds the queue for its 2000 ms.
TEST_F(TaskClassesTest, AMusicFadeHoldsItsPlaceOnlyWithoutWait) {
    EXPECT_LE(lasted(Record{{"class", "FadeMusicTask"}, {"volume", 0.2}, {"duration", 2000}, {"wait", true}}), 100);
    diary.clear();
    EXPECT_LASTS(lasted(Record{{"class", "FadeMusicTask"}, {"volume", 0.2}, {"duration", 2000}}), 2000);
}

TEST_F(TaskClassesTest, TriggerTaskHandsItsOwnSettingsToTheHandlers) {
    RecordPtr seen;
    std::string fired;
    level->set("handleTrigger", Value(Function::make("handleTrigger", [&](Object*, Args args) {
                   fired = args[0].asString();
                   // The record is copied because the argument is only lent for the call, while
                   // the checks come after the run.
                   seen = std::make_shared<Record>(*args[1].record());
                   return Value();
               })));
    level->tasks().addTask(Record{{"class", "TriggerTask"},
                                  {"trigger", "object"},
                                  {"name", "wheel"},
                                  {"params", Record::make({{"speed", 3}})},
                                  {"type", "spin"}});
    run(100);
    EXPECT_EQ(fired, "object");
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->get(Key("name")), Value("wheel"));
    EXPECT_EQ(seen->get(Key("type")), Value("spin"));
    EXPECT_EQ(seen->get(Key("params")).record()->get(Key("speed")), Value(3));
    // The task's description gives no root, so this object was added by the task on its way to the
    // handler.
    EXPECT_TRUE(seen->get(Key("root")).isObject());
}

TEST_F(TaskClassesTest, TheActorsLookAndTheRemovalOfAnObject) {
    // The last entry names an actor that the level lacks; it must neither stop the others nor
    // remove something else.
    level->tasks().addTasks(Record::list({
        Record::make({{"class", "EmotionTask"}, {"actor", "nolla"}, {"emotion", "happy"}}),
        Record::make({{"class", "DirectionTask"}, {"actor", "nolla"}, {"direction", "left"}}),
        Record::make({{"class", "BaseAnimationTask"}, {"actor", "nolla"}, {"baseAnimation", "CUSTOMER-YUP"}}),
        Record::make({{"class", "RemoveTask"}, {"actor", "wheel"}}),
        Record::make({{"class", "RemoveTask"}, {"actor", "nobodyOfThatName"}}),
    }));
    run(200);
    EXPECT_EQ(nolla->emotion(), "happy");
    EXPECT_EQ(nolla->direction(), "left");
    EXPECT_EQ(nolla->baseAnimation(), "CUSTOMER-YUP");
    // Looked up by name, because the fixture's wheel pointer may no longer be used after the
    // removal.
    EXPECT_EQ(level->getSpriteExt("wheel"), nullptr);
    EXPECT_NE(level->getSpriteExt("nolla"), nullptr);
}

TEST_F(TaskClassesTest, MusicTakesTheLevelsTrackAndMoodWhenTheTaskGivesNone) {
    level->set("music", "GAME");
    level->set("musicMood", "HAPPY");
    level->tasks().addTask(Record{{"class", "PlayMusicTask"}});
    run(100);
    EXPECT_EQ(engine.sound().musicTrack(), "GAME");
    EXPECT_EQ(engine.sound().musicMood(), "HAPPY");
    // The task's own track and mood win over the level's GAME and HAPPY, which are still set.
    level->tasks().addTask(
        Record{{"class", "PlayMusicTask"}, {"music", "STING1"}, {"mood", "SAD"}, {"quickFade", false}});
    run(100);
    EXPECT_EQ(engine.sound().musicTrack(), "STING1");
    EXPECT_EQ(engine.sound().musicMood(), "SAD");
    level->removeOwn("music"); // a room without a track of its own plays the game's
    // STING1 is playing at this point, so a return to GAME shows that the default was chosen and
    // not just left running. The mood given here also wins over the level's HAPPY.
    level->tasks().addTask(Record{{"class", "PlayMusicTask"}, {"mood", "ANGRY"}});
    run(100);
    EXPECT_EQ(engine.sound().musicTrack(), "GAME");
    EXPECT_EQ(engine.sound().musicMood(), "ANGRY");
}

} // namespace
} // namespace crumb
