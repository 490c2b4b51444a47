/*
 * Plays the same opening twice, once watched and once skipped, and compares the room at the moment
 * the shift begins. Each run has a Game of its own, so nothing carries over from one to the other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/SceneManager.h"
#include "game/Game.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/screens/GameScene.h"

namespace crumb {
namespace {

/// Where everyone in the room is and how they look, when the shift begins.
std::map<std::string, std::string> snapshot(CruLevel& level) {
    // Keyed by name, so the order of the characters doesn't matter, and rounded, so a fraction of
    // a pixel doesn't either: 429.8 and 430.2 both give 430.
    std::map<std::string, std::string> out;
    for (Character* c : level.characters())
        out[c->name] = std::to_string(std::lround(c->x)) + "," + std::to_string(std::lround(c->y)) + " " +
                       c->direction() + " " + c->emotion() + (c->visible ? "" : " hidden") +
                       (c->sitting() ? " seated" : "");
    return out;
}

std::map<std::string, std::string> playOpening(bool skip) {
    RecordingLog log;
    Game game(log, Game::Options{CRUMBELLA_DATA, "English", 1});
    game.start();
    game.engine().scenes().show("game", "");
    auto* scene = dynamic_cast<GameScene*>(game.engine().scenes().current());
    EXPECT_NE(scene, nullptr);
    CruLevel& level = scene->play("script/shifts/test");
    int frame = 0;
    for (; frame < 4000 && !level.shiftStarted(); ++frame) {
        // By frame 20, some 320 ms have passed, so the skip breaks into a running story and not
        // one yet to start.
        if (skip && frame == 20)
            level.tasks().skipStory();
        if (!skip && frame % 60 == 59)
            level.tasks().clickStory(); // a player reads each line and taps on
        game.frame(16);
    }
    EXPECT_TRUE(level.shiftStarted());
    EXPECT_EQ(level.storiesPlayed(), std::vector<std::string>{"preShift"});
    if (skip)
        EXPECT_LT(frame, 60) << "a skip ends the story at once";
    else
        EXPECT_GT(frame, 200) << "a watched story takes its time";
    EXPECT_FALSE(level.inStoryMode());
    EXPECT_TRUE(game.engine().errors().empty()) << game.engine().errors().front();
    // The level goes with the local game, so its state is returned as plain text.
    return snapshot(level);
}

TEST(SkippedStoryTest, ASkippedOpeningLeavesTheRoomAsAWatchedOneDoes) {
    const auto watched = playOpening(false);
    const auto skipped = playOpening(true);
    EXPECT_EQ(watched, skipped);
    // Two runs could agree and both be wrong, so one known place is checked as well. The text ends
    // in a space because her emotion is empty.
    EXPECT_EQ(watched.at("nolla"), "430,660 up ") << "the story's last walk and turn took effect";
}

} // namespace
} // namespace crumb
