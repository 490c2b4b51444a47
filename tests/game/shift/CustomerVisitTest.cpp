/*
 * Plays guest visits in the small room: a spawn trigger brings a group, taps on objects set work
 * going, and frames run until the group's state moves on. A full visit passes through Ordering,
 * Eating and Paying, and each state is waited for before the next tap, because what a tap does
 * depends on it. Other tests turn the visit aside: no free table, a guest at the counter, the
 * entertainer, a paused day.
 */
#include "SmallRoom.h"

#include "game/customers/Customer.h"
#include "game/objects/Table.h"

namespace crumb {
namespace {

using testing::orderOf;
using testing::SmallRoom;

struct CustomerVisitTest : SmallRoom {};

TEST_F(CustomerVisitTest, ATableGroupFromTheDoorToTheDoor) {
    build();
    spawn(Record{{"place", "table"}, {"size", 2}, {"order", orderOf({"#bread#cheese", "#milk"})}});
    CustomerGroup* g = group();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->customers().size(), 2u);
    ASSERT_TRUE(runUntil([&] { return g->state() == GroupState::Ordering; }));
    for (const auto& c : g->customers())
        EXPECT_TRUE(c->sitting());

    // Three taps make two items: bread and cheese join into the one product "#bread#cheese", and
    // the milk is an item of its own.
    click("bread");
    click("cheese");
    click("milk");
    ASSERT_TRUE(runUntil([&] { return level->tray().items().size() == 2; }));
    EXPECT_EQ(level->tray().items()[0].product, "#bread#cheese");
    EXPECT_TRUE(level->tray().items()[0].complete);
    // One tap on the table hands over the whole tray, which is why it is empty once they eat.
    click("table1");
    ASSERT_TRUE(runUntil([&] { return g->state() == GroupState::Eating; }));
    EXPECT_TRUE(level->tray().empty());

    ASSERT_TRUE(runUntil([&] { return g->state() == GroupState::Paying; }));
    auto* table = dynamic_cast<Table*>(level->getSpriteExt("table1"));
    EXPECT_TRUE(table->dirty());
    click("register");
    ASSERT_TRUE(runUntil([&] { return g->paid(); }));
    EXPECT_GT(level->score, 0);
    EXPECT_EQ(level->service().served(), 1);
    // The group may be destroyed while frames run, so `g` must not be used from here on. The weak
    // pointer lets the wait end either way, and `expired` is asked first so that the locked
    // pointer is not null.
    auto weak = std::weak_ptr<Object>(g->shared_from_this());
    ASSERT_TRUE(
        runUntil([&] { return weak.expired() || static_cast<CustomerGroup*>(weak.lock().get())->isRemoved(); }));
    EXPECT_TRUE(engine.errors().empty()) << engine.errors().front();
}

TEST_F(CustomerVisitTest, AGroupThatFindsNoTableWaitsAndLosesPatience) {
    build();
    spawn(Record{{"place", "table"}, {"size", 2}, {"order", orderOf({"#milk"})}});
    // The room has a single table, so this second pair has to queue.
    spawn(Record{{"place", "table"}, {"size", 2}, {"order", orderOf({"#milk"})}});
    ASSERT_TRUE(runUntil([&] { return group(2) && group(2)->state() == GroupState::Queue; }));
    // Ten minutes of room time, five times the usual limit. Neither pair is ever served, so it
    // doesn't matter which one gets angry first.
    ASSERT_TRUE(runUntil([&] { return level->service().angry() >= 1; }, 600000));
    EXPECT_EQ(level->service().served(), 0);
}

TEST_F(CustomerVisitTest, AWaitingGroupIsSeatedByTappingItAndThenAFreeTable) {
    build();
    spawn(Record{{"place", "table"}, {"size", 2}, {"order", orderOf({"#milk"})}});
    spawn(Record{{"place", "table"}, {"size", 2}, {"order", orderOf({"#milk"})}});
    CustomerGroup* first = group(1);
    ASSERT_TRUE(runUntil([&] { return group(2) && group(2)->state() == GroupState::Queue; }));
    // The first group leaves without being served; the table is free and clean.
    first->leave();
    // No frame runs after `leave`, so the table has to be free as soon as that call returns.
    auto* table = dynamic_cast<Table*>(level->getSpriteExt("table1"));
    ASSERT_TRUE(table->free()) << table->dirty() << " " << table->groups().size();
    // `click` finds objects by name in the room; a guest is reached through the group instead.
    group(2)->main()->call(Hook<bool()>{"onClick"});
    EXPECT_EQ(level->selectedObject(), group(2));
    click("table1");
    // The pick is dropped within 100 ms, long before the wait allowed for the pair to sit down and
    // think.
    EXPECT_TRUE(runUntil([&] { return level->selectedObject() == nullptr; }, 100));
    ASSERT_TRUE(runUntil([&] { return group(2)->state() == GroupState::Thinking; }, 8000));
}

TEST_F(CustomerVisitTest, ACounterGuestOrdersIsServedAndPays) {
    build();
    spawn(Record{{"place", "counter"}, {"order", orderOf({"#milk"})}});
    CustomerGroup* g = group();
    ASSERT_TRUE(runUntil([&] { return g->state() == GroupState::Ordering; }));
    click("milk");
    ASSERT_TRUE(runUntil([&] { return !level->tray().empty(); }));
    // At the counter the tap that delivers goes to the guest, not to a table.
    g->main()->call(Hook<bool()>{"onClick"});
    ASSERT_TRUE(runUntil([&] { return g->state() == GroupState::Paying; }));
    click("register");
    ASSERT_TRUE(runUntil([&] { return g->paid(); }));
}

TEST_F(CustomerVisitTest, TheEntertainerPlaysToATableThatThePlayerPicksForIt) {
    build(Record{{"entertainerId", "bunny"}}, addBunny);
    spawn(Record{{"place", "table"}, {"size", 2}, {"order", orderOf({"#milk"})}});
    CustomerGroup* g = group();
    ASSERT_TRUE(runUntil([&] { return g->state() == GroupState::Ordering; }));
    const int hearts = g->mood().hearts();
    // The first tap picks the bunny, and the next one on a table then counts for it. The work is
    // checked with no frame in between, so it must be queued by the tap itself.
    click("bunny");
    click("table1");
    auto* bunny = object<Character>("bunny");
    EXPECT_EQ(level->tasks().workCount(*bunny), 1u) << "the bunny goes to the table";
    EXPECT_EQ(level->tasks().workCount(*level->hero()), 0u) << "not the heroine";
    ASSERT_TRUE(runUntil([&] { return level->tasks().workCount(*bunny) == 0; }));
    EXPECT_EQ(g->mood().hearts(), hearts + 1);
    EXPECT_TRUE(runUntil([&] { return bunny->x == 900 && bunny->y == 500; })) << "and back to its cushion";
}

TEST_F(CustomerVisitTest, APausedDayStandsStillAndGoesOnWhereItStopped) {
    build();
    spawn(Record{{"place", "table"}, {"size", 2}, {"order", orderOf({"#milk"})}});
    CustomerGroup* g = group();
    ASSERT_TRUE(runUntil([&] { return g->state() == GroupState::Ordering; }));
    // Gives the heroine work just before the pause, so that there is something unfinished to stop
    // and to take up again.
    click("milk");
    level->incPaused();
    const Point hero{level->hero()->x, level->hero()->y};
    // Twice the room's moodDropTime of 10000, so a mood that still ran down would show it.
    run(20000);
    EXPECT_EQ(g->state(), GroupState::Ordering);
    EXPECT_EQ(g->mood().hearts(), 3) << "no heart goes while the day is paused";
    EXPECT_EQ(level->hero()->x, hero.x);
    EXPECT_EQ(level->hero()->y, hero.y);
    level->decPaused();
    // No second tap is made: the milk comes from the work begun before the pause.
    EXPECT_TRUE(runUntil([&] { return !level->tray().empty(); }));
}

} // namespace
} // namespace crumb
