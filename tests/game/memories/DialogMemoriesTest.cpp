/*
 * Opens the memory album on a bare scene and checks what its pages show and how it answers
 * commands and clicks. The fixture describes the album in script text and builds an in-memory
 * profile from the same configuration. A test fills that profile, calls open(), then drives the
 * dialog directly through handleCommand and onMouseLeftDown. Only the turning of a page needs
 * engine frames to pass.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "game/GameClasses.h"
#include "game/memories/DialogMemories.h"
#include "game/memories/MemoryProfile.h"
#include "game/memories/Photo.h"

namespace crumb {
namespace {

/// The album of two restaurants, five memories each, over a screen of its own.
struct DialogMemoriesTest : ::testing::Test {
    DialogMemoriesTest() {
        bindGameClasses(engine.classes());
        // A memory's number is its place in this list, counted from 1. The sixth entry, where
        // shift falls back to 1, begins the second restaurant, so memory 7 is that restaurant's
        // second one.
        engine.env().runText(R"(
            memoriesConfig = {
                { shift = 1, x = 0, y = 0 }, { shift = 3, x = 0, y = 266 }, { shift = 5, x = 447, y = 0 },
                { shift = 6, x = 735, y = 0 }, { shift = 9, x = 480, y = 291 },
                { shift = 1, x = 0, y = 2 }, { shift = 3, x = 0, y = 322 }, { shift = 6, x = 456, y = 0 },
                { shift = 7, x = 458, y = 261 }, { shift = 10, x = 235, y = 279 } }
            dialogs = { memories = { class = "DialogMemories", width = 1024, height = 768, components = {
                { class = "Label", name = "page" },
                { class = "Button", name = "prev", width = 64, height = 64 },
                { class = "Button", name = "next", width = 64, height = 64 } } } }
            scenes = { stage = { class = "Scene" } })",
                             "album");
        engine.scenes().show("stage", "");
        profile = std::make_shared<MemoriesInMemory>(AlbumPlaces::from(engine.env().global("memoriesConfig")));
    }
    DialogMemories& open() {
        auto made = engine.scenes().current()->createDialog("memories");
        auto* album = dynamic_cast<DialogMemories*>(made.get());
        // The profile is handed over before the dialog opens, so that the album can open on the
        // restaurant the profile names.
        album->useProfile(profile);
        engine.scenes().current()->openDialog(made);
        // The local pointer ends here, so the reference is good only as long as the scene holds
        // the dialog.
        return *album;
    }
    void frames(Millis ms) {
        for (Millis t = 0; t < ms; t += 16)
            engine.frame(16);
    }

    RecordingLog log;
    // Members are built in the order they are declared, so the log has to stand above the engine
    // that is given it.
    Engine engine{log, Environment::Options{".", "English", true}};
    std::shared_ptr<MemoriesInMemory> profile;
};

TEST_F(DialogMemoriesTest, APageShowsThePlayersPhotoTheDrawingWithoutOneAndEmptyFramesForTheRest) {
    // Three kinds of frame are set up for restaurant 1: memory 2 captured without a photo, memory
    // 5 captured with one, and memory 1 not captured.
    profile->setDay(1, 4);
    profile->capturedMemory(2);
    profile->capturedMemory(5);
    profile->keepPhoto(5, Pixels{2, 2, std::vector<std::uint32_t>(4, 0xff00ff00u)});
    DialogMemories& album = open();
    EXPECT_EQ(album.page(), 1) << "it opens on the player's restaurant";
    auto* drawn = dynamic_cast<Sprite*>(album.getChild("memory2"));
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->image(), "frame_photo:memories");
    ASSERT_EQ(drawn->children().size(), 1u);
    auto* picture = dynamic_cast<Sprite*>(drawn->children()[0].get());
    ASSERT_NE(picture, nullptr) << "no photo was kept: the moment as drawn";
    EXPECT_EQ(picture->frame, 1);
    Node* taken = album.getChild("memory5");
    ASSERT_EQ(taken->children().size(), 1u);
    // Both captured frames have one child; its type tells a kept photo from the drawn picture.
    EXPECT_NE(dynamic_cast<Photo*>(taken->children()[0].get()), nullptr);
    auto* empty = dynamic_cast<Sprite*>(album.getChild("memory1"));
    EXPECT_EQ(empty->image(), "frame_empty:memories");
    EXPECT_TRUE(empty->children().empty());
    EXPECT_EQ(album.getChild("memory6"), nullptr) << "the next restaurant's memories are on its own page";
    // memoryAt takes a point in world coordinates, so a spot inside the frame is converted first.
    EXPECT_EQ(album.memoryAt(drawn->toWorld({120, 140})), 2);
}

TEST_F(DialogMemoriesTest, ThePagesTurnWithinTheAlbumAndOnlyACapturedMemoryAsksToBeReplayed) {
    profile->capturedMemory(7);
    DialogMemories& album = open();
    EXPECT_EQ(album.pages(), 2);
    EXPECT_FALSE(album.child("prev")->visible);
    // The command is sent although its button is hidden: the album itself has to refuse to turn
    // past its first page.
    album.handleCommand("prev", album);
    EXPECT_EQ(album.page(), 1);
    album.handleCommand("next", album);
    frames(240);
    EXPECT_EQ(album.page(), 2);
    EXPECT_NE(album.getChild("memory7"), nullptr) << "the page has turned";
    EXPECT_FALSE(album.child("next")->visible);
    album.handleCommand("next", album);
    EXPECT_EQ(album.page(), 2);

    album.onMouseLeftDown(album.getChild("memory8")->toWorld({120, 140}));
    EXPECT_EQ(album.asking(), 0) << "an empty frame has nothing to replay";
    album.onMouseLeftDown(album.getChild("memory7")->toWorld({120, 140}));
    EXPECT_EQ(album.asking(), 7);
    album.handleCommand("next", album);
    EXPECT_EQ(album.page(), 2) << "the question holds the pages";
    album.handleCommand("yes", album);
    EXPECT_EQ(album.replaying(), 7);
    // While a memory replays, a click anywhere ends it, here at a spot in the corner.
    album.onMouseLeftDown({10, 10});
    EXPECT_EQ(album.replaying(), 0);
    album.handleCommand("back", album);
    EXPECT_TRUE(album.closing());
}

} // namespace
} // namespace crumb
