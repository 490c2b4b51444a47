#include "EventRoom.h"

#include "game/events/ClickEvents.h"

namespace crumb {
namespace {

using testing::EventRoom;

struct ClickEventsTest : EventRoom {
    void start(const char* kind, std::vector<Record> things, Record settings = {}) {
        objects = std::move(things);
        Record desc{{"class", kind}};
        for (const auto& [k, v] : settings)
            desc.set(k, v);
        buildWith(desc);
        startEvent();
    }
    bool tap(const char* name) { return object(name)->call(Hook<bool()>{"onClick"}); }
    Value tapAnswer(const char* name) { return object(name)->callOperation("onClick"); }
};

TEST_F(ClickEventsTest, AClickFixItemIsMendedByItsTapsAndTakesNoneAfter) {
    start("ClickFixEvent", {thing("FixableObject", "sign", 300)}, {{"fixAmount", 24}});
    EXPECT_EQ(event().bar().targetValue, 24) << "one item: the taps are the target";
    EXPECT_TRUE(event().bar().showValue && event().bar().showTarget);
    for (int i = 1; i < 24; ++i)
        ASSERT_TRUE(tap("sign"));
    EXPECT_FALSE(item(1).done);
    EXPECT_NEAR(event().bar().progress, 23.0 / 24, 1e-9);
    EXPECT_NEAR(event().bar().shownValue(), 23, 1e-9);
    ASSERT_TRUE(tap("sign"));
    EXPECT_TRUE(item(1).done);
    EXPECT_TRUE(event().won);
    EXPECT_FALSE(object("sign")->clickable) << "a mended item takes no taps";
    EXPECT_EQ(dynamic_cast<ClickFixEvent&>(event()).clicksDone, 24);
}

TEST_F(ClickEventsTest, AHiddenThingIsFoundOnlyWhileItShowsAndServes) {
    objects = {thing("HiddenObject", "key", 300, {{"visible", false}})};
    buildWith(Record{{"class", "HiddenObjectEvent"}, {"items", Record::list({})}});
    object("key")->visible = true;
    EXPECT_TRUE(tapAnswer("key").isNil()) << "before the event shows it, a tap finds nothing";
    startEvent();
    object("key")->visible = false;
    EXPECT_TRUE(tapAnswer("key").isNil()) << "invisible: not found";
    object("key")->visible = true;
    EXPECT_TRUE(tap("key"));
    EXPECT_TRUE(tap("key"));
    EXPECT_EQ(event().itemsDone, 1) << "found once";
    EXPECT_TRUE(event().won);
}

TEST_F(ClickEventsTest, AHiddenThingShownByATriggerFadesInAndOnceFoundGoesEvenWhileStillFadingIn) {
    start("HiddenObjectEvent", {thing("HiddenObject", "egg1", 200), thing("HiddenObject", "egg2", 500)},
          {{"initObjectsHidden", true}, {"showItemsOnStart", false}, {"hideItemOnDone", true}});
    EXPECT_FALSE(object("egg1")->visible || object("egg2")->visible) << "hidden until the day shows them";
    level->fireTrigger("showEventItem", Record::make({{"name", "egg1"}}));
    run(1200);
    EXPECT_TRUE(object("egg1")->visible);
    EXPECT_NEAR(object("egg1")->alpha, 1, 1e-9);
    EXPECT_FALSE(object("egg2")->visible);
    EXPECT_TRUE(tap("egg1"));
    run(400);
    EXPECT_NEAR(object("egg1")->alpha, 0, 1e-9) << "found: it goes";
    EXPECT_FALSE(object("egg1")->clickable);

    level->fireTrigger("showEventItem", Record::make({{"name", "egg2"}}));
    run(100);
    ASSERT_LT(object("egg2")->alpha, 0.5) << "still fading in";
    EXPECT_TRUE(tap("egg2"));
    run(1500);
    EXPECT_NEAR(object("egg2")->alpha, 0, 1e-9) << "found as it came: it does not fade back in";
}

TEST_F(ClickEventsTest, PopupsComeOneAtATimeStayAWhileAndTakeNoTapOnTheirWayDown) {
    start("PopupEvent", {thing("PopupObject", "mole1", 200), thing("PopupObject", "mole2", 600)},
          {{"stayDuration", 4000}, {"walkToObject", false}});
    auto& popups = dynamic_cast<PopupEvent&>(event());
    EXPECT_FALSE(object("mole1")->visible || object("mole2")->visible) << "they start hidden";
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_GE(popups.popup(i).appearTimer, 5000);
        EXPECT_LE(popups.popup(i).appearTimer, 15000);
    }
    int mostUp = 0;
    LevelObject* up = nullptr;
    ASSERT_TRUE(runUntil(
        [&] {
            mostUp = std::max(mostUp, int(object("mole1")->visible) + int(object("mole2")->visible));
            up = object("mole1")->visible ? object("mole1") : object("mole2")->visible ? object("mole2") : nullptr;
            return up != nullptr;
        },
        20000));
    Millis stayed = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            stayed += 16;
            mostUp = std::max(mostUp, int(object("mole1")->visible) + int(object("mole2")->visible));
            return !popups.popup(up == object("mole1") ? 0 : 1).popupActive;
        },
        6000));
    EXPECT_NEAR(static_cast<double>(stayed), 4000, 40);
    EXPECT_EQ(mostUp, 1);
    // It is on its way down: a tap now collects nothing.
    EXPECT_FALSE(up->clickable);
    up->call(Hook<bool()>{"onClick"});
    run(50);
    EXPECT_EQ(event().itemsDone, 0);
    EXPECT_EQ(popups.itemsActive, 0) << "counted down once";
    EXPECT_FALSE(up->visible);
}

TEST_F(ClickEventsTest, APopupCollectedByWalkingCountsWhenTheWorkEndsAndComesBackWhenItDoesNot) {
    start("PopupEvent", {thing("PopupObject", "mole", 300)}, {{"stayDuration", 60000}});
    ASSERT_TRUE(runUntil([&] { return object("mole")->visible; }, 20000));
    ASSERT_TRUE(tap("mole"));
    EXPECT_EQ(event().itemsDone, 0) << "the heroine must get there first";
    level->tasks().cancelAllTasksFor(*level->hero());
    run(50);
    EXPECT_FALSE(object("mole")->visible) << "nobody came: it went back down";
    ASSERT_TRUE(runUntil([&] { return object("mole")->visible; }, 20000)) << "and comes up again";
    ASSERT_TRUE(tap("mole"));
    ASSERT_TRUE(runUntil([&] { return event().itemsDone == 1; }, 10000));
    EXPECT_TRUE(event().won);
}

} // namespace
} // namespace crumb
