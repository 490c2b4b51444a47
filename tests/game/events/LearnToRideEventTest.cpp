/*
 * Plays the bike lesson from offer to fall or win, with a cook who pushes and a child who rides. A
 * test starts the room, waits until the child sits on the bike, taps her, and then follows
 * numRidesDone, onBike and rideActive through the ride. The child and the bike are separate
 * objects that take turns being the visible bike, so their positions are compared after each
 * change. Other tests break the sequence at different points, by no tap, a cancelled push, a story
 * or the end of the day, and check that child, bike and arrow return to a usable state.
 */
#include "EventRoom.h"

#include "game/events/LearnToRideEvent.h"

namespace crumb {
namespace {

using testing::EventRoom;

::testing::AssertionResult near(Point a, Point b) {
    // Both axes must be less than half a unit apart, so rounding along a path does not fail the
    // test. A failure prints both points.
    if (std::abs(a.x - b.x) < 0.5 && std::abs(a.y - b.y) < 0.5)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

/// The small room with a cook as the heroine, the child "nolla" and her bike, which she rides to the given places.
struct LearnToRideTest : EventRoom {
    void start(std::vector<Record> ridePositions, Record settings = {}) {
        auto positions = Record::make();
        // The positions are keyed from 1, not 0: the first entry of the vector is stored under key
        // 1.
        for (std::size_t i = 0; i < ridePositions.size(); ++i)
            positions->set(Key(static_cast<double>(i + 1)), std::make_shared<Record>(ridePositions[i]));
        // The list is assigned and not appended to, so a test can call start again for a fresh
        // room without doubling the objects.
        objects = {Record{{"class", "CruCharacter"}, {"name", "cook"}, {"x", 200}, {"y", 650}},
                   Record{{"class", "LearnToRideObject"},
                          {"name", "bike"},
                          {"x", 300},
                          {"y", 520},
                          {"width", 60},
                          {"height", 40},
                          {"anchor", "bottom"},
                          {"workPos", Record::make({{"x", 270}, {"y", 530}})},
                          {"ridePositions", positions}}};
        Record desc{{"class", "LearnToRideEvent"}, {"newPushDuration", 1000}, {"waitForRideDuration", 3000}};
        for (const auto& [k, v] : settings)
            desc.set(k, v);
        // Naming the cook as heroId makes level->hero() the cook, which the cancelling tests rely
        // on.
        buildWith(desc, Record{{"heroId", "cook"}});
        startEvent();
    }
    LearnToRideEvent& ride() const { return dynamic_cast<LearnToRideEvent&>(event()); }
    Character& rider() const { return *object<Character>("nolla"); }
    LevelObject& bike() const { return *object("bike"); }
    bool arrow() const { return level->hintManager().hasArrow("LearnToRideEvent"); }
    /// Waits for the child to sit on the bike, then taps her; true when the tap sent the cook.
    bool offerAndTap() {
        // The tap has a meaning only once she is on the bike, so this must come first. A false
        // result means either that she never got on in time or that the tap sent nobody.
        if (!runUntil([&] { return ride().onBike(); }, 20000))
            return false;
        rider().call(Hook<bool()>{"onClick"});
        return ride().rideActive;
    }
};

TEST_F(LearnToRideTest, EachPushButTheLastEndsInAFallAndTheLastOneWins) {
    start({Record{{"x", 420}, {"y", 560}}, Record{{"x", 600}, {"y", 560}}},
          {{"scoreOneDone", 25}, {"scoreAllDone", 100}});
    // Two ride positions give three pushes: one ending at each position and a last one that wins.
    EXPECT_EQ(event().bar().targetValue, 3);
    const Point positions[] = {{420, 560}, {600, 560}};
    for (int push = 1; push <= 2; ++push) {
        // Taken before the tap, because each fall leaves the bike at a new place and the next
        // offer has to start from there.
        const Point bikeAt{bike().x, bike().y};
        ASSERT_TRUE(offerAndTap()) << "push " << push;
        EXPECT_TRUE(near({rider().x, rider().y}, bikeAt)) << "she gets on where the bike is, also once it has moved";
        EXPECT_FALSE(bike().visible) << "the bike is under her";
        EXPECT_FALSE(rider().clickable);
        EXPECT_FALSE(arrow());
        // Both conditions are needed: the count already goes up while she is still riding, and the
        // fall has happened only when she is off the bike.
        ASSERT_TRUE(runUntil([&] { return ride().numRidesDone == push && !ride().onBike(); }, 20000));
        EXPECT_TRUE(near({rider().x, rider().y}, positions[push - 1])) << "she falls where the ride ends";
        EXPECT_TRUE(bike().visible);
        // After the first fall at (420, 560) the bike is expected at (450, 550).
        EXPECT_TRUE(near({bike().x, bike().y}, positions[push - 1] + Point{30, -10})) << "the bike lies beside her";
        EXPECT_FALSE(ride().rideActive);
        EXPECT_EQ(event().bar().shownValue(), push);
        EXPECT_FALSE(event().completed);
    }
    run(100);
    // Two pushes at 25 each make 50; the bonus for finishing is not in yet.
    EXPECT_EQ(level->score, 50);
    ASSERT_TRUE(offerAndTap());
    ASSERT_TRUE(runUntil([&] { return event().completed; }, 20000));
    EXPECT_TRUE(event().won);
    EXPECT_FALSE(ride().onBike()) << "she gets off after the last push";
    run(600);
    // Three pushes at 25 and the bonus of 100 make 175, so the winning push also earns its own
    // score.
    EXPECT_EQ(level->score, 25 * 3 + 100);
    EXPECT_EQ(std::count(level->linesShown().begin(), level->linesShown().end(), "R1_D03_EVENT1"), 2)
        << "the cook comforts her after each fall";
}

TEST_F(LearnToRideTest, WithoutRidePositionsTheFirstPushWins) {
    start({});
    EXPECT_EQ(event().bar().targetValue, 1);
    ASSERT_TRUE(offerAndTap());
    ASSERT_TRUE(runUntil([&] { return event().completed; }, 20000));
    EXPECT_TRUE(event().won);
}

TEST_F(LearnToRideTest, UntappedSheGetsOffWhereSheIsAndTriesAgainLater) {
    start({Record{{"x", 420}, {"y", 560}}});
    ASSERT_TRUE(runUntil([&] { return ride().onBike(); }, 20000));
    EXPECT_TRUE(arrow());
    const Point at{rider().x, rider().y};
    // The condition adds 16 each time it is checked, one check standing for one 16 ms step. A wait
    // of 3000 is therefore measured in whole steps, as about 3008, which the margin of 40 allows
    // for.
    Millis waited = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            waited += 16;
            return !ride().onBike();
        },
        5000));
    EXPECT_NEAR(static_cast<double>(waited), 3000, 40);
    EXPECT_TRUE(bike().visible);
    EXPECT_TRUE(near({bike().x, bike().y}, at + Point{30, -10}));
    EXPECT_FALSE(arrow());
    EXPECT_FALSE(rider().clickable);
    // The timer has been set back to the full newPushDuration of 1000, not left at what remained
    // of the earlier one.
    EXPECT_NEAR(ride().newPushTimer, 1000, 1) << "the next offer comes a whole wait later";
    EXPECT_FALSE(rider().hasOwn("onClick")) << "her own handlers are back";
    ASSERT_TRUE(runUntil([&] { return ride().onBike(); }, 20000)) << "and she tries again";
}

TEST_F(LearnToRideTest, ATapThatBringsNobodyOrAPushCalledOffLeavesHerWaiting) {
    start({Record{{"x", 420}, {"y", 560}}});
    ASSERT_TRUE(runUntil([&] { return ride().onBike(); }, 20000));
    // The cook takes no work: the tap changes nothing.
    object<Character>("cook")->blockWork = true;
    rider().call(Hook<bool()>{"onClick"});
    EXPECT_FALSE(ride().rideActive);
    EXPECT_TRUE(rider().clickable);
    object<Character>("cook")->blockWork = false;
    // The cook sets off, and her work is called off on the way.
    ASSERT_TRUE(offerAndTap());
    // Cancelling must undo the tap completely: rideActive falls back, and she is clickable with
    // her arrow again. Otherwise the ride would stay blocked and the second tap below could not
    // work.
    level->tasks().cancelAllTasksFor(*level->hero());
    run(50);
    EXPECT_FALSE(ride().rideActive) << "the ride does not wait for a push that will not come";
    EXPECT_TRUE(rider().clickable);
    EXPECT_TRUE(arrow());
    EXPECT_EQ(ride().numRidesDone, 0);
    rider().call(Hook<bool()>{"onClick"});
    ASSERT_TRUE(runUntil([&] { return ride().numRidesDone == 1 && !ride().onBike(); }, 20000)) << "a new tap works";
}

TEST_F(LearnToRideTest, TheTimersStandStillWhileAStoryPlays) {
    start({});
    level->startStory();
    const double before = ride().newPushTimer;
    // 3000 is three times the push wait of 1000, so a timer that kept running would have put her
    // on the bike by now.
    run(3000);
    EXPECT_EQ(ride().newPushTimer, before);
    EXPECT_FALSE(ride().onBike());
    level->endStory(false);
    ASSERT_TRUE(runUntil([&] { return ride().onBike(); }, 20000));
}

TEST_F(LearnToRideTest, ADayThatEndsDuringTheLessonEndsCleanly) {
    enum class When { OnTheBike, CookOnTheWay, Riding };
    // The day is ended at three stages, as each leaves something different to tidy up: a waiting
    // child, a cook under way, or a ride in progress.
    for (const When when : {When::OnTheBike, When::CookOnTheWay, When::Riding}) {
        SCOPED_TRACE(static_cast<int>(when));
        start({Record{{"x", 420}, {"y", 560}}});
        if (when == When::OnTheBike) {
            ASSERT_TRUE(runUntil([&] { return ride().onBike(); }, 20000));
        } else {
            ASSERT_TRUE(offerAndTap());
        }
        if (when == When::Riding) {
            // The count reaches 1 as the ride gets going, so this stops during the ride and not
            // after it.
            ASSERT_TRUE(runUntil([&] { return ride().numRidesDone == 1; }, 20000));
        }
        level->shiftFinish();
        ASSERT_TRUE(runUntil([&] { return level->finished(); }, 20000));
        // The extra time after the finish gives leftover tasks or timers a chance to act, so the
        // checks below would notice a late push.
        run(8000);
        EXPECT_TRUE(event().completed);
        EXPECT_FALSE(event().won);
        EXPECT_FALSE(ride().onBike()) << "she is off the bike";
        EXPECT_TRUE(bike().visible);
        EXPECT_FALSE(arrow());
        EXPECT_EQ(ride().numRidesDone, when == When::Riding ? 1 : 0) << "no push once the day is over";
        EXPECT_TRUE(engine.errors().empty());
        // Drops the finished level before the next round builds its own.
        level.reset();
    }
}

} // namespace
} // namespace crumb
