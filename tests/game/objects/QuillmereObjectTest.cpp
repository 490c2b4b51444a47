/*
 * Hides a collectible in the small room and follows what a tap on it sets off: the find is
 * recorded, the level pauses, words float up, and after some blinking a dialog tells about the
 * object. The collectible leaves the room on the way, so the tests must not touch it once the
 * dialog is open. Whether it was found before is decided while the room is built.
 */
#include "RoomOnScreen.h"

#include "engine/Hooks.h"
#include "engine/Label.h"
#include "game/objects/QuillmereObject.h"

namespace crumb {
namespace {

/// The small room with collectible 7 on a shelf at 300, 200.
struct QuillmereObjectTest : testing::RoomOnScreen {
    void hide(Record extra = {}, bool foundBefore = false) {
        engine.env().runText(R"(texts = { QM_FOUND = "Found one!" })", "texts");
        Record desc{{"class", "QuillmereObject"},
                    {"name", "logo"},
                    {"quillmereId", 7},
                    {"x", 300},
                    {"y", 200},
                    {"width", 40},
                    {"height", 40}};
        for (const auto& [k, v] : extra)
            desc.set(k, v);
        objects = {desc};
        // The earlier find is recorded during the building of the room, so the collectible already
        // counts as found when the level is shown.
        show({}, [&](Node&) {
            if (foundBefore)
                level->finds().foundQuillmereObject(7);
        });
        // Null if the room has no such object or it is of another class; the pointer dangles once
        // the collectible is destroyed.
        logo = dynamic_cast<QuillmereObject*>(level->getSpriteExt("logo"));
    }
    // Searches the level's floater layer by the words themselves, which is why hide() defines that
    // text first.
    const Label* floater() const {
        for (const auto& child : level->floaterLayer().children())
            if (auto* label = dynamic_cast<const Label*>(child.get()); label && label->text() == "Found one!")
                return label;
        return nullptr;
    }

    QuillmereObject* logo = nullptr;
};

TEST_F(QuillmereObjectTest, FindingItPausesTheLevelUnderItsDialogUntilOk) {
    hide();
    ASSERT_TRUE(logo && logo->visible && logo->clickable);
    const std::weak_ptr<Object> held = logo->shared_from_this(); // the logo may be gone when the dialog opens
    tap(*logo);
    EXPECT_TRUE(level->finds().hasFoundQuillmereObject(7));
    EXPECT_TRUE(level->paused());
    EXPECT_FALSE(logo->clickable);
    // The dialog is absent after 912 ms and there after 1120 ms, so it opens about one second
    // after the tap.
    frames(900);
    EXPECT_EQ(dialog("quillmere_object"), nullptr) << "it blinks first";
    frames(200);
    Dialog* info = dialog("quillmere_object");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(dynamic_cast<Label*>(info->getChild("HEAD"))->textId(), "QM_OBJ_HEAD7");
    EXPECT_EQ(dynamic_cast<Sprite*>(info->getChild("PIC"))->image(), "QMOBJECT7_BIG:gamescene");
    EXPECT_EQ(dynamic_cast<Label*>(info->getChild("TEXT"))->textId(), "QM_OBJ_TEXT7");
    EXPECT_EQ(level->getSpriteExt("logo"), nullptr) << "the collectible has left the room";
    EXPECT_TRUE(held.expired() || dynamic_cast<Node*>(held.lock().get())->isRemoved());

    // The parts stand evenly down the dialog, 26 units apart and from its edges (less 10 each).
    const double centres[] = {56, 202, 368, 459};
    const char* parts[] = {"HEAD", "PIC", "TEXT", "OK"};
    // The parts are 40, 200, 80 and 50 high, 370 together. Of the dialog's 520 units, 20 go to the
    // edges, and the remaining 130 make five gaps of 26. The head starts at 10 + 26 = 36 and has
    // its centre at 56; the picture starts at 76 + 26 = 102 and has its centre at 202.
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(info->getChild(parts[i])->y, centres[i]) << parts[i];

    frames(2000);
    EXPECT_TRUE(level->paused());
    tap(*info->getChild("OK"));
    frames(400);
    EXPECT_EQ(dialog("quillmere_object"), nullptr);
    EXPECT_FALSE(level->paused());
}

TEST_F(QuillmereObjectTest, TheFloaterShowsAboveTheTopCentreOrWhereTheObjectSays) {
    struct Case {
        Record extra;
        Point at;
    };
    // The top centre of the object is at 300 + 20 = 320, 200. Without a position the words stand
    // 30 above it; a given position replaces that offset, so 20, -30 leads to 340, 170.
    const Case cases[] = {{{}, {320, 170}}, {{{"floaterPosition", Record::make({{"x", 20}, {"y", -30}})}}, {340, 170}}};
    for (const Case& c : cases) {
        hide(c.extra);
        tap(*logo);
        const Label* shown = floater();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->x, c.at.x);
        EXPECT_EQ(shown->y, c.at.y);
    }
}

TEST_F(QuillmereObjectTest, OneFoundBeforeIsNotThereToFind) {
    hide({}, true);
    EXPECT_FALSE(logo->visible);
    // Calls the handler directly, since it has to refuse by itself even if a click gets through to
    // the hidden object. The wait is longer than the dialog would need to open.
    logo->call(hooks::onClick);
    frames(1500);
    EXPECT_EQ(dialog("quillmere_object"), nullptr);
    EXPECT_FALSE(level->paused());
}

} // namespace
} // namespace crumb
