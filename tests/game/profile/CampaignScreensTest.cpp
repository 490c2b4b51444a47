/*
 * Runs a started Game frame by frame and checks that its scenes and dialogs keep in step with the
 * CampaignFlow. A test gives an order to CampaignScreens, runs frames until the scene has changed,
 * and then reads the scene's name, its open dialogs, the flow's stage and the player's profile.
 * Days are not played out: a score is put on the level and dayOver is called. To begin later in
 * the campaign, a test sets the player's level before calling begin. The last two tests look at
 * the trophies and need no frames.
 */
#include <gtest/gtest.h>

#include "engine/Dialog.h"
#include "engine/Label.h"
#include "engine/SceneManager.h"
#include "game/Game.h"
#include "game/level/CruLevel.h"
#include "game/screens/GameScene.h"
#include "game/screens/SceneShop.h"

namespace crumb {
namespace {

using Stage = CampaignFlow::Stage;

/// The game as it starts, with a player who plays, and its screens.
struct ScreensFixture : ::testing::Test {
    // The flow and the screens are fetched after start and belong to the game. EXPECT is used
    // because an ASSERT contains a return statement with a value, which a constructor does not
    // allow.
    ScreensFixture() {
        game.start();
        flow = game.campaign();
        screens = game.screens();
        EXPECT_FALSE(flow->profiles().addPlayer("Nolla", 1));
    }
    // Time is rounded up to whole frames of 16 ms: run(100) makes 7 frames, 112 ms in all.
    void run(Millis ms) {
        for (Millis t = 0; t < ms; t += 16)
            game.frame(16);
    }
    std::string shown() { return game.engine().scenes().currentName(); }
    // The cast to a reference throws std::bad_cast when another scene is current, so check shown()
    // first.
    GameScene& gameScene() { return dynamic_cast<GameScene&>(*game.engine().scenes().current()); }
    // Null stands for a dialog that is closed as well as for one the current scene does not have.
    // EXPECT_FALSE(dialog(...)) therefore does not tell the two apart.
    Dialog* dialog(const char* name) {
        auto* d = dynamic_cast<Dialog*>(game.engine().scenes().current()->getChild(name));
        return d && d->isOpen() ? d : nullptr;
    }
    /// Ends the day being played with the score.
    void endDay(std::int64_t score) {
        // Leaves before gameScene() can throw. The calling test goes on after such a failure.
        ASSERT_EQ(shown(), "game");
        CruLevel& level = *gameScene().level();
        // The score must be on the level before dayOver, which takes the day's result from it. The
        // frames that follow let the result dialog open.
        level.score = score;
        screens->dayOver(gameScene(), level);
        run(100);
    }

    // log stands before game because game is built with it; being destroyed in reverse order, it
    // also outlives the game.
    RecordingLog log;
    Game game{log, Game::Options{CRUMBELLA_DATA, "English", 1}};
    CampaignFlow* flow = nullptr;
    CampaignScreens* screens = nullptr;
};

TEST_F(ScreensFixture, TheScreensFollowTheFlowFromTheOpeningThroughADayWonAndADayLost) {
    screens->begin();
    run(600);
    ASSERT_EQ(shown(), "game"); // the opening story plays at once
    EXPECT_EQ(gameScene().level()->get("name").asString(), "intro");
    EXPECT_FALSE(dialog("shift_start")); // a story has no day to start
    // A story ends without a result dialog, so the calendar comes next with level 2, the first
    // day, picked.
    screens->dayOver(gameScene(), *gameScene().level());
    run(600);
    ASSERT_EQ(shown(), "interstitial");
    EXPECT_EQ(screens->chosenLevel(), 2);

    screens->playChosen();
    run(600);
    ASSERT_EQ(shown(), "game");
    EXPECT_TRUE(dialog("shift_start"));
    endDay(100); // lost: the result offers another try and the calendar
    Dialog* result = dialog("shift_result");
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->getChild("BUTTON_CONTINUE")->visible);
    EXPECT_TRUE(result->getChild("BUTTON_RETRY")->visible);
    // The score of 100 pays a tenth, 10 credits, and a new player had none before.
    EXPECT_EQ(dynamic_cast<Label&>(*result->getChild("CREDITS_VALUE")).text(), "+10 credits, 10 to spend");
    screens->resultChosen(CampaignScreens::Choice::TryAgain);
    run(600);
    ASSERT_EQ(flow->stage(), Stage::Level);
    EXPECT_EQ(flow->level().number, 2);
    EXPECT_EQ(shown(), "game");

    endDay(500);
    // Looked up again, since the pointer from before the retry does not tell whether the dialog is
    // open now.
    result = dialog("shift_result");
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->getChild("BUTTON_CONTINUE")->visible);
    EXPECT_FALSE(result->getChild("BUTTON_RETRY")->visible);
    screens->resultChosen(CampaignScreens::Choice::Next);
    // The flow has moved on as soon as resultChosen returns, before a frame is run; the scene
    // needs the frames below to follow.
    EXPECT_EQ(flow->player()->currentLevel, 3);
    EXPECT_EQ(flow->player()->result("script/shifts/shift1_1.desc")->best, 500);
    run(600);
    // The first day won, with nobody lost, is celebrated before the calendar comes back with the next day picked.
    std::vector<int> celebrated;
    // Trophies are celebrated one at a time, and fireworksOver leads to the next one or to the
    // calendar. The limit of 5 keeps the test from looping forever if the fireworks do not end.
    for (int shows = 0; shown() == "firework" && shows < 5; ++shows) {
        celebrated.push_back(screens->fireworksTrophy());
        screens->fireworksOver();
        run(600);
    }
    EXPECT_EQ(celebrated, (std::vector<int>{1, 4}));
    EXPECT_EQ(shown(), "interstitial");
    EXPECT_EQ(screens->chosenLevel(), 3);
}

TEST_F(ScreensFixture, TheCalendarPicksOnlyDaysReachedAndPlaysThemAgain) {
    // Level 4 is a day of restaurant 1, so begin shows the calendar and not the opening story, and
    // level 5 is the first one out of reach.
    flow->player()->currentLevel = flow->player()->furthestLevel = 4;
    screens->begin();
    run(600);
    ASSERT_EQ(shown(), "interstitial");
    EXPECT_EQ(screens->levelOf(1, 1), 2);
    EXPECT_EQ(screens->levelOf(2, 0), std::nullopt); // a restaurant's opening is a story, not a day
    EXPECT_FALSE(screens->choose(1));                // the opening story
    EXPECT_FALSE(screens->choose(5));                // not reached
    EXPECT_EQ(screens->restaurantsReached(), 1);
    // Asking for a restaurant not yet reached changes nothing; the calendar stays on the first.
    screens->showRestaurant(3);
    EXPECT_EQ(screens->shownRestaurant(), 1);
    ASSERT_TRUE(screens->choose(2));
    screens->playChosen();
    EXPECT_EQ(flow->stage(), Stage::Level);
    EXPECT_EQ(flow->level().number, 2);
    // The flow is already in the level, but the game scene needs these frames before it is shown,
    // and endDay requires it.
    run(600);
    endDay(900);
    EXPECT_TRUE(flow->outcome().replay);
    screens->resultChosen(CampaignScreens::Choice::Next);
    EXPECT_EQ(flow->player()->currentLevel, 4); // a replay moves nobody on
}

TEST_F(ScreensFixture, ADayTheGameLacksIsPassedOverAndTheGameEndsAfterTheLast) {
    // The closing story is the last level, so the last day is the one before it.
    const int last = flow->rules().levelCount();
    flow->player()->currentLevel = flow->player()->furthestLevel = last - 1; // the last day, which is not there
    screens->begin();
    run(600);
    screens->playChosen();
    // Two levels are passed over within this one run, which is twice as long as the usual 600 ms.
    run(1200);
    // The last day and the closing story are passed over: the end of the game shows over the calendar.
    EXPECT_TRUE(log.contains("the campaign passes over script/shifts/shift5_10.desc"));
    EXPECT_EQ(flow->stage(), Stage::GameOver);
    EXPECT_EQ(shown(), "interstitial");
    EXPECT_TRUE(dialog("game_end"));
    EXPECT_EQ(screens->restaurantsReached(), 5);
}

TEST_F(ScreensFixture, TheShopBuysThroughTheProfileWithTheCreditsEarned) {
    // At level 1 begin would play the opening story instead of showing the calendar.
    flow->player()->currentLevel = 2;
    flow->player()->credits = 250;
    screens->begin();
    run(600);
    screens->showShop();
    run(600);
    auto& shop = dynamic_cast<SceneShop&>(*game.engine().scenes().current());
    // The order matters: item 0 at 100 could be paid from the 250 at the start, and is refused
    // because item 1 has taken 200 first.
    EXPECT_FALSE(shop.buy(2)); // 300 credits
    EXPECT_TRUE(shop.buy(1));  // 200
    EXPECT_FALSE(shop.buy(1)); // owned
    EXPECT_FALSE(shop.buy(0)); // 100, with 50 left
    EXPECT_EQ(flow->player()->credits, 50);
    // The 1 is the restaurant the upgrade belongs to, not the number of the item in the shop.
    EXPECT_TRUE(flow->player()->isObjectBought("stove", 1));
    EXPECT_FALSE(shop.getChild("BUTTON_UPGRADE_1")->visible);
    // The day that follows has the upgrade.
    screens->backToCalendar();
    run(600);
    screens->playChosen();
    EXPECT_TRUE(flow->levelProfile().hasUpgrade("stove"));
}

TEST_F(ScreensFixture, TheLevelAndTheAlbumKeepThePlayersMemories) {
    flow->player()->currentLevel = 2;
    flow->capturedMemory(3);
    screens->begin();
    run(600);
    EXPECT_TRUE(flow->memories()->hasMemory(3));
    screens->playChosen();
    run(600);
    CruLevel& level = *gameScene().level();
    EXPECT_EQ(level.memories().room(), 1);
    EXPECT_EQ(level.memories().getMemoryIdx(1, 1), 1);
    // A memory goes into the player's profile at once, while the day is still being played.
    level.memories().capturedMemory(1);
    EXPECT_TRUE(flow->player()->hasMemory(1));
    level.memories().missedMemory(2);
    EXPECT_TRUE(flow->player()->hasMissedMemory(2));
}

TEST_F(ScreensFixture, EveryTrophyOfTheGameCanBeWon) {
    const Trophies& trophies = flow->rules().trophies();
    ASSERT_EQ(trophies.count(), 18);
    int days = 0;
    for (int n = 1; n <= flow->rules().levelCount(); ++n)
        days += flow->rules().level(n)->story ? 0 : 1;
    // The campaign holds days and finds enough for the trophies that count them.
    EXPECT_EQ(days, 50);
    // These trophies count days by a mark, and a day counts once however often it is replayed. A
    // goal above the number of days could not be reached.
    for (int n : {1, 2, 3, 4, 16, 17, 18})
        EXPECT_LE(trophies.needed(n), days) << n;
    EXPECT_LE(trophies.needed(12), PlayerProfile::kCollectibles);

    // Each counted trophy is won at its goal and not one short of it.
    using Bring = std::function<void(PlayerProfile&, std::int64_t)>;
    // Builds a Bring that puts the given mark on k days. The names start at day0 on each call, so
    // a second call marks the same days again and adds the missing one: 9 and then 10 make 10
    // days, not 19. The member pointer is captured by value because the lambda outlives the call.
    auto daysWith = [](bool DayResult::*mark) {
        return [mark](PlayerProfile& p, std::int64_t k) {
            for (std::int64_t d = 0; d < k; ++d)
                p.days["day" + std::to_string(d)].*mark = true;
        };
    };
    // Sets the statistic instead of adding to it, so the second call replaces the first. With a
    // unit of 100, a goal of 5 is brought as 400 and then as 500 points.
    auto counting = [](Statistic s, std::int64_t unit = 1) {
        return [s, unit](PlayerProfile& p, std::int64_t k) { p.statistics.set(s, k * unit); };
    };
    const std::map<int, Bring> bring = {
        {1, daysWith(&DayResult::won)},
        {2, daysWith(&DayResult::expert)},
        {3, daysWith(&DayResult::eventWon)},
        {4, daysWith(&DayResult::noneLost)},
        {5, counting(Statistic::GroupsServed)},
        {6, counting(Statistic::TwoGroupCheckouts)},
        {8, counting(Statistic::ProductsGrown)},
        {9, counting(Statistic::PointsScored, 100)},
        {10, counting(Statistic::BestThreeGroupRun)},
        {12,
         [](PlayerProfile& p, std::int64_t k) {
             for (int id = 1; id <= k; ++id)
                 p.foundQuillmereObject(id);
         }},
        {13, counting(Statistic::TimesNotSpilled)},
        {14, [](PlayerProfile& p, std::int64_t k) { p.miceFound = static_cast<int>(k); }},
        {15, counting(Statistic::ThreeGroupCheckouts)},
        {16, daysWith(&DayResult::expert)},
        {17, daysWith(&DayResult::won)},
        {18, daysWith(&DayResult::noneLost)},
    };
    for (const auto& [n, to] : bring) {
        // A fresh profile for each trophy keeps the counts of one from helping another. Other
        // trophies may be won along the way, as 1 and 17 count the same mark, so the checks look
        // at n alone.
        PlayerProfile p;
        to(p, trophies.needed(n) - 1);
        trophies.award(p, {});
        EXPECT_FALSE(p.trophiesWon.contains(n)) << n;
        to(p, trophies.needed(n));
        trophies.award(p, {});
        EXPECT_TRUE(p.trophiesWon.contains(n)) << n;
    }
    // The two won at a moment of play: never by counting, at once when it happens.
    PlayerProfile p;
    for (int n : {7, 11}) {
        EXPECT_FALSE(bring.contains(n));
        // reach is true when it gives the trophy and false once the player has it.
        EXPECT_TRUE(trophies.reach(n, p, {}));
        EXPECT_FALSE(trophies.reach(n, p, {}));
    }
}

TEST_F(ScreensFixture, ARunOfThreeGroupCheckoutsCountsWithinOneDay) {
    flow->player()->currentLevel = 2;
    screens->begin();
    ASSERT_TRUE(flow->playNext());
    // A copy of the trophy services that outlives the temporary level profile; what is reported
    // through it still reaches the flow.
    const TrophyServices play = flow->levelProfile().trophies;
    // Six checkouts of three groups, but the false in the middle splits them into two runs of
    // three. The trophy needs a run of four, so nothing is won yet.
    for (bool three : {true, true, true, false, true, true, true})
        play.setComboTrophy(three);
    EXPECT_TRUE(flow->takeNewTrophies().empty());
    play.setComboTrophy(true); // four in a row
    EXPECT_EQ(flow->takeNewTrophies(), std::vector<int>{10});
}

} // namespace
} // namespace crumb
