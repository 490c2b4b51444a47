/*
 * Moves a mouse pointer over a row of objects and checks which one the scenes report as
 * highlighted, whether that object's own flag agrees, and whether it would draw an outline. The
 * objects differ in one setting or class each, so a failure points at the rule behind it.
 * Highlight and outline are separate answers, and either can be on without the other.
 */
#include "RoomOnScreen.h"

#include "game/objects/Object.h"

namespace crumb {
namespace {

/// Things on the counter of the small room, each set apart, and the pointer of a mouse over them.
struct HighlightTest : testing::RoomOnScreen {
    static Record thing(const char* className, const char* thingName, double atX, Record extra = {}) {
        // Things 50 wide stand 100 apart, so the pointer is never over two of them.
        Record r{{"class", className}, {"name", thingName}, {"x", atX}, {"y", 100}, {"width", 50}, {"height", 50}};
        for (const auto& [k, v] : extra)
            r.set(k, v);
        return r;
    }
    void showThings() {
        objects = {thing("IngredientButton", "jam", 100, {{"ingredientName", "#jam"}}),
                   thing("IngredientButton", "quiet", 200, {{"ingredientName", "#jam"}, {"doHighlight", false}}),
                   thing("IngredientButton", "plain", 300, {{"ingredientName", "#jam"}, {"drawOutline", false}}),
                   thing("IngredientButton", "ghost", 400, {{"ingredientName", "#jam"}, {"doRender", false}}),
                   thing("Object", "vase", 500),
                   thing("QuillmereObject", "find", 600, {{"quillmereId", 4}})};
        show();
    }
    void hover(const char* objectName) {
        const Node* o = object(objectName);
        // Half of the width and height of 50, so the pointer lands in the middle of the thing.
        engine.scenes().pointer({PointerEvent::Phase::Move, o->toWorld({25, 25}), true});
    }
    Node* lit() { return engine.scenes().highlighted(); }
};

TEST_F(HighlightTest, WhatCanBeTappedLightsUpUnderThePointerAsItsSettingsSay) {
    showThings();
    struct Case {
        const char* object;
        bool lit, outline;
    };
    // The pointer goes straight from one thing to the next, so the cases that expect no light also
    // show that the previous thing has lost its own.
    for (const Case& c : {Case{"jam", true, true}, Case{"quiet", false, true}, Case{"plain", true, false},
                          Case{"ghost", true, true}, Case{"vase", false, true}, Case{"find", true, false}}) {
        SCOPED_TRACE(c.object);
        hover(c.object);
        // Compared as a bool, since a thing that stays dark may leave either nothing or something
        // else highlighted.
        EXPECT_EQ(lit() == object(c.object), c.lit);
        EXPECT_EQ(object(c.object)->highlighted, c.lit);
        EXPECT_EQ(object(c.object)->drawsOutline(), c.outline);
    }
    // "vase" is scenery (not clickable); "ghost" is not drawn but lights up all the same; a collectible lights up
    // without the glow that would give its hiding place away.
    engine.scenes().pointer({PointerEvent::Phase::Move, {900, 50}, true});
    EXPECT_EQ(lit(), nullptr);
    for (const char* name : {"jam", "plain", "ghost", "find"})
        EXPECT_FALSE(object(name)->highlighted) << name;
}

TEST_F(HighlightTest, AnEventItemLightsUpWhileItServesAndTheLightGoesOutAsItStopsBeingClickable) {
    showThings();
    LevelObject* quiet = object("quiet");
    quiet->set("doHighlight", true); // as an event's hand-over sets it
    hover("quiet");
    EXPECT_EQ(lit(), quiet);
    // The pointer does not move again, so the light can only go out through the frame that
    // follows.
    quiet->clickable = false;
    frames(16);
    EXPECT_EQ(lit(), nullptr);
    EXPECT_FALSE(quiet->highlighted);
}

TEST_F(HighlightTest, TheHighlightTicksSoftlyUnlessItsSoundIsNamedOrMuted) {
    showThings();
    LevelObject* jam = object("jam");
    EXPECT_EQ(jam->highlightSoundId(), "SOUND_HIGHLIGHT");
    // The sound is looked up at each call, so a setting changed after the build counts from the
    // next call on.
    jam->set("highlightSound", "SOUND_GLASS");
    EXPECT_EQ(jam->highlightSoundId(), "SOUND_GLASS");
    jam->set("highlightSound", "");
    EXPECT_EQ(jam->highlightSoundId(), "") << "muted, as the hidden spots of an event are";
}

} // namespace
} // namespace crumb
