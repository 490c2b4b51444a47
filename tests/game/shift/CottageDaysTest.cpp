/*
 * Plays single moments of the cottage's days in the small room. Hooks are either called directly
 * by their full name, or put on the level's record so that the level calls them itself when it is
 * built or a trigger fires. Objects that a test needs go into `objects` before the build; after it
 * the test sets off a hook or trigger and reads visibility, position or parent from the scene.
 */
#include "SmallRoom.h"

#include <cmath>

#include "framework/Environment.h"
#include "game/events/Event.h"
#include "game/objects/Table.h"
#include "game/shifts/ShiftHooks.h"

namespace crumb {
namespace {

using testing::SmallRoom;

/// The small room with the cottage's day hooks registered, and the day's own objects.
struct CottageDaysTest : SmallRoom {
    // SmallRoom's constructor has already run here, and the hooks are in place before any test
    // body looks one up by name.
    CottageDaysTest() { registerShiftHooks(engine.env()); }
    // Calls a hook outside the level's own flow, with `self` as its object. The arguments are
    // copied into a local vector because Args takes a pointer and a size, and that storage has to
    // last through the call. The name must be a registered one, as the lookup is dereferenced at
    // once.
    Value hookCall(const char* hook, Object* self, std::initializer_list<Value> args = {}) {
        const std::vector<Value> list(args);
        return (*engine.env().findHook(hook))(self, Args(list.data(), list.size()));
    }
    // Puts a day's hooks on the level under their short names: "shift5_4" with
    // "onLevelInitialized" looks up "shift5_4.onLevelInitialized" and stores it under
    // "onLevelInitialized". They must be in the record before the build, which calls that hook as
    // soon as the room's objects are there.
    void buildDay(const char* day, std::initializer_list<const char*> levelHooks, Record extra = {}) {
        for (const char* h : levelHooks)
            extra.set(Key(h), engine.env().findHook(std::string(day) + "." + h));
        build(extra);
    }
    std::size_t charactersNamed(const char* name) const {
        std::size_t n = 0;
        for (const auto& child : level->gameLayer().children())
            if (child->name == name)
                ++n;
        return n;
    }
};

TEST_F(CottageDaysTest, TheSprayBottleIsInHandOnlyWhileNollaSprays) {
    objects = {Record{{"class", "Object"}, {"name", "roses_wallhouse"}, {"x", 100}, {"y", 300}},
               Record{{"class", "SpriteExt"}, {"name", "spraybottle"}, {"x", 180}, {"y", 360}}};
    build();
    Object* roses = object("roses_wallhouse");
    Node* bottle = level->getSpriteExt("spraybottle");
    // Work broken off ends as work done does: the bottle is back by the roses.
    for (const char* end : {"shift5_1.event_onWorkFinish", "shift5_1.event_onWorkCancel"}) {
        // The work starts anew for each ending, so the second pass also shows that a bottle once
        // put back can be taken up again.
        hookCall("shift5_1.event_onWorkStart", roses);
        EXPECT_FALSE(bottle->visible) << end;
        hookCall(end, roses);
        EXPECT_TRUE(bottle->visible) << end;
    }
    EXPECT_TRUE(engine.errors().empty()) << engine.errors().front();
}

TEST_F(CottageDaysTest, GrandmasTableWaitsAsideWithoutItsChairsUntilItIsMended) {
    objects = {Record{{"class", "Table"},
                      {"name", "table2-2"},
                      {"x", 380},
                      {"y", 392},
                      {"width", 272},
                      {"height", 100},
                      {"chairs", Record::list({Record::make({{"x", 414}, {"y", 484}, {"direction", "right"}}),
                                               Record::make({{"x", 618}, {"y", 484}, {"direction", "left"}})})}}};
    buildDay("shift5_4", {"onLevelInitialized"});
    auto* table = object<Table>("table2-2");
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->usedInGameplay);
    // The day's hook has moved the table during the build, from 380, 392 in its record to 170,
    // 303.
    EXPECT_EQ(Point(table->x, table->y), Point(170, 303));
    // The chairs are sprites of their own, named after the table and numbered from 1, so each is
    // checked by itself.
    for (const char* chair : {"table2-2_chair1", "table2-2_chair2"})
        EXPECT_FALSE(level->getSpriteExt(chair)->visible) << chair;

    // Called by hand with the table as its object, so no mending has to be played through.
    hookCall("shift5_4.onEventItemDone", table);
    EXPECT_TRUE(table->usedInGameplay);
    EXPECT_EQ(Point(table->x, table->y), Point(380, 392)) << "back in its own place";
    for (const char* chair : {"table2-2_chair1", "table2-2_chair2"})
        EXPECT_TRUE(level->getSpriteExt(chair)->visible) << chair;
}

TEST_F(CottageDaysTest, FlowerPickersComeWhileTheBedsAreDugAndEveryTriggerGoesOn) {
    buildDay("shift5_5", {"handleTrigger"}, Record{{"eventDesc", Record::make({{"class", "ClickFixEvent"}})}});
    level->fireTrigger("pickup_flower1", std::make_shared<Record>());
    ASSERT_EQ(charactersNamed("elderly"), 1u);
    auto* walker = object<Character>("elderly");
    // One frame only: she has hardly left the entrance at -40, 500, so her place still tells where
    // she came in.
    run(16);
    EXPECT_LT(walker->x, -30) << "she comes in by the room's one way in";
    EXPECT_NEAR(walker->y, 500, 2);
    EXPECT_TRUE(runUntil([&] { return Point(walker->x, walker->y) == Point(91, 471); }, 30000))
        << "and picks at the meadow";

    // Set by hand, to reach the state after the event without playing it.
    level->event()->completed = true;
    level->fireTrigger("pickup_flower2", std::make_shared<Record>());
    EXPECT_EQ(charactersNamed("yup"), 0u) << "the event is over: no more pickers";
    level->fireTrigger("spawn", std::make_shared<Record>(Record{{"place", "counter"}}));
    EXPECT_NE(group(1), nullptr) << "the level's own triggers still reach it";
}

TEST_F(CottageDaysTest, TheFireflyJarIsHandedToTheActorNamedInTheStory) {
    objects = {Record{{"class", "SpriteExt"}, {"name", "firefly_jar"}, {"x", 120}, {"y", 470}},
               Record{{"class", "CruCharacter"}, {"name", "littleGirl"}, {"x", 300}, {"y", 500}}};
    buildDay("shift5_10", {"handleTrigger"});
    Node* jar = level->getSpriteExt("firefly_jar");
    Node* girl = level->getSpriteExt("littleGirl");
    // No actor, no object, or an object that the room lacks: nothing moves.
    for (const Record& data : {Record{{"params", "firefly_jar"}}, Record{{"actor", "littleGirl"}},
                               Record{{"actor", "littleGirl"}, {"params", "no_such_jar"}}}) {
        level->fireTrigger("girl_firefly", std::make_shared<Record>(data));
        EXPECT_EQ(jar->parent(), &level->gameLayer());
    }
    // Here the actor is the object itself, where the records above gave a name as text.
    level->fireTrigger("girl_firefly", std::make_shared<Record>(
                                           Record{{"actor", girl->shared_from_this()}, {"params", "firefly_jar"}}));
    EXPECT_EQ(jar->parent(), girl);
    run(2000);
    // By her hands, which are reckoned from her feet: not from the corner of her box, off over the room.
    const Point held = jar->screenPosition(), feet = girl->screenPosition();
    // The jar may be less than 30 to either side of her feet and between 20 and 100 above them. Y
    // grows downwards, so with feet at 500 it must lie between 400 and 480.
    EXPECT_LT(std::abs(held.x - feet.x), 30) << held.x << " " << feet.x;
    EXPECT_LT(held.y, feet.y - 20);
    EXPECT_GT(held.y, feet.y - 100);
}

} // namespace
} // namespace crumb
