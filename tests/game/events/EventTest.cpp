/*
 * Drives a plain Event through its whole life: items are lent objects at the start, finished by
 * hand through the itemDone hook, and the event is then won or settled by the end of the shift.
 * Each test builds a room first, starts the event where it needs one running, and reads the result
 * from the event's flags, its bar, the level's score and the stories played. Object state such as
 * clicks and visibility is shared between event and room, so many checks look at what is handed
 * back.
 */
#include "EventRoom.h"

#include "game/objects/Object.h"

namespace crumb {
namespace {

using testing::EventRoom;

struct EventTest : EventRoom {
    /// Two lamps served by a plain event; the hooks let the test finish items by hand.
    void twoLamps(Record settings = {}) {
        objects = {thing("Object", "lamp1", 100), thing("Object", "lamp2", 700)};
        Record desc{{"class", "Event"},
                    {"items", Record::list({Record::make({{"obj", "lamp1"}, {"name", "first"}}),
                                            Record::make({{"obj", "lamp2"}})})}};
        // Settings are laid over the description last, so a test can replace the class or the
        // items as well as add keys.
        for (const auto& [k, v] : settings)
            desc.set(k, v);
        buildWith(desc);
    }
    // Items count from 1 here. The hook is given the item's record, which is how the event knows
    // the one that is finished; no heroine or running time is involved.
    void done(std::size_t n) { event().call(Hook<void(RecordPtr)>{"itemDone"}, item(n).record); }
    LevelObject* lamp(int n) { return object(n == 1 ? "lamp1" : "lamp2"); }
};

TEST_F(EventTest, AnItemsObjectServesTheEventAndGetsItsOwnBackWhenTheItemIsDone) {
    stories({"eventStart", "eventThanks1", "eventWon"});
    // One lamp begins clickable and the other does not, so the checks can tell a state that was
    // given back from one that was merely set to a fixed value.
    objects = {thing("Object", "lamp1", 100, {{"clickable", true}}), thing("Object", "lamp2", 700)};
    int restored = 0;
    auto count = Function::make("count", [&](Object*, Args) { return Value(static_cast<double>(++restored)); });
    auto ownClick = Function::make("ownClick", [](Object*, Args) { return Value(true); });
    auto eventClick = Function::make("eventClick", [](Object*, Args) { return Value(true); });
    buildWith(Record{{"class", "Event"},
                     {"items", Record::list({Record::make({{"obj", "lamp1"}, {"onClick", eventClick}}),
                                             Record::make({{"obj", "lamp2"}, {"onRestoreItem", count}})})}});
    // Set after the build but before the start: the item's keys cover the object's click when the
    // event starts, and this is the click that has to return afterwards.
    lamp(1)->set("onClick", ownClick);
    EXPECT_EQ(event().bar().targetValue, 2);
    startEvent();
    EXPECT_TRUE(played("eventStart"));
    EXPECT_TRUE(event().bar().active);
    EXPECT_EQ(lamp(1)->get("onClick").function(), eventClick.get()) << "the item's keys go onto its object";
    EXPECT_EQ(lamp(1)->get("item").recordPtr(), item(1).record);
    EXPECT_TRUE(lamp(2)->clickable);

    done(1);
    EXPECT_EQ(lamp(1)->get("onClick").function(), ownClick.get()) << "its own click is back";
    EXPECT_TRUE(lamp(1)->clickable);
    // One of two items is done, so the bar stands at 1 / 2.
    EXPECT_DOUBLE_EQ(event().bar().progress, 0.5);
    ASSERT_TRUE(runUntil([&] { return played("eventThanks1"); }, 500));

    // Finishing the same item twice must not count twice, or the event would be won with the
    // second lamp still waiting.
    done(1);
    EXPECT_EQ(event().itemsDone, 1) << "an item is done once";
    // The last item wins and completes the event within this call; no update is needed in between.
    done(2);
    EXPECT_TRUE(event().won && event().completed);
    EXPECT_FALSE(event().bar().active);
    EXPECT_EQ(restored, 2) << "the last item is restored when done and again when the event is won";
    EXPECT_FALSE(lamp(2)->hasOwn("onClick")) << "an object with no click of its own acts by its class again";
    EXPECT_FALSE(lamp(2)->clickable) << "and is as unclickable as it was";
    ASSERT_TRUE(runUntil([&] { return played("eventWon"); }, 500));
}

TEST_F(EventTest, TheShiftsEndSettlesAnOpenEventByItsWonFlag) {
    // The won flag going in, whether end stories are on offer, and the two story ids expected to
    // come out.
    struct Case {
        bool won;
        bool atEndStory;
        const char* outcome;
        const char* closing;
    };
    for (const Case& c : {Case{false, true, "eventLost", "eventLostAtEnd"}, Case{false, false, "eventLost", ""},
                          Case{true, true, "eventWon", "eventWonAtEnd"}}) {
        SCOPED_TRACE(c.outcome + std::string(c.atEndStory ? " with" : " without") + " an end story");
        if (c.atEndStory)
            stories({"eventWon", "eventLost", "eventWonAtEnd", "eventLostAtEnd"});
        else
            stories({"eventWon", "eventLost"});
        // Builds a new room for each case, so completed and won do not carry over from the case
        // before.
        twoLamps();
        // Set by hand with no item done: settling goes by this flag and not by the progress made.
        event().won = c.won;
        event().call(Hook<void()>{"onShiftFinish"});
        EXPECT_TRUE(event().completed);
        EXPECT_EQ(event().won, c.won);
        ASSERT_NE(event().lastStory(), nullptr);
        // With an end story on offer that one is the last story begun; without it the outcome's
        // own story is.
        EXPECT_EQ(event().lastStory()->settings().get(Key("id")).asString(), *c.closing ? c.closing : c.outcome);
        run(100);
        EXPECT_TRUE(played(c.outcome));
        // Settling again only starts the closing story.
        event().call(Hook<void()>{"onShiftFinish"});
        EXPECT_EQ(event().won, c.won);
    }
}

TEST_F(EventTest, ItemsAndTheWinScoreAtTheirFloaterPositions) {
    twoLamps({{"scoreOneDone", 25}, {"scoreAllDone", 100}});
    startEvent();
    done(1);
    done(2);
    run(1000);
    // Two items at 25 and the win at 100 make 150.
    EXPECT_EQ(level->score, 150);
}

TEST_F(EventTest, AWinWithNoPlaceForItsFloaterScoresOverTheHeroine) {
    // No items, so nothing says where the points float up: the win pays all the same.
    buildWith(Record{{"class", "Event"}, {"scoreAllDone", 100}});
    // An event without items counts as fully done, not as 0 of 0.
    EXPECT_DOUBLE_EQ(event().call(Hook<double()>{"getProgress"}), 1.0);
    startEvent();
    // With no item to finish, the hook is called with an empty record; it still leads to the win.
    event().call(Hook<void(RecordPtr)>{"onItemDone"}, RecordPtr());
    run(1000);
    EXPECT_TRUE(event().won);
    EXPECT_EQ(level->score, 100);
    EXPECT_TRUE(engine.errors().empty());
    // The fallback place takes its x from the heroine.
    const Point over = event().getFloaterPosition();
    EXPECT_DOUBLE_EQ(over.x, level->hero()->x);
}

TEST_F(EventTest, AnItemHiddenWhenDoneTakesNoTapsOnceRestored) {
    objects = {thing("Object", "lamp1", 100, {{"clickable", true}}), thing("Object", "lamp2", 700)};
    buildWith(Record{{"class", "Event"},
                     {"hideItemOnDone", true},
                     {"items", Record::list({Record::make({{"obj", "lamp1"}}), Record::make({{"obj", "lamp2"}})})}});
    startEvent();
    // The lamp was clickable before the event, so giving back its old state alone would make it
    // clickable again; hiding has to outweigh that. The second lamp is still open, which leaves
    // the event unfinished for the settling below.
    done(1);
    EXPECT_FALSE(lamp(1)->clickable) << "it faded out: a tap must not find it";
    event().call(Hook<void()>{"onShiftFinish"});
    EXPECT_FALSE(lamp(1)->clickable) << "nor after the outcome restores it again";
}

TEST_F(EventTest, TriggersShowItemsByNumberNameOrObjectAndGoOnToTheLevel) {
    // The first setting keeps the items back when the event starts, the second hides their objects
    // as soon as the room is built.
    twoLamps({{"showItemsOnStart", false}, {"initObjectsHidden", true}});
    EXPECT_FALSE(lamp(1)->visible);
    startEvent();
    EXPECT_FALSE(item(1).shown);
    // Here the item's own name picks it out; further down the same item is found by its object's
    // name.
    level->fireTrigger("showEventItem", std::make_shared<Record>(Record{{"name", "first"}}));
    EXPECT_TRUE(item(1).shown);
    EXPECT_TRUE(lamp(1)->visible);
    EXPECT_DOUBLE_EQ(lamp(1)->alpha, 0) << "it fades in";
    // Long enough for the fade to reach full alpha.
    run(1100);
    EXPECT_DOUBLE_EQ(lamp(1)->alpha, 1);
    // Numbers count from 1. The second item has no name of its own, so the next check finds it by
    // its object.
    EXPECT_EQ(event().determineItem(Value(2.0)), &item(2));
    EXPECT_EQ(event().determineItem(Value("lamp2")), &item(2));
    // Cleared by hand as a marker: if the second trigger went through the showing again, the lamp
    // would turn clickable.
    lamp(1)->clickable = false;
    level->fireTrigger("showEventItem", std::make_shared<Record>(Record{{"name", "lamp1"}}));
    EXPECT_FALSE(lamp(1)->clickable) << "a second showing changes nothing";

    spawn(Record{{"place", "counter"}});
    EXPECT_NE(group(1), nullptr) << "a trigger that the event hears still reaches the level";
}

TEST_F(EventTest, AnEventThatNeverStartedIsLostAtTheShiftsEnd) {
    stories({"eventLost"});
    twoLamps();
    // Ends the shift by the level's own route instead of calling the event's hook, with the event
    // never started.
    level->shiftFinish();
    ASSERT_TRUE(runUntil([&] { return level->finished(); }, 20000));
    EXPECT_TRUE(event().completed);
    EXPECT_FALSE(event().won);
    EXPECT_TRUE(played("eventLost"));
}

TEST_F(EventTest, TheBarsIconShowsTheUpgradedObjectOnceThePlayerHasBoughtItHere) {
    struct Case {
        const char* what;
        Record settings;
        bool bought;
        const char* icon;
    };
    // The icon is put together from the base animation, a bar suffix and the section: SHEEP gives
    // SHEEP_BAR:rest1, or SHEEP_BAR_UPGRADED:rest1 once the shears are bought. An image set
    // outright is used as it stands.
    const Record sheep{{"baseAnimation", "SHEEP"}, {"defaultSection", "rest1"}, {"eventBarIconObject", "shears"}};
    Record ownImage = sheep;
    ownImage.set("eventBarImage", "SHEARS_ICON:rest1");
    Record noSection = sheep;
    // An empty value takes the section out. The name then has no part after a colon, and it stays
    // the plain bar picture even though the upgrade is bought.
    noSection.set("defaultSection", Value());
    for (const Case& c :
         {Case{"bought", sheep, true, "SHEEP_BAR_UPGRADED:rest1"}, Case{"not bought", sheep, false, "SHEEP_BAR:rest1"},
          Case{"its own image", ownImage, true, "SHEARS_ICON:rest1"},
          Case{"no section", noSection, true, "SHEEP_BAR"}}) {
        SCOPED_TRACE(c.what);
        objects = {thing("Object", "lamp1", 100)};
        Record desc{{"class", "Event"}, {"items", Record::list({Record::make({{"obj", "lamp1"}})})}};
        for (const auto& [k, v] : c.settings)
            desc.set(k, v);
        std::vector<std::string> asked;
        build(Record{{"eventDesc", std::make_shared<Record>(desc)}}, [&](Node&) {
            // Installed from inside the build, so that a question asked while the room is being
            // set up is answered and recorded too.
            level->hasUpgrade = [&](std::string_view upgrade) {
                asked.emplace_back(upgrade);
                return c.bought;
            };
        });
        EXPECT_EQ(event().bar().icon, c.icon);
        // The upgrade is asked about exactly once in each case, even where the event brings its
        // own image.
        EXPECT_EQ(asked, std::vector<std::string>{"shears"});
    }
}

} // namespace
} // namespace crumb
