#include <gtest/gtest.h>

#include "engine/SceneManager.h"
#include "game/Game.h"
#include "game/level/CruLevel.h"
#include "game/screens/GameScene.h"

namespace crumb {
namespace {

// The game's own flow gives the level what the player has: a collectible found on an earlier visit stays hidden,
// and the level reports to the player's profile, not to a copy of its own.
TEST(PlayerLevelTest, TheLevelSeesThePlayersFindsAndDifficulty) {
    RecordingLog log;
    Game game(log, Game::Options{CRUMBELLA_DATA, "English", 1});
    game.start();
    CampaignFlow* flow = campaignOf(game.engine());
    ASSERT_NE(flow, nullptr);
    ASSERT_EQ(flow, game.campaign());
    ASSERT_FALSE(flow->profiles().addPlayer("Nolla", 2));
    flow->player()->collectibles.insert(1);
    game.engine().scenes().show("game", "");
    auto* scene = dynamic_cast<GameScene*>(game.engine().scenes().current());
    ASSERT_NE(scene, nullptr);
    CruLevel& level = scene->play("script/shifts/test_finds", flow->levelProfile());
    Node* logo = level.getSpriteExt("logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->visible);
    level.finds().foundMouse();
    EXPECT_EQ(flow->player()->miceFound, 1);
    EXPECT_EQ(level.tuning().difficulty().frac, 1);
}

} // namespace
} // namespace crumb
