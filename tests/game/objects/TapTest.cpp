/*
 * Checks a tap whose work must end inside a time window, together with the jar that supplies its
 * product and the dial that turns while it runs. buildTap makes the room and then hooks the hint
 * and trophy callbacks, which record when the ready hint is first asked for, which hints are
 * switched off and how many fills succeeded. work() plays one whole try: the first click starts
 * it, an optional second click ends it early, and the result is whether the tray gained an item.
 */
#include "../shift/SmallRoom.h"

#include "game/objects/IngredientButton.h"
#include "game/objects/Tap.h"
#include "game/tasks/Task.h"

namespace crumb {
namespace {

/// A honey tap with its jar and its dial; a work at it lasts 600 ms, so the window is 200 to 400 ms.
struct TapTest : testing::SmallRoom {
    void buildTap(Record tapKeys = {}, double multiplier = 1) {
        Record desc{{"class", "Tap"},
                    {"name", "honey_tap"},
                    {"containerId", "honey_jar"},
                    {"timerId", "dial"},
                    {"x", 200},
                    {"y", 560},
                    {"width", 48},
                    {"height", 48},
                    {"workDuration", 600}};
        for (const auto& [k, v] : tapKeys)
            desc.set(k, v);
        objects = {
            desc,
            Record{{"class", "IngredientButton"},
                   {"name", "honey_jar"},
                   {"ingredientName", "#milk"},
                   {"x", 260},
                   {"y", 560},
                   {"width", 40},
                   {"height", 40}},
            Record{{"class", "TapTimer"}, {"name", "dial"}, {"pointerId", "dial_pointer"}, {"x", 200}, {"y", 500}},
            Record{{"class", "SpriteExt"}, {"name", "dial_pointer"}, {"x", 210}, {"y", 510}}};
        build(Record{{"values", Record::make({{"moodDropTime", 10000},
                                              {"maxTraySize", 3},
                                              {"actorWorkDurationMultiplier", multiplier}})}});
        tap = object<Tap>("honey_tap");
        jar = object<IngredientButton>("honey_jar");
        level->hints.openHint = [this](const Record& hint) {
            // The first request is the one kept, since askedAt is set once; -1 marks a request
            // made while no work was running.
            if (hint.get(Key("hintId")).asString() == "TapReady" && !askedAt)
                askedAt = tap->runningWork() ? tap->runningWork()->timer.time : -1;
        };
        level->hints.setNeverShowHint = [this](std::string_view id) { neverShow.emplace_back(id); };
        level->trophies.incTimesNotSpilled = [this] { ++notSpilled; };
    }
    /// One work at the tap, tapped once it has run that long (nothing: not tapped). Whether the tray gained a jar.
    bool work(std::optional<Millis> tapAt) {
        const std::size_t before = level->tray().items().size();
        click("honey_tap");
        // The click queues the work, and runningWork stays null until it has really begun, so the
        // timer can't be read before this wait.
        EXPECT_TRUE(runUntil([&] { return tap->runningWork() != nullptr; }));
        EXPECT_TRUE(jar->visible);
        if (tapAt) {
            // Time moves in frames, so the second click falls on the first frame at or after
            // tapAt. The wait also stops if the work has ended by itself, and that null check has
            // to come before the timer is read.
            EXPECT_TRUE(runUntil([&] { return !tap->runningWork() || tap->runningWork()->timer.time >= *tapAt; }));
            click("honey_tap");
        }
        EXPECT_TRUE(runUntil([&] { return tap->pendingWork == 0; }));
        EXPECT_FALSE(level->tray().making()) << "nothing is shown being made once the work is over";
        EXPECT_EQ(jar->state(), ButtonState::Inactive);
        EXPECT_FALSE(jar->visible);
        return level->tray().items().size() > before;
    }

    Tap* tap = nullptr;
    IngredientButton* jar = nullptr;
    std::optional<Millis> askedAt;
    std::vector<std::string> neverShow;
    int notSpilled = 0;
};

TEST_F(TapTest, TheJarMarksAWindowOfTheMiddleThird) {
    buildTap();
    EXPECT_EQ(tap->ingredientName, "#milk") << "the tap gives what its jar holds";
    EXPECT_EQ(tap->listPossibleIngredients(), std::vector<std::string>{"#milk"});
    // A third of 600 ms is 200 ms: the jar's preparing time runs up to the opening of the window
    // at 200, and its decay delay spans the window up to 400.
    EXPECT_EQ(jar->prepareDuration, 200);
    EXPECT_EQ(jar->decayDelay, 200);
    EXPECT_EQ(jar->decayDuration, -1);
    EXPECT_EQ(jar->state(), ButtonState::Inactive);
    EXPECT_FALSE(jar->visible);
    // Both edges belong to the window: 200 and 400 succeed, 199 and 401 do not.
    for (const auto& [elapsed, inside] :
         std::vector<std::pair<Millis, bool>>{{199, false}, {200, true}, {400, true}, {401, false}})
        EXPECT_EQ(tap->isSuccess(elapsed), inside) << elapsed;
}

TEST_F(TapTest, ATapInTheWindowFillsAndAnyOtherSpills) {
    buildTap();
    EXPECT_FALSE(work(100)) << "too early";
    EXPECT_FALSE(work(470)) << "too late";
    // Two spills must leave both records untouched, so the entries checked further down come from
    // the one good fill.
    EXPECT_TRUE(neverShow.empty());
    EXPECT_EQ(notSpilled, 0);
    EXPECT_TRUE(work(300));
    EXPECT_EQ(trayProducts(), std::vector<std::string>{"#milk"});
    EXPECT_EQ(neverShow, (std::vector<std::string>{"HoneyReady", "TapReady"}));
    EXPECT_EQ(notSpilled, 1);
    EXPECT_EQ(object<SpriteExt>("dial_pointer")->rotation, 0) << "the dial goes back";
    EXPECT_TRUE(engine.errors().empty()) << engine.errors().front();
}

TEST_F(TapTest, WithoutATapTheEndOfTheWorkDecides) {
    buildTap();
    click("honey_tap");
    ASSERT_TRUE(runUntil([&] { return tap->runningWork() && tap->runningWork()->timer.time >= 300; }));
    // At 300 of 600 ms the dial stands at half a turn, 180 degrees. The loop can stop up to one 16
    // ms frame late, which is 9.6 degrees and is the tolerance here.
    EXPECT_NEAR(object<SpriteExt>("dial_pointer")->rotation, 360.0 * 300 / 600, 360.0 * 16 / 600) << "the dial turns";
    ASSERT_TRUE(runUntil([&] { return tap->pendingWork == 0; }));
    EXPECT_TRUE(level->tray().empty()) << "a whole work ends after the window";
    ASSERT_TRUE(askedAt);
    // One third is 200 ms, and 1.25 times that is 250 ms, so the hint comes 50 ms after the window
    // opens, give or take a frame.
    EXPECT_GE(*askedAt, 250);
    EXPECT_LT(*askedAt, 250 + 16) << "the hint is asked for from 1.25 thirds on";
}

TEST_F(TapTest, AQuickWorkerEndsInsideTheWindow) {
    // The multiplier halves the work from 600 to 300 ms but leaves the window at 200 to 400, so
    // the work ends by itself inside it without a second click.
    buildTap({}, 0.5);
    EXPECT_TRUE(work(std::nullopt));
    EXPECT_EQ(notSpilled, 1);
}

TEST_F(TapTest, WhileTheTapIsWorkedEveryTapOnTheRoomIsTheWorks) {
    buildTap(Record{{"hideDuringWork", true}});
    auto* bread = object("bread");
    const Point onBread = bread->toWorld({bread->width / 2, bread->height / 2});
    // Remembers what a touch on the bread reaches while the room is idle, to compare with the same
    // point during and after the work.
    Node* source = level->hit(onBread);
    ASSERT_NE(source, nullptr);
    click("honey_tap");
    ASSERT_TRUE(runUntil([&] { return tap->runningWork() && tap->runningWork()->timer.time >= 300; }));
    EXPECT_FALSE(tap->visible);
    // A source lies under the finger, but the tap takes the tap: the heroine is not sent off.
    Node* under = level->hit(onBread);
    ASSERT_NE(under, nullptr);
    EXPECT_NE(under, source);
    // Clicks whatever node now lies there, at about 300 ms, so the touch must end the work as a
    // success just as a click on the tap would.
    under->call(Hook<bool()>{"onClick"});
    ASSERT_TRUE(runUntil([&] { return tap->pendingWork == 0; }));
    EXPECT_EQ(trayProducts(), std::vector<std::string>{"#milk"});
    // No work is queued for the heroine, so the touch did not also count as a click on the bread.
    EXPECT_EQ(level->tasks().workCount(*level->hero()), 0u);
    EXPECT_TRUE(tap->visible);
    run(32);
    EXPECT_EQ(level->hit(onBread), source) << "the room is free again";
}

TEST_F(TapTest, ARefusedStartRunsNoWork) {
    // Out of stock: even a quick worker, whose whole work would end in the window, fills nothing.
    buildTap(Record{{"usesStock", true}, {"stock", 0}}, 0.5);
    click("honey_tap");
    ASSERT_TRUE(runUntil([&] { return tap->pendingWork == 0; }));
    EXPECT_FALSE(jar->visible);
    EXPECT_TRUE(level->tray().empty());
    EXPECT_EQ(notSpilled, 0);
    // The hint would be asked for at 250 ms of a running work, so an empty askedAt confirms that
    // none ran that far.
    EXPECT_FALSE(askedAt);
}

TEST_F(TapTest, ATapWithoutAJarGivesNothing) {
    // Replaces the containerId from buildTap. The multiplier lets the work end at 300 ms, inside
    // the window, so it is the lack of a jar and not bad timing that keeps the tray empty.
    buildTap(Record{{"containerId", "no_such_jar"}}, 0.5);
    EXPECT_EQ(tap->ingredientName, "");
    // The list holds one empty name; it is not an empty list.
    EXPECT_EQ(tap->listPossibleIngredients(), std::vector<std::string>{""});
    click("honey_tap");
    ASSERT_TRUE(runUntil([&] { return tap->pendingWork == 0; }));
    EXPECT_TRUE(level->tray().empty());
    EXPECT_EQ(notSpilled, 0);
    EXPECT_TRUE(engine.errors().empty()) << engine.errors().front();
}

} // namespace
} // namespace crumb
