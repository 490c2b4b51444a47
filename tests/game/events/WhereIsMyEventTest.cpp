/*
 * Follows a visitor who walks in, asks for a lost thing, waits and leaves again, while the worker
 * tries to fetch it. The event's eventState string tells where the visitor is in that round, and
 * until and untilAsked step time to a given state. Which thing is asked for is not assumed, so
 * tests take it from activeItem and compare pointers. A thing ends as handled either by being
 * found or by using up its tries, and the counters for tries, things shown and items done are
 * checked against that. Later tests cover late and cancelled fetches, bad settings and a shift
 * that ends early.
 */
#include "game/events/WhereIsMyEvent.h"
#include "EventRoom.h"
#include "game/tasks/TaskSystem.h"

namespace crumb {
namespace {

using testing::EventRoom;

struct WhereIsMyTest : EventRoom {
    /// Three things about the room and a visitor at the door, who asks at (150, 520).
    void build(Record settings = {}, Record thingSettings = {}) {
        for (auto [name, x] : {std::pair{"glasses", 200}, std::pair{"scarf", 400}, std::pair{"purse", 600}}) {
            // Copied for each thing, as its own overhead picture is added to the shared settings.
            Record own = thingSettings;
            own.set("overheadImage", std::string("LOST_") + name);
            objects.push_back(thing("WhereIsMyObject", name, x, own));
        }
        objects.push_back(Record{{"class", "CruCharacter"}, {"name", "visitor"}, {"x", -40}, {"y", 500}});
        // By default two of the three things get lost and each is asked for once. The settings
        // come last and can replace any of these, which the test of bad descriptions uses.
        Record desc{{"class", "WhereIsMyEvent"},
                    {"numItemsToLose", 2},
                    {"triesPerItem", 1},
                    {"retrieveObjectCharacter", "visitor"},
                    {"showLostItemPos", Record::make({{"x", 150}, {"y", 520}})},
                    {"exitPos", Record::make({{"x", -40}, {"y", 500}})}};
        for (const auto& [k, v] : settings)
            desc.set(k, v);
        buildWith(desc);
    }
    WhereIsMyEvent& whereIs() const { return dynamic_cast<WhereIsMyEvent&>(event()); }
    Character& visitor() const { return *object<Character>("visitor"); }
    Character& hero() const { return *level->hero(); }
    std::string overhead() const {
        Node* icon = visitor().child("OVERHEAD");
        return icon ? icon->get("image").asString() : std::string();
    }
    /// Runs until the visitor asks; the thing asked for.
    LevelObject* untilAsked(Millis most = 60000) {
        // Gives null when the time runs out, so callers assert on it before use. The active item
        // is read only in the asking state. If the visitor is already asking, this returns at once
        // with the current thing.
        if (!runUntil([&] { return whereIs().eventState == "showLostItem"; }, most))
            return nullptr;
        return whereIs().activeItem()->obj();
    }
    bool until(const char* state, Millis most = 60000) {
        return runUntil([&] { return whereIs().eventState == state; }, most);
    }
    const WhereIsMyEvent::Thing& thingOf(const LevelObject* o) const {
        // Turns the item pointer into its zero-based index in the items array, so the object has
        // to be one of the event's things.
        return whereIs().thing(static_cast<std::size_t>(event().getItemForObject(o) - event().items().data()));
    }
    bool tap(LevelObject* o) { return o->call(Hook<bool()>{"onClick"}); }
};

TEST_F(WhereIsMyTest, TheVisitorAsksAfterTheWaitAndWaitsLongerWhileTheThingIsFetched) {
    // The long work of 3000 leaves room to let 2000 pass below while the worker is still busy with
    // the thing.
    build({}, {{"workDuration", 3000}});
    EXPECT_FALSE(object("glasses")->visible || object("scarf")->visible || object("purse")->visible);
    startEvent();
    Millis away = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            away += 16;
            return whereIs().eventState == "walkToShowLostItem";
        },
        20000));
    EXPECT_NEAR(static_cast<double>(away), 10000, 40) << "the first ask comes after the wait";
    LevelObject* lost = untilAsked();
    ASSERT_NE(lost, nullptr);
    EXPECT_NEAR(visitor().x, 150, 1);
    EXPECT_EQ(overhead(), lost->get("overheadImage").asString() + ":icons");
    EXPECT_TRUE(lost->visible && lost->clickable);
    EXPECT_EQ(whereIs().numTries, 1);

    ASSERT_TRUE(tap(lost));
    ASSERT_TRUE(runUntil([&] { return thingOf(lost).working; }, 10000));
    // Read only after the work has begun, because the asking timer still runs while she walks
    // there.
    const double left = whereIs().waitWhileAskingTimer;
    run(2000);
    EXPECT_DOUBLE_EQ(whereIs().waitWhileAskingTimer, left) << "the wait stands still while she fetches it";
    ASSERT_TRUE(runUntil([&] { return event().itemsDone == 1; }, 3000));
    EXPECT_TRUE(overhead().empty());
    // Finding the thing sets the tries back, so the next one starts with its full number.
    EXPECT_EQ(whereIs().numTries, 0);
    ASSERT_TRUE(until("offScreenItemLost"));
    EXPECT_NEAR(visitor().x, -40, 1);

    // Left alone, the next thing is asked for the whole wait.
    ASSERT_NE(untilAsked(), nullptr);
    // Counted in steps of 16 from the moment of asking. With one try and no tap, the visitor
    // should leave after the whole 10000.
    Millis waited = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            waited += 16;
            return whereIs().eventState == "walkToExitPos";
        },
        20000));
    EXPECT_NEAR(static_cast<double>(waited), 10000, 40);
}

TEST_F(WhereIsMyTest, AThingMissedTooOftenIsLostForGoodAndTheNextIsAskedFor) {
    stories({"eventLost"});
    build({{"triesPerItem", 2}, {"doNextObjectDuration", 1000}, {"waitWhileAskingDuration", 1000}});
    startEvent();
    LevelObject* first = untilAsked();
    ASSERT_NE(first, nullptr);
    // The visitor has to leave before the next untilAsked; without this wait it would return at
    // once with the ask that is still going on.
    ASSERT_TRUE(until("offScreenItemLost"));
    EXPECT_FALSE(first->clickable) << "out of reach while nobody asks for it";
    EXPECT_FALSE(thingOf(first).handled) << "asked for once";
    EXPECT_EQ(untilAsked(), first) << "the same thing again";
    EXPECT_EQ(whereIs().numTries, 2);
    ASSERT_TRUE(until("offScreenItemLost"));
    EXPECT_TRUE(thingOf(first).handled);
    // This counts things that are settled, not the times asked: the first was asked for twice and
    // counts once.
    EXPECT_EQ(whereIs().numItemsShown, 1);
    EXPECT_EQ(whereIs().numTries, 0);
    // Gives the thing time to fade out before its alpha is checked.
    run(300);
    EXPECT_DOUBLE_EQ(first->alpha, 0) << "it is gone";
    LevelObject* second = untilAsked();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);

    // Both things have used up their tries by now. That alone does not complete the event, which
    // stays open until the shift ends and is then lost.
    ASSERT_TRUE(runUntil([&] { return whereIs().allItemsDone; }, 30000));
    run(20000);
    EXPECT_NEAR(visitor().x, -40, 1) << "with every thing settled she stays away";
    int shown = 0;
    for (const EventItem& it : event().items())
        shown += it.shown ? 1 : 0;
    EXPECT_EQ(shown, 2) << "the third thing was never asked for";
    EXPECT_FALSE(event().completed);
    level->shiftFinish();
    ASSERT_TRUE(runUntil([&] { return level->finished(); }, 30000));
    EXPECT_TRUE(event().completed && !event().won);
}

TEST_F(WhereIsMyTest, FindingEveryThingAskedForWinsWithItsScores) {
    build({{"triesPerItem", 2},
           {"doNextObjectDuration", 1000},
           {"waitWhileAskingDuration", 6000},
           {"scoreOneDone", 25},
           {"scoreAllDone", 100}});
    startEvent();
    // The first thing is missed once and found at its second ask.
    LevelObject* first = untilAsked();
    // One ask is let pass on purpose. With two tries the same thing must come back, and finding it
    // then scores in full.
    ASSERT_TRUE(until("walkToExitPos"));
    ASSERT_EQ(untilAsked(), first);
    for (int found = 1; found <= 2; ++found) {
        // The first thing is already being asked for when the loop begins, so only the second
        // round has to wait for an ask.
        LevelObject* lost = found == 1 ? first : untilAsked();
        ASSERT_NE(lost, nullptr);
        ASSERT_TRUE(tap(lost));
        ASSERT_TRUE(runUntil([&] { return event().itemsDone == found; }, 10000));
        EXPECT_TRUE(thingOf(lost).handled);
        EXPECT_EQ(whereIs().numTries, 0);
    }
    EXPECT_TRUE(event().won);
    run(1000);
    // Two finds at 25 and the bonus of 100 make 150; the missed ask costs nothing.
    EXPECT_EQ(level->score, 150);
}

TEST_F(WhereIsMyTest, OnlyTheThingAskedForNowCanBeFound) {
    // The wait of 200 is shorter than the worker's walk, so the visitor gives up first. Three
    // tries keep the thing in play after that miss.
    build({{"triesPerItem", 3}, {"doNextObjectDuration", 500}, {"waitWhileAskingDuration", 200}});
    startEvent();
    // Sent too late: the visitor has given up before the worker gets there.
    LevelObject* lost = untilAsked();
    ASSERT_TRUE(tap(lost));
    // No pending work means the worker has finished with the thing, so a find that was going to
    // count would have counted by now.
    ASSERT_TRUE(runUntil([&] { return lost->pendingWork == 0; }, 10000));
    EXPECT_EQ(event().itemsDone, 0) << "not asked for any more: not found";
    EXPECT_FALSE(thingOf(lost).handled);
    EXPECT_FALSE(lost->clickable);

    // Asked again, and the fetch called off on the way and during the work: each time the thing can be tapped again.
    ASSERT_EQ(untilAsked(), lost);
    // The timer is raised by hand so that two cancelled fetches and a complete one fit into a
    // single ask; with 200 the visitor would leave in between.
    whereIs().waitWhileAskingTimer = 60000;
    for (bool midway : {false, true}) {
        SCOPED_TRACE(midway ? "during the work" : "on the way");
        ASSERT_TRUE(tap(lost));
        EXPECT_FALSE(lost->clickable) << "one tap sends her";
        if (midway) {
            ASSERT_TRUE(runUntil([&] { return thingOf(lost).working; }, 10000));
        }
        level->tasks().cancelAllTasksFor(hero());
        // A short run lets the cancel take effect before the flags are read. The thing must be
        // tappable again, or one cancelled fetch would cost the whole ask.
        run(50);
        EXPECT_FALSE(thingOf(lost).working) << "the wait goes on";
        EXPECT_TRUE(lost->clickable);
    }
    ASSERT_TRUE(tap(lost));
    ASSERT_TRUE(runUntil([&] { return event().itemsDone == 1; }, 10000));

    // A second fetch of a thing found finds nothing.
    level->tasks().addTask(
        Record{{"class", "WorkTask"}, {"actor", hero().shared_from_this()}, {"target", lost->shared_from_this()}});
    ASSERT_TRUE(runUntil([&] { return lost->pendingWork == 0; }, 10000));
    EXPECT_EQ(event().itemsDone, 1);
}

TEST_F(WhereIsMyTest, ADescriptionThatCannotServeIsReported) {
    struct Case {
        Record settings;
        const char* message;
    };
    // The cases break one setting each: an unknown character, four things to lose out of three,
    // and no tries at all.
    for (const Case& c :
         {Case{{{"retrieveObjectCharacter", "nobody"}}, "wrong charactername, retrieveObjectCharacter: nobody"},
          Case{{{"numItemsToLose", 4}}, "numItemsToLose (4) is more than the things in the level (3)"},
          Case{{{"triesPerItem", 0}}, "a where-is-my event needs triesPerItem, 1 or more"}}) {
        SCOPED_TRACE(c.message);
        objects.clear();
        // Errors pile up in the engine from case to case, so only those added after this point are
        // searched. Otherwise an earlier report could pass for a new one.
        const std::size_t before = engine.errors().size();
        build(c.settings);
        level->fireTrigger("startEvent", nullptr);
        // The search comes after both the build and the start, so it does not matter at which of
        // the two the report is made.
        run(200);
        bool reported = false;
        for (std::size_t i = before; i < engine.errors().size(); ++i)
            reported = reported || engine.errors()[i].find(c.message) != std::string::npos;
        EXPECT_TRUE(reported);
    }
}

TEST_F(WhereIsMyTest, AShiftThatEndsDuringAFetchEndsCleanly) {
    stories({"eventLost"});
    // The fetch takes 5000, so the shift can end well before it is done. The run of 6000
    // afterwards outlasts it, and a find that slipped through would show in itemsDone.
    build({{"doNextObjectDuration", 500}}, {{"workDuration", 5000}});
    startEvent();
    LevelObject* lost = untilAsked();
    ASSERT_TRUE(tap(lost));
    ASSERT_TRUE(runUntil([&] { return thingOf(lost).working; }, 10000));
    level->shiftFinish();
    ASSERT_TRUE(runUntil([&] { return level->finished(); }, 30000));
    run(6000);
    EXPECT_TRUE(event().completed && !event().won);
    EXPECT_EQ(event().itemsDone, 0) << "nothing is found after the day";
    EXPECT_TRUE(engine.errors().empty()) << engine.errors().front();
}

} // namespace
} // namespace crumb
