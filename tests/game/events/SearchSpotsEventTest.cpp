/*
 * Hides treasures among spots in a room and follows the worker as she searches them. The build
 * helper lays out the spots and the event; startEvent then makes the spots available, and a tap
 * sends the hero through walk, search and release. While she is on a search her blockWork flag is
 * set, so most tests use its clearing as the sign that the search is over. Which spot gets a dealt
 * treasure is not fixed, so tests ask spotWith or spotOf for the hidden item. The remaining tests
 * cancel a search or end the shift and check that neither hero nor spot stays locked.
 */
#include <set>

#include "EventRoom.h"
#include "game/events/SearchSpotsEvent.h"
#include "game/hints/HintManager.h"

namespace crumb {
namespace {

using testing::EventRoom;

struct SearchSpotsTest : EventRoom {
    /// Spots 150 apart along the room, each with its own settings where given.
    void build(int spots, std::initializer_list<Value> treasures, Record settings = {},
               std::vector<Record> spotSettings = {}, Record day = {}) {
        // Objects are appended, so a test that builds twice has to clear the list first. Spots
        // beyond the end of spotSettings get an empty record.
        for (int i = 0; i < spots; ++i)
            objects.push_back(thing("SearchSpotsObject", names[i], 100 + 150 * i,
                                    i < static_cast<int>(spotSettings.size()) ? spotSettings[i] : Record{}));
        Record desc{{"class", "SearchSpotsEvent"}, {"treasureImageIds", Record::list(treasures)}};
        for (const auto& [k, v] : settings)
            desc.set(k, v);
        buildWith(desc, std::move(day));
    }
    SearchSpotsEvent& search() const { return dynamic_cast<SearchSpotsEvent&>(event()); }
    /// The first spot that holds a treasure, or the first that holds none.
    LevelObject* spotWith(bool treasure) const {
        // The comparison picks a filled spot when treasure is true and an empty one when it is
        // false. Searched spots are not skipped, so asking again can return the same spot.
        for (std::size_t i = 0; i < event().items().size(); ++i)
            if (search().spot(i).hiddenItem.empty() != treasure)
                return event().items()[i].obj();
        return nullptr;
    }
    const SearchSpotsEvent::Spot& spotOf(const LevelObject* o) const {
        // The item found is a pointer into the items array, and its distance from the start is the
        // zero-based index that spot() takes. The object must therefore belong to one of the
        // event's items.
        return search().spot(static_cast<std::size_t>(event().getItemForObject(o) - event().items().data()));
    }
    bool tap(LevelObject* o) { return o->call(Hook<bool()>{"onClick"}); }
    Character& hero() const { return *level->hero(); }
    // No icon and an icon without a picture both read as an empty string, so callers can compare
    // without testing for null.
    std::string overhead() const {
        Node* icon = hero().child("OVERHEAD");
        return icon ? icon->get("image").asString() : std::string();
    }
    /// Runs until the hero works at the spot.
    bool searching(LevelObject* o) {
        // Running work exists once she has arrived and begun; on the way there the spot merely has
        // pending work.
        return runUntil([&] { return o->runningWork() != nullptr; }, 10000);
    }

    // Indexed by the spot number in build, so a room can have at most six spots.
    static constexpr const char* names[] = {"spot1", "spot2", "spot3", "spot4", "spot5", "spot6"};
};

TEST_F(SearchSpotsTest, TreasuresAreDealtOverTheSpotsAndThoseThatTheRoomHidesComeOnTop) {
    struct Case {
        int spots;
        std::vector<Value> ids;
        const char* preset; ///< the first spot's own treasure, or nothing
        int treasures;
        bool barShowsCount;
    };
    // The third case adds a preset to two ids and so expects three treasures over four spots. The
    // second has a single treasure, and there the bar shows neither value nor target.
    for (const Case& c : {Case{6, {"KEY", "RIBBON", "SHELL"}, nullptr, 3, true}, Case{2, {"KEY"}, nullptr, 1, false},
                          Case{4, {"KEY", "RIBBON"}, "SHELL", 3, true}}) {
        SCOPED_TRACE(std::to_string(c.ids.size()) + " ids over " + std::to_string(c.spots) + " spots");
        objects.clear();
        std::vector<Record> own;
        if (c.preset)
            own.push_back(Record{{"hiddenItem", c.preset}});
        auto ids = Record::make();
        for (const Value& id : c.ids)
            ids->push_back(id);
        // The list argument stays empty and the ids go in through settings, which replace it,
        // because an initializer list cannot be made from a vector.
        build(c.spots, {}, {{"treasureImageIds", ids}}, own);
        EXPECT_EQ(search().numTreasuresToFind, c.treasures);
        EXPECT_EQ(event().call(Hook<int()>{"getNumItemsTodo"}), c.treasures);
        EXPECT_EQ(event().bar().targetValue, c.treasures);
        EXPECT_EQ(event().bar().showValue, c.barShowsCount);
        EXPECT_EQ(event().bar().showTarget, c.barShowsCount);
        // Sorted multisets compare what is hidden without caring where, and would still notice a
        // treasure that was dealt twice or left out.
        std::multiset<std::string> hidden;
        for (std::size_t i = 0; i < event().items().size(); ++i) {
            EXPECT_FALSE(event().items()[i].obj()->visible) << "spots start hidden";
            if (!search().spot(i).hiddenItem.empty())
                hidden.insert(search().spot(i).hiddenItem);
        }
        std::multiset<std::string> expected;
        for (const Value& id : c.ids)
            expected.insert(id.asString());
        if (c.preset) {
            expected.insert(c.preset);
            EXPECT_EQ(spotOf(object("spot1")).hiddenItem, c.preset) << "the room's own treasure stays put";
        }
        EXPECT_EQ(hidden, expected) << "each treasure in one spot";
    }
}

TEST_F(SearchSpotsTest, AsManyTreasuresAsSpotsIsReported) {
    // Two treasures for two spots is already too many: at least one spot has to stay empty.
    build(2, {"KEY", "RIBBON"});
    ASSERT_FALSE(engine.errors().empty());
    EXPECT_NE(engine.errors().back().find(
                  "number of treasures ids (2) needs to be smaller than number of objects in the level (2)"),
              std::string::npos);
}

TEST_F(SearchSpotsTest, AnEmptySpotShowsTheThoughtHalfwayScoresNothingAndCanBeSearchedAgain) {
    build(3, {"KEY"}, {{"scoreOneDone", 50}});
    startEvent();
    LevelObject* empty = spotWith(false);
    EXPECT_TRUE(empty->visible && !empty->doRender) << "shown, but never drawn";
    EXPECT_TRUE(empty->clickable);
    ASSERT_TRUE(tap(empty));
    EXPECT_TRUE(hero().blockWork) << "she takes no other work";
    EXPECT_FALSE(empty->clickable) << "nor the spot a second tap";
    // The bread may either refuse the tap or accept it without queueing work; both count as her
    // taking nothing else on.
    EXPECT_FALSE(tap(object("bread")) && object("bread")->pendingWork > 0);
    ASSERT_TRUE(searching(empty));
    // Counting starts once the work is running, so the walk to the spot is not part of the 500.
    Millis searched = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            searched += 16;
            return !overhead().empty();
        },
        2000));
    EXPECT_NEAR(static_cast<double>(searched), 500, 40) << "the picture comes halfway through";
    EXPECT_EQ(overhead(), "ICON_THINK:icons");
    ASSERT_TRUE(runUntil([&] { return !hero().blockWork; }, 2000));
    EXPECT_EQ(event().itemsDone, 0);
    EXPECT_EQ(level->score, 0);
    EXPECT_EQ(search().objectsFound, 0);
    EXPECT_TRUE(empty->clickable);
    ASSERT_TRUE(tap(empty));
    EXPECT_TRUE(searching(empty)) << "an empty spot can be searched again";
}

TEST_F(SearchSpotsTest, EachTreasureFoundIsAnItemDoneAndTheSoundPlaysForTheFirstOnly) {
    build(4, {"KEY", "RIBBON"}, {{"foundItemSoundId", "SOUND_EVENT_FOUND_ITEM"}, {"scoreOneDone", 50}});
    startEvent();
    for (int n = 1; n <= 2; ++n) {
        // Looked up afresh each round, passing over items already done, since the first find
        // leaves its spot in the list.
        LevelObject* spot = nullptr;
        for (EventItem& it : event().items())
            if (!it.done && !spotOf(it.obj()).hiddenItem.empty())
                spot = it.obj();
        ASSERT_NE(spot, nullptr);
        const std::string treasure = spotOf(spot).hiddenItem;
        ASSERT_TRUE(tap(spot));
        ASSERT_TRUE(searching(spot));
        ASSERT_TRUE(runUntil([&] { return overhead() == treasure; }, 2000));
        // The first find empties the event's sound id, which is what keeps the second find silent.
        // The check holds in both rounds.
        EXPECT_EQ(search().foundItemSoundId, "") << "the sound is for the first treasure alone";
        ASSERT_TRUE(runUntil([&] { return !hero().blockWork; }, 2000));
        EXPECT_EQ(event().itemsDone, n);
        EXPECT_EQ(search().objectsFound, n);
        EXPECT_TRUE(overhead().empty());
    }
    EXPECT_TRUE(event().won);
    run(1000);
    // Two finds at 50 make 100, read after a second so that scores still on their way are counted.
    EXPECT_EQ(level->score, 100);
}

TEST_F(SearchSpotsTest, AfterASearchTheWorkerWalksOnAndTakesNoWorkUntilThere) {
    const Record walkOn{{"walkPosOnFind", Record::make({{"x", 800}, {"y", 640}})}};
    // No treasures are dealt, so both searches would come up empty and it does not matter which
    // spot is tapped. Both spots get the same place to walk on to.
    build(2, {}, {}, {walkOn, walkOn});
    startEvent();
    ASSERT_TRUE(tap(object("spot1")));
    ASSERT_TRUE(runUntil(
        [&] {
            // Walking alone would also be true on the way to the spot. With no work running or
            // pending there, this can only be the walk that follows the search.
            return hero().walking() && object("spot1")->runningWork() == nullptr && object("spot1")->pendingWork == 0;
        },
        10000));
    EXPECT_TRUE(hero().blockWork) << "still held on the way";
    ASSERT_TRUE(runUntil([&] { return !hero().blockWork; }, 10000));
    EXPECT_NEAR(hero().x, 800, 1);
    EXPECT_NEAR(hero().y, 640, 1);
}

TEST_F(SearchSpotsTest, ASearchThatNeverComesHoldsNothing) {
    build(3, {"KEY"});
    startEvent();
    LevelObject* spot = object("spot1");
    // Nobody free: the tap is taken, and nothing changes.
    hero().workActive = false;
    // The tap reports true although nobody is sent, so its result proves nothing; the spot staying
    // clickable and the hero staying free do.
    EXPECT_TRUE(tap(spot));
    EXPECT_TRUE(spot->clickable);
    EXPECT_FALSE(hero().blockWork);
    hero().workActive = true;
    // Called off on the way, and again in the middle of the search.
    for (bool midway : {false, true}) {
        SCOPED_TRACE(midway ? "during the search" : "on the way");
        ASSERT_TRUE(tap(spot));
        if (midway) {
            ASSERT_TRUE(searching(spot));
        }
        level->tasks().cancelAllTasksFor(hero());
        run(50);
        EXPECT_FALSE(hero().blockWork) << "she is free again";
        EXPECT_TRUE(hero().stationaryActive);
        EXPECT_TRUE(spot->clickable);
    }
    ASSERT_TRUE(tap(spot));
    EXPECT_TRUE(searching(spot));
}

TEST_F(SearchSpotsTest, TheFirstRestaurantSaysLookElsewhereOnlyAfterAnEmptySearch) {
    build(3, {"KEY", "RIBBON"}, {}, {}, Record{{"name", "shift1_4"}});
    startEvent();
    // The treasure goes first: after the empty search a bubble is open, and it could still be
    // there when the other case is checked.
    for (bool treasure : {true, false}) {
        SCOPED_TRACE(treasure ? "a treasure" : "nothing");
        ASSERT_TRUE(tap(spotWith(treasure)));
        ASSERT_TRUE(runUntil([&] { return !hero().blockWork; }, 10000));
        EXPECT_EQ(level->hintManager().openBubble("PupNotHere") != nullptr, !treasure);
    }
}

TEST_F(SearchSpotsTest, WithoutAHintAtTheStartOneComesOnceIfNoTreasureIsBeingSearched) {
    for (bool searchFirst : {false, true}) {
        SCOPED_TRACE(searchFirst ? "the treasure searched" : "nothing searched");
        objects.clear();
        build(2, {"KEY"}, {{"showHintOnStart", false}, {"hintDesc", Record::make({{"hintId", "SearchTheRoom"}})}});
        startEvent();
        EXPECT_EQ(level->hintManager().openBubble("SearchTheRoom"), nullptr);
        // Tapping is not enough here; the test waits until the search of the treasure is running
        // before it lets the time for the hint pass.
        if (searchFirst) {
            ASSERT_TRUE(tap(spotWith(true)));
            ASSERT_TRUE(searching(spotWith(true)));
        }
        run(5200);
        EXPECT_EQ(level->hintManager().openBubble("SearchTheRoom") != nullptr, !searchFirst);
    }
}

TEST_F(SearchSpotsTest, AShiftThatEndsDuringASearchEndsCleanly) {
    stories({"eventLost"});
    build(3, {"KEY"});
    startEvent();
    // This spot may or may not hold the treasure, and the checks below are the same for both.
    LevelObject* spot = object("spot2");
    ASSERT_TRUE(tap(spot));
    ASSERT_TRUE(searching(spot));
    level->shiftFinish();
    ASSERT_TRUE(runUntil([&] { return level->finished(); }, 30000));
    run(2000);
    EXPECT_TRUE(event().completed);
    EXPECT_FALSE(hero().blockWork) << "the worker is not held after the day";
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(engine.errors().empty()) << engine.errors().front();
}

} // namespace
} // namespace crumb
