/*
 * Runs the task that offers a day's memory during a story, from its start until the story goes on,
 * and checks what the profile records. A test calls day() to put a level on the scene, then
 * moment() to start the task in a story of its own. shown() finds the resulting Memory among the
 * scene's children, and frames() and the tap helpers move it along. A memory ends up captured by a
 * tap on the camera or missed, and a capture outweighs a miss.
 */
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Pointer.h"
#include "engine/Scene.h"
#include "game/GameClasses.h"
#include "game/level/CruLevel.h"
#include "game/memories/Memory.h"
#include "game/memories/MemoryProfile.h"
#include "game/tasks/MemoryTask.h"
#include "game/tasks/TaskSystem.h"

namespace crumb {
namespace {

/// A day of the farmyard on a screen of its own, with Nolla in the room and the farmyard's five memories in the
/// album: days 1, 3, 5, 6 and 9. A camera's flash lasts a second and a half.
struct MemoryTaskTest : ::testing::Test {
    MemoryTaskTest() {
        bindGameClasses(engine.classes());
        // A memory's number is its place in the list, so shift 3 has memory 2 and shift 5 has
        // memory 3. The flash lives 1500 ms, longer than the second between two flashes, so that
        // two can be seen together.
        engine.env().runText(R"(
            memoriesConfig = { { shift = 1, x = 0, y = 0 }, { shift = 3, x = 0, y = 266 }, { shift = 5, x = 447, y = 0 },
                               { shift = 6, x = 735, y = 0 }, { shift = 9, x = 480, y = 291 } }
            scenes = { play = { class = "Scene" } }
            resourceList = { memories_ingame = { flash_effect = { class = "Particles", emitters = {
                flash = { burst = 1, lifetime = 1500 } } } } })",
                             "memories");
        engine.scenes().show("play", "");
    }
    void day(const std::string& levelName) {
        level = std::dynamic_pointer_cast<CruLevel>(engine.build(Record{{"class", "CruLevel"}, {"name", levelName}}));
        // The default target has to be in the level before a moment starts, since the circle is
        // centred on it.
        level->gameLayer().newChild(Record{{"class", "GameNode"}, {"name", "nolla"}, {"x", 400}, {"y", 500}});
        engine.scenes().current()->addChild(level);
        // The level goes behind its siblings, which it has only once it is in the scene. A second
        // call in one test adds another level; the helpers then work on the new one.
        level->sendToBack();
    }
    MemoriesInMemory& memories() { return dynamic_cast<MemoriesInMemory&>(level->memories()); }
    /// Starts the moment in a story of its own; the task, once it has started, kept alive past its story.
    std::shared_ptr<MemoryTask> moment(Record desc = {}) {
        desc.set(Key("class"), "MemoryTask");
        // A test that names its own circleTarget keeps it; the others get the node that day()
        // placed.
        if (!desc.has(Key("circleTarget")))
            desc.set(Key("circleTarget"), "nolla");
        auto task = std::dynamic_pointer_cast<MemoryTask>(level->tasks().build(desc));
        tree = &level->tasks().newAnimation("story");
        tree->root().add(task);
        // One frame lets the story start the task, so the moment can be looked up as soon as this
        // returns.
        frames(16);
        return task;
    }
    /// The moment on the screen, kept alive for the test after the scene lets it go.
    std::shared_ptr<Memory> shown() {
        // A removed child can still be in the list, so it is passed over. Null means that no
        // moment is on the screen.
        for (const auto& child : engine.scenes().current()->children())
            if (auto memory = std::dynamic_pointer_cast<Memory>(child); memory && !memory->isRemoved())
                return memory;
        return nullptr;
    }
    void frames(Millis ms) {
        for (Millis t = 0; t < ms; t += 16)
            engine.frame(16);
    }
    void tap(Point at) {
        engine.scenes().pointer({PointerEvent::Phase::Down, at, true});
        engine.scenes().pointer({PointerEvent::Phase::Up, at, true});
    }
    void tapCamera() {
        // Needs a moment on the screen. The centre is given in the camera's own coordinates and
        // converted for the pointer.
        Node* camera = shown()->camera();
        tap(camera->toWorld({camera->width / 2, camera->height / 2}));
    }
    // The tree belongs to the task system, so the pointer is only compared with null here and
    // never followed.
    bool storyOver() { return tree == nullptr || !level->tasks().storyRunning(); }

    RecordingLog log;
    Engine engine{log, Environment::Options{".", "English", true}};
    std::shared_ptr<CruLevel> level;
    TaskTree* tree = nullptr;
};

TEST_F(MemoryTaskTest, ADayWithoutAMemoryOrWithOneCapturedMakesNoMomentAndChangesNothing) {
    // Day 2 is not in the list and "test" names no numbered day, so both give an index below 1.
    for (const char* name : {"shift1_2", "test"}) {
        day(name);
        auto task = moment();
        EXPECT_LT(task->memoryIdx, 1) << name;
        EXPECT_EQ(shown(), nullptr) << name;
        EXPECT_TRUE(storyOver()) << name;
        EXPECT_FALSE(memories().hasMissed(task->memoryIdx));
    }
    day("shift1_3");
    memories().capturedMemory(2);
    moment();
    EXPECT_EQ(shown(), nullptr);
    EXPECT_TRUE(storyOver());
    EXPECT_TRUE(memories().hasMemory(2));
    EXPECT_FALSE(memories().hasMissed(2));
}

TEST_F(MemoryTaskTest, TheFirstTimeTheMomentTakesItsDefaultsAndTheStoryWaitsUntilItIsOver) {
    day("shift1_3");
    auto task = moment();
    EXPECT_EQ(task->memoryIdx, 2);
    auto memory = shown();
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(task->memory(), memory.get());
    EXPECT_EQ(memory->memoryIdx, 2);
    EXPECT_EQ(memory->numStars, 5);
    EXPECT_EQ(memory->circleRadius, 200);
    EXPECT_EQ(memory->startDuration, 500);
    EXPECT_EQ(memory->circleDuration, 2000);
    EXPECT_EQ(memory->memoryDuration, 4000);
    EXPECT_EQ(memory->endDuration, 1000);
    EXPECT_EQ(memory->circleCentre(), (Point{400, 500})) << "the level's child of the target's name";
    // The moment lasts 500 + 4000 + 1000 = 5500 ms; circleDuration adds nothing to it. With the
    // first frame, 5400 ms come to 5424 in whole frames, and 300 more pass the end.
    frames(5400);
    EXPECT_FALSE(storyOver()) << "the closing part still runs";
    frames(300);
    EXPECT_TRUE(storyOver());
    EXPECT_TRUE(memories().hasMissed(2)) << "the camera waited in vain";
}

TEST_F(MemoryTaskTest, DescriptorSettingsReachTheMomentUnchanged) {
    day("shift1_3");
    auto task = moment(Record{{"memoryDuration", 6000},
                              {"numStars", 8},
                              {"circleOffset", Record::make({{"x", 40}, {"y", -60}})},
                              {"duration", 0}});
    auto memory = shown();
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(memory->memoryDuration, 6000);
    EXPECT_EQ(memory->numStars, 8);
    EXPECT_EQ(memory->circleCentre(), (Point{440, 440}));
    // 500 + 6000 + 1000, with the longer middle part from the descriptor.
    EXPECT_EQ(task->timer.duration, 7500) << "a duration of 0 becomes the moment's three parts";
}

TEST_F(MemoryTaskTest, ATapOnTheCameraCapturesTheMemoryAndEndsTheMomentSoon) {
    day("shift1_3");
    moment();
    EXPECT_EQ(shown()->camera()->visible, false) << "the camera comes after the opening";
    tap({400, 500});
    EXPECT_FALSE(shown()->hasBeenClicked) << "a tap beside the camera takes no photo";
    // Past the 500 ms of the opening, after which the camera can be tapped.
    frames(600);
    tapCamera();
    auto memory = shown();
    EXPECT_TRUE(memory->hasBeenClicked);
    EXPECT_TRUE(memories().hasMemory(2));
    // The closing part of 1000 ms starts at the tap. Without it the moment would go on until 5500
    // ms.
    frames(1100);
    EXPECT_TRUE(memory->finished);
    EXPECT_TRUE(storyOver());
    EXPECT_FALSE(memories().hasMissed(2));
}

TEST_F(MemoryTaskTest, ASkipBeforeTheTapMissesTheMemoryAndOneAfterItOnlyTakesTheMomentAway) {
    struct Case {
        bool tapped;
        bool captured;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        day("shift1_3");
        moment();
        frames(700);
        if (c.tapped)
            tapCamera();
        // Held before the skip, because shown() finds nothing afterwards.
        auto memory = shown();
        level->tasks().skipStory();
        frames(16);
        EXPECT_TRUE(memory->isRemoved()) << c.tapped;
        EXPECT_EQ(shown(), nullptr) << c.tapped;
        EXPECT_EQ(memories().hasMemory(2), c.captured) << c.tapped;
        EXPECT_EQ(memories().hasMissed(2), !c.captured) << c.tapped;
        EXPECT_TRUE(storyOver()) << c.tapped;
    }
}

TEST_F(MemoryTaskTest, ADummyMissesTheDaysMemoryWithoutAMomentButNeverUndoesACapture) {
    day("shift1_5");
    moment(Record{{"dummy", true}});
    EXPECT_EQ(shown(), nullptr);
    EXPECT_TRUE(storyOver());
    EXPECT_TRUE(memories().hasMissed(3));

    day("shift1_5");
    memories().capturedMemory(3);
    // The dummy meets a memory that is already captured and has to leave it so.
    moment(Record{{"dummy", true}});
    EXPECT_TRUE(memories().hasMemory(3));
    EXPECT_FALSE(memories().hasMissed(3));

    day("shift1_2");
    moment(Record{{"dummy", true}});
    EXPECT_FALSE(memories().hasMissed(0)) << "a day without a memory has nothing to miss";
}

TEST_F(MemoryTaskTest, TheCameraFlashesAtOnceAndAgainEverySecond) {
    day("shift1_3");
    moment();
    // Whole frames make this 528 ms, just past the opening, and the first flash is looked for
    // within two more frames.
    frames(520);
    Node* camera = shown()->camera();
    auto flashes = [&] {
        int n = 0;
        // Flashes that have burnt out but are still in the list are not counted.
        for (const auto& child : camera->children())
            n += child->derivesFrom("ParticleEffect") && !child->isRemoved();
        return n;
    };
    frames(32);
    EXPECT_EQ(flashes(), 1);
    // The second flash comes about a second after the first, which still has some 500 ms to live,
    // so both count.
    frames(1000);
    EXPECT_EQ(flashes(), 2);
}

TEST_F(MemoryTaskTest, TheProfileIgnoresNumbersBelowOneAndKeepsACaptureOverAMiss) {
    MemoriesInMemory kept(AlbumPlaces::from(engine.env().global("memoriesConfig")));
    EXPECT_EQ(kept.getMemoryIdx(1, 9), 5);
    EXPECT_EQ(kept.getMemoryIdx(2, 9), 0) << "the list names only the farmyard's days";
    kept.missedMemory(0);
    kept.capturedMemory(-1);
    EXPECT_FALSE(kept.hasMissed(0) || kept.hasMemory(-1));
    // A miss, a capture and a miss again: the capture clears the first and keeps out the second.
    kept.missedMemory(4);
    kept.capturedMemory(4);
    kept.missedMemory(4);
    EXPECT_TRUE(kept.hasMemory(4));
    EXPECT_FALSE(kept.hasMissed(4));
}

} // namespace
} // namespace crumb
