/*
 * Checks which picture stands in for the system's pointer around an event. A record is first read
 * into a look by cursorOf; the fixture then asks eventCursor about the level's event and whatever
 * object is under the pointer. The answer turns on the event's state and on the object's own
 * useCustomCursor value, so the order of marking, starting and finishing matters.
 */
#include "EventRoom.h"

#include "game/events/EventCursor.h"
#include "game/objects/Object.h"

namespace crumb {
namespace {

using testing::EventRoom;

RecordPtr hammer() {
    return Record::make(
        {{"image", "HAMMER:icons"}, {"x", 25}, {"y", 25}, {"frameTime", 120}, {"mousePointer", "none"}});
}

TEST(EventCursorRecordTest, TheRecordGivesThePictureItsHotSpotItsFramesAndThePointersLook) {
    const auto look = cursorOf(hammer());
    ASSERT_TRUE(look);
    EXPECT_EQ(look->image, "HAMMER:icons");
    EXPECT_EQ(look->hotSpot, (Point{25, 25}));
    EXPECT_TRUE(look->hideSystemPointer);
    EXPECT_EQ(look->frameAt(0, 4), 0);
    // At 120 ms a frame, 250 ms falls in frame 2, and 490 ms would be frame 4, which wraps to 0 of
    // four.
    EXPECT_EQ(look->frameAt(250, 4), 2);
    EXPECT_EQ(look->frameAt(490, 4), 0) << "the frames go round";

    const auto shown = cursorOf(Record::make({{"image", "SHOVEL:icons"}, {"mousePointer", "arrow"}}));
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->hideSystemPointer);
    EXPECT_EQ(shown->frameAt(1000, 3), 0) << "without a frame time the first frame stays";
    EXPECT_FALSE(cursorOf(Record::make({{"x", 3}})));
    EXPECT_FALSE(cursorOf(Value("HAMMER:icons")));
}

struct EventCursorTest : EventRoom {
    // The gate is the event's one item, so finishing it also completes the event; the fence stays
    // outside the event.
    void buildFix(bool withCursor = true) {
        objects = {thing("Object", "fence", 100, {{"clickable", true}}), thing("Object", "gate", 700)};
        Record desc{{"class", "Event"}, {"items", Record::list({Record::make({{"obj", "gate"}})})}};
        if (withCursor)
            desc.set("customCursor", hammer());
        buildWith(desc);
    }
    // A null name stands for a pointer over no object.
    bool hammerOver(const char* objectName) {
        const auto look = eventCursor(level->event(), objectName ? object(objectName) : nullptr);
        return look && look->image == "HAMMER:icons";
    }
};

TEST_F(EventCursorTest, TheEventsCursorStandsForThePointerWhileItRunsButNotOverWhatHasOptedOut) {
    stories({"eventStart"});
    buildFix();
    EXPECT_FALSE(hammerOver(nullptr)) << "not before the event starts";
    object("fence")->set("useCustomCursor", true);
    EXPECT_TRUE(hammerOver("fence")) << "an object that asks for it shows it at any time";
    // An empty value takes the mark off again, so the checks below see the fence without a wish of
    // its own.
    object("fence")->set("useCustomCursor", Value());

    startEvent();
    EXPECT_TRUE(hammerOver(nullptr));
    EXPECT_TRUE(hammerOver("fence"));
    EXPECT_TRUE(hammerOver("gate"));

    // Marked true first, so the false found below must have been written by itemDone.
    object("gate")->set("useCustomCursor", true);
    event().call(Hook<void(RecordPtr)>{"itemDone"}, item(1).record);
    EXPECT_EQ(object("gate")->get("useCustomCursor"), Value(false)) << "an item done gives up the cursor";
    EXPECT_FALSE(hammerOver("gate"));
    ASSERT_TRUE(event().completed);
    EXPECT_FALSE(hammerOver(nullptr)) << "and the event that is over gives it up everywhere";
}

TEST_F(EventCursorTest, NoEventOrNoCursorRecordKeepsTheSystemsPointer) {
    EXPECT_FALSE(eventCursor(nullptr, nullptr));
    stories({"eventStart"});
    buildFix(false);
    // The event has to be running here, or a missing cursor would prove nothing about the record.
    startEvent();
    EXPECT_FALSE(eventCursor(level->event(), nullptr));
}

} // namespace
} // namespace crumb
