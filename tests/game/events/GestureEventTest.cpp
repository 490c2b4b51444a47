/*
 * Plays gesture events through the level's pointer input, using the game's own templates. The path
 * is the same in most tests: start builds the room, sendHero brings the heroine to the bucket, and
 * only then do presses, moves and releases reach the current gesture. A gesture's progress shows
 * in the fill's horizontal scale, from 0.3 when empty to 1 when full, or in the line's progress
 * for strokes. Finishing one moves currentGesture on, and the last one wins the event. Helpers
 * such as dot and pathPoint read the current gesture anew at each call, so their answers change
 * once it is done.
 */
#include "EventRoom.h"

#include <cmath>

#include "engine/Pointer.h"
#include "game/events/GestureEvent.h"
#include "game/tasks/Task.h"

namespace crumb {
namespace {

using testing::EventRoom;

/// The templates as the game ships them.
Value shippedTemplates() {
    // Loaded once and shared by the tests. The order counts: the environment is given the log, the
    // templates come from the environment, and statics are destroyed in reverse, so the templates
    // go first.
    static RecordingLog log;
    static Environment env{log, {CRUMBELLA_DATA, "English", true}};
    static const Value templates = env.dofile("script/events/GestureTemplates", true);
    return templates;
}

// The number picks a template, counted from 1; the further keys are settings for this one gesture,
// such as its speeds.
RecordPtr entry(double desc, Record more = {}) {
    more.set(Key("desc"), desc);
    return std::make_shared<Record>(std::move(more));
}

struct GestureEventTest : EventRoom {
    GestureEventTest() {
        // The module and the templates are registered before the script is run, so that both are
        // known by then. Running it is what adds GestureEvent to the engine's classes, and without
        // that no room here could be built.
        registerGestureModule(engine);
        engine.env().registerModule("script/events/GestureTemplates", [](Environment&) { return shippedTemplates(); });
        engine.env().dofile("script/events/GestureEvent", true);
    }

    /// The room with the bucket to work at and a pane that the gestures may drive; the event started.
    void start(std::vector<Value> gestures, Record settings = {}) {
        // The flowers begin visible, so a test that finds them hidden knows the event did it.
        objects = {thing("DoGestureObject", "bucket", 300), thing("Object", "pane", 600),
                   thing("Object", "flowers", 700, {{"visible", true}})};
        auto list = Record::make();
        for (const Value& g : gestures)
            list->push_back(g);
        Record desc{{"class", "GestureEvent"}, {"doGestureObject", "bucket"}, {"gestures", list}};
        for (const auto& [k, v] : settings)
            desc.set(k, v);
        buildWith(desc);
        startEvent();
    }
    GestureEvent& gestureEvent() const { return dynamic_cast<GestureEvent&>(event()); }
    DoGestureObject& bucket() const { return *object<DoGestureObject>("bucket"); }
    /// The heroine is sent to the bucket and works there.
    void sendHero() {
        // The invitation takes some updates to appear, and a click before it would come too early.
        // A failed assertion here leaves this helper only; the calling test goes on.
        ASSERT_TRUE(runUntil([&] { return bucket().hasOverhead(); }, 1000)) << "the bucket invites";
        click("bucket");
        ASSERT_TRUE(runUntil([&] { return bucket().working; }, 10000));
    }
    Point dot() const { return gestureEvent().dotSprite().screenPosition(); }
    /// A point of the current gesture's path, on the screen.
    Point pathPoint(std::size_t i) const {
        GestureSprite& g = gestureEvent().getCurrentGesture();
        // Path points are in the picture's units and pointer events in screen units, hence the
        // conversion.
        return g.toWorld(g.path.at(i));
    }
    // Tells whether the level took the event, which is how the tests see that the dot did or did
    // not answer.
    bool press(Point at) { return level->onPointer({PointerEvent::Phase::Down, at, true}); }
    bool move(Point at) { return level->onPointer({PointerEvent::Phase::Move, at, true}); }
    bool release(Point at) { return level->onPointer({PointerEvent::Phase::Up, at, true}); }
    double fill() const { return gestureEvent().fill().scaleX; }
};

TEST_F(GestureEventTest, TheKindExistsOnlyOnceItsModuleIsLoaded) {
    RecordingLog otherLog;
    // A second engine with only the game's classes bound, since the fixture's own has already
    // loaded the module.
    Engine fresh{otherLog, Environment::Options{".", "English", true}};
    bindGameClasses(fresh.classes());
    EXPECT_EQ(fresh.classes().getClass("GestureEvent"), nullptr) << "the game's own classes do not hold it";
    EXPECT_NE(engine.classes().getClass("GestureEvent"), nullptr);
    EXPECT_TRUE(engine.classes().getClass("GestureEvent")->get("gestureDescs").isRecord());
}

TEST_F(GestureEventTest, TheTemplatesHaveTheirTypesAndStrokesThatCanBeFollowed) {
    const Record& all = *shippedTemplates().record();
    ASSERT_EQ(all.length(), 20u);
    const char* types[] = {"line",  "line", "line",    "line",    "line",          "line",     "line",
                           "line",  "line", "line",    "line",    "line",          "line",     "line",
                           "click", "down", "moveHor", "moveVer", "moveBackslash", "moveSlash"};
    // Records count from 1 and the array from 0. The first fourteen are strokes, then come a tap,
    // a hold and four rubs.
    for (std::size_t n = 1; n <= 20; ++n) {
        auto g = std::dynamic_pointer_cast<GestureSprite>(engine.build(*all.at(n).record()));
        ASSERT_NE(g, nullptr) << n;
        EXPECT_EQ(toValue(g->gestureType), Value(types[n - 1])) << n;
        if (g->isLine()) {
            EXPECT_GT(g->pathLength, 0) << n;
            for (std::size_t i = 0; i + 1 < g->path.size(); ++i) {
                // Neighbouring points must be neither on top of each other nor far apart, because
                // the dot advances along the path by at most one segment at a time.
                const double step = std::hypot(g->path[i + 1].x - g->path[i].x, g->path[i + 1].y - g->path[i].y);
                EXPECT_TRUE(step >= 4 && step <= 35) << "template " << n << " point " << i;
            }
        } else {
            EXPECT_EQ(g->offset, (Point{58, 55})) << n;
            // A rub carries two path points; a tap and a hold have none.
            EXPECT_EQ(g->path.size(), g->isMove() ? 2u : 0u) << n;
        }
    }
}

TEST_F(GestureEventTest, TheDotFollowsTemplateSevenOneSegmentAtATime) {
    auto g = std::dynamic_pointer_cast<GestureSprite>(engine.build(*shippedTemplates().record()->at(7).record()));
    EXPECT_DOUBLE_EQ(g->pathLength, 91) << "the last segment is left out";
    auto on = g->getPathPos({50, 30}, 0);
    EXPECT_EQ(on.at, (Point{50, 14}));
    EXPECT_EQ(on.segment, 1u);
    EXPECT_DOUBLE_EQ(on.distance, 16);
    // The path begins at x = 2, so x = 50 lies 48 units along, out of the 91 that count.
    EXPECT_DOUBLE_EQ(on.fraction, 48.0 / 91);
    on = g->getPathPos({-20, 14}, 0);
    EXPECT_EQ(on.at, (Point{2, 14}));
    EXPECT_DOUBLE_EQ(on.fraction, 0) << "before the start: the first point";
    // Starting from segment 0 the search looks no further than segment 1, which ends at x = 67. A
    // pointer that jumps ahead therefore cannot skip the middle of a stroke.
    on = g->getPathPos({300, 14}, 0);
    EXPECT_EQ(on.at, (Point{67, 14})) << "far ahead: the end of the next segment, no further";
    EXPECT_EQ(on.segment, 1u);
    // Segment 1 begins at x = 33, and the answer is held there though the pointer is nearer the
    // start.
    on = g->getPathPos({5, 14}, 1);
    EXPECT_EQ(on.at, (Point{33, 14})) << "never back to an earlier segment";
    g->x = 100;
    g->y = 200;
    // With the picture at (100, 200) this is the point (50, 30) of the first question, so the
    // answer is the same.
    EXPECT_EQ(g->getPathPos({150, 230}, 0).at, (Point{50, 14})) << "the pointer is taken into the picture's units";
}

TEST_F(GestureEventTest, AGestureIsOfferedAndShownOnlyWhileTheHeroineWorksAtTheObject) {
    start({entry(16, {{"growSpeed", 20}, {"drainSpeed", 50}})});
    GestureEvent& e = gestureEvent();
    EXPECT_FALSE(press({300, 470})) << "nothing is offered yet";
    sendHero();
    EXPECT_FALSE(e.suspended);
    EXPECT_TRUE(e.getCurrentGesture().visible && e.dotSprite().visible && e.fill().visible);
    EXPECT_FALSE(bucket().hasOverhead());
    EXPECT_FALSE(bucket().clickable);
    // A duration of -1 means the work has no end of its own; an order elsewhere or the event has
    // to end it.
    EXPECT_EQ(bucket().runningWork()->timer.duration, std::optional<Millis>(-1)) << "she works until she leaves";
    // Sent elsewhere, she leaves the gesture, and the bucket invites again.
    click("bread");
    ASSERT_TRUE(runUntil([&] { return !bucket().working; }, 1000));
    EXPECT_FALSE(e.getCurrentGesture().visible || e.dotSprite().visible);
    EXPECT_TRUE(bucket().clickable && bucket().hasOverhead());
    EXPECT_FALSE(press(dot())) << "a hidden dot takes no press";
}

TEST_F(GestureEventTest, HoldingTheDotGrowsTheFillAndLettingGoDrainsItWhereItIs) {
    start({entry(16, {{"growSpeed", 20}, {"drainSpeed", 50}}), entry(7)});
    sendHero();
    const Point at = dot();
    EXPECT_FALSE(press(at + Point{40, 0})) << "a press beside the dot is the room's";
    ASSERT_TRUE(press(at));
    EXPECT_EQ(gestureEvent().dotSprite().frame, 2) << "pressed";
    Millis held = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            // Counts one step of 16 ms at each check.
            held += 16;
            return held > 480;
        },
        1000));
    // The fill gains 0.01 for each 20 ms held: 480 ms add 0.24 to the initial 0.3, giving 0.54.
    EXPECT_NEAR(fill(), 0.3 + 0.01 * 480 / 20, 0.01);
    EXPECT_TRUE(release(at));
    const double before = fill();
    run(400);
    EXPECT_NEAR(fill(), before - 0.01 * 400 / 50, 0.01) << "0.01 for each 50 ms";
    EXPECT_EQ(dot(), at) << "a hold's dot stays where it is";
    // Held from the start again, it is done in about 1400 ms.
    run(2000);
    // Two seconds are more than enough to drain what was left, and the fill stops at 0.3 instead
    // of falling below it.
    ASSERT_DOUBLE_EQ(fill(), 0.3);
    ASSERT_TRUE(press(at));
    Millis toFull = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            toFull += 16;
            return gestureEvent().currentGesture == 2;
        },
        3000));
    // From 0.3 to 1 takes 70 gains of 0.01 at 20 ms each, which is 1400 ms.
    EXPECT_NEAR(static_cast<double>(toFull), 1400, 40);
    EXPECT_EQ(event().bar().shownValue(), 1);
}

TEST_F(GestureEventTest, FiveQuickTapsFillATapGestureAndFourDoNotWithOrWithoutAnObject) {
    for (const bool linked : {true, false}) {
        SCOPED_TRACE(linked ? "with a linked object" : "without one");
        // The old room is dropped before the next one is built on the same engine.
        level.reset();
        Record more{{"drainSpeed", 200}};
        if (linked)
            more.set(Key("objectId"), "pane");
        start({entry(15, more), entry(16, {{"growSpeed", 20}, {"drainSpeed", 50}})});
        sendHero();
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(press(dot()));
            release(dot());
        }
        // Four taps give 0.3 + 4 x 0.15 = 0.9. No time is run between them, so nothing drains.
        EXPECT_NEAR(fill(), 0.9, 1e-9);
        EXPECT_EQ(gestureEvent().currentGesture, 1);
        ASSERT_TRUE(press(dot()));
        EXPECT_EQ(gestureEvent().currentGesture, 2) << "0.3 + 5 x 0.15 reaches 1";
        EXPECT_TRUE(gestureEvent().suspended);
        EXPECT_EQ(level->score, 10);
    }
}

TEST_F(GestureEventTest, AStrokeThatStraysOrIsLiftedStartsAgainAndOneThatReachesTheEndIsDone) {
    start({entry(7), entry(16, {{"growSpeed", 20}, {"drainSpeed", 50}})});
    sendHero();
    GestureEvent& e = gestureEvent();
    // Kept by reference, because after the finish the event's current gesture is the next one and
    // the checks at the end are about this line.
    GestureSprite& line = e.getCurrentGesture();
    const Point start = pathPoint(0);
    ASSERT_EQ(dot(), start);
    ASSERT_TRUE(press(start));
    ASSERT_TRUE(move(start + Point{30, 3}));
    ASSERT_TRUE(move(start + Point{48, 6}));
    EXPECT_GT(line.progress, 0.4);
    // 48 units along is past the first segment, so the stroke is now on segment 1.
    EXPECT_EQ(e.pathIdx, 1u);
    // Far off the trail: back to the start, and the dot flashes red.
    ASSERT_TRUE(move(start + Point{60, 90}));
    EXPECT_FALSE(e.moving);
    EXPECT_EQ(dot(), start);
    EXPECT_EQ(line.progress, 0);
    run(112);
    EXPECT_LT(e.dotSprite().color.g, 0.9f) << "red for a moment";
    run(400);
    EXPECT_EQ(e.dotSprite().color, Color::white());
    // Lifted half way: back to the start as well.
    ASSERT_TRUE(press(start));
    move(pathPoint(2));
    EXPECT_GT(line.progress, 0);
    EXPECT_TRUE(release(pathPoint(2)));
    EXPECT_EQ(dot(), start);
    EXPECT_EQ(line.progress, 0);
    // In one stroke to the last segment: done.
    ASSERT_TRUE(press(start));
    // The loop must stop as soon as the gesture changes: pathPoint would then ask the next one, a
    // hold, for a path point it does not have.
    for (std::size_t i = 1; i < line.path.size() && e.currentGesture == 1; ++i)
        move(pathPoint(i));
    // Reaching the last segment is enough; the stroke need not run to the final point.
    EXPECT_EQ(line.progress, 1);
    EXPECT_EQ(e.currentGesture, 2);
    EXPECT_FALSE(line.visible);
}

TEST_F(GestureEventTest, ARubGrowsOnlyAlongItsAxis) {
    struct Case {
        const char* how;
        Point step;
        double share; ///< of the full growth each frame
    };
    const Case cases[] = {
        {"straight across", {6, 0}, 1}, {"at 45 degrees", {6, 6}, 1.0 / 3}, {"up and down", {0, 6}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        level.reset();
        // The drain is set so slow that it adds nothing measurable, which leaves the growth alone
        // to be compared.
        start({entry(17, {{"growSpeed", 40}, {"drainSpeed", 1000000}})});
        sendHero();
        Point at = dot();
        ASSERT_TRUE(press(at));
        for (int i = 0; i < 20; ++i) {
            // The direction turns every five frames, so after twenty the pointer is back where it
            // began.
            const double sign = (i / 5) % 2 == 0 ? 1 : -1; // back and forth
            at = at + c.step * sign;
            move(at);
            run(16);
        }
        // Full growth is 20 frames x 0.01 x 16 / 40 = 0.08. Straight across ends near 0.38, at 45
        // degrees near 0.327, and up and down stays at 0.3.
        EXPECT_NEAR(fill(), 0.3 + 20 * 0.01 * 16 / 40 * c.share, 1e-3);
        // A rub that counts slides the dot along the axis; one that does not leaves it where it was.
        const Point was = gestureEvent().getCurrentGesture().toWorld({58, 55});
        const Point onAxis = gestureEvent().dotSprite().screenPosition();
        // The dot begins at y = 55 in the picture and the axis lies at 52.5, so a rub that counts
        // also draws it onto the axis.
        if (c.share > 0)
            EXPECT_NEAR(onAxis.y, gestureEvent().getCurrentGesture().toWorld({0, 52.5}).y, 0.6);
        else
            EXPECT_EQ(onAxis, was);
    }
}

TEST_F(GestureEventTest, AWaitBeforeTheNextGestureSendsTheHeroineAwayUntilSheIsInvitedAgain) {
    // The second gesture has to wait 2000 ms after the first is done.
    start({entry(15, {{"drainSpeed", 200}}),
           entry(16, {{"growSpeed", 20}, {"drainSpeed", 50}, {"timeBeforeStart", 2000}})});
    sendHero();
    for (int i = 0; i < 5; ++i)
        press(dot()), release(dot());
    ASSERT_EQ(gestureEvent().currentGesture, 2);
    ASSERT_TRUE(runUntil([&] { return !bucket().working; }, 200)) << "she stops working when it is done";
    EXPECT_FALSE(bucket().hasOverhead()) << "nothing is offered while the next one waits";
    Millis waited = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            waited += 16;
            return bucket().hasOverhead();
        },
        3000));
    // Counting begins once she has stopped, a little after the wait itself did; the margin of 40
    // ms covers that.
    EXPECT_NEAR(static_cast<double>(waited), 2000, 40);
    EXPECT_FALSE(gestureEvent().getCurrentGesture().visible) << "shown only once she is back";
    sendHero();
    EXPECT_TRUE(gestureEvent().getCurrentGesture().visible);
}

TEST_F(GestureEventTest, WithoutPointsTheBarStillCounts) {
    start({entry(15, {{"drainSpeed", 200}}), entry(15, {{"drainSpeed", 200}})}, {{"noScore", true}});
    sendHero();
    for (int i = 0; i < 5; ++i)
        press(dot()), release(dot());
    EXPECT_EQ(event().bar().targetValue, 2);
    // The bar counts finished gestures, not points, so it moves although the score stays at 0.
    EXPECT_EQ(event().bar().shownValue(), 1);
    EXPECT_EQ(level->score, 0);
}

TEST_F(GestureEventTest, AfterTheLastGestureTheAfterObjectTakesThePlaceAndTheWinWaitsForItsCondition) {
    stories({"eventWon"});
    bool mayEnd = false;
    // Reads mayEnd by reference at each call, so the test can change the answer while the event is
    // waiting.
    auto condition = Function::make("checkWinConditions", [&](Object*, Args) { return Value(mayEnd); });
    start({entry(15, {{"drainSpeed", 200}})}, {{"afterGesturesObject", "flowers"}, {"checkWinConditions", condition}});
    EXPECT_FALSE(object("flowers")->visible) << "hidden until the gestures are done";
    sendHero();
    for (int i = 0; i < 5; ++i)
        press(dot()), release(dot());
    // Winning does not wait for the condition: flags, score and the exchange of objects are
    // settled with the last tap, and the closing story alone is held back.
    EXPECT_TRUE(event().won && event().completed);
    // 10 for the one gesture and 100 for the win.
    EXPECT_EQ(level->score, 10 + 100);
    EXPECT_TRUE(object("flowers")->visible);
    EXPECT_FALSE(bucket().visible || bucket().clickable);
    run(500);
    EXPECT_FALSE(played("eventWon")) << "the condition holds the story back";
    mayEnd = true;
    // A few updates suffice, since the condition is asked again while the story waits.
    run(48);
    EXPECT_TRUE(played("eventWon"));
    EXPECT_TRUE(gestureEvent().wonAnimationDone);
    EXPECT_FALSE(bucket().working) << "the heroine is free again";
}

TEST_F(GestureEventTest, AShiftThatEndsMidGestureEndsCleanly) {
    start({entry(16, {{"growSpeed", 20}, {"drainSpeed", 50}}), entry(7)});
    sendHero();
    ASSERT_TRUE(press(dot()));
    run(300);
    // The event ends while the dot is still held, so the press it took never gets its release.
    level->fireTrigger("endEvent", nullptr);
    EXPECT_TRUE(event().completed);
    EXPECT_FALSE(event().won);
    GestureEvent& e = gestureEvent();
    EXPECT_FALSE(e.getCurrentGesture().visible || e.dotSprite().visible || e.fill().visible);
    EXPECT_FALSE(release(dot())) << "a finished event takes the pointer no more";
    ASSERT_TRUE(runUntil([&] { return !bucket().working; }, 200));
    EXPECT_FALSE(bucket().clickable || bucket().hasOverhead());
    EXPECT_FALSE(press(dot()));
    // Lets time pass after the end: a hold that was still growing would be full by now and would
    // have moved on to gesture 2.
    run(500);
    EXPECT_EQ(e.currentGesture, 1);
    EXPECT_TRUE(engine.errors().empty());
}

} // namespace
} // namespace crumb
