/*
 * Plays the campaign through the real game, frame by frame, and checks that the flow's stage, the
 * scene shown and the player's profile agree after every step tried here. The first fixture starts
 * a game inside each test, with its saves in a temporary folder, so that a test can stop a game
 * and start another on the same files. The second holds one started game with a player already
 * added, for tests of screens, shop, album and trophies. Both press buttons by calling the
 * handlers directly, and wait in loops with a frame limit, so that a stage never reached fails an
 * assertion instead of hanging the run.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <random>

#include "engine/AudioDevice.h"
#include "engine/Dialog.h"
#include "engine/Hooks.h"
#include "engine/Label.h"
#include "engine/SceneManager.h"
#include "game/Game.h"
#include "game/level/CruLevel.h"
#include "game/memories/DialogMemories.h"
#include "game/screens/CampaignScreens.h"
#include "game/screens/GameScene.h"
#include "game/screens/MenuDialog.h"
#include "game/screens/MenuSettings.h"
#include "game/screens/MenuWidgets.h"
#include "game/screens/SceneShop.h"

namespace crumb {
namespace {

namespace fs = std::filesystem;
using Stage = CampaignFlow::Stage;

/// A sound device that keeps the volumes it was given last.
class VolumeDevice : public NullAudioDevice {
public:
    void setEffectsVolume(double v) override { effects = v; }
    void setMusicVolume(double v) override { music = v; }
    // No volume is given to the device as -1 in these tests, so this value means that nothing has
    // been set yet.
    double effects = -1;
    double music = -1;
};

class CampaignScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number together with the process id keeps test processes that run side by
        // side out of each other's folders.
        folder = fs::temp_directory_path() /
                 ("menus-test-" + std::to_string(std::random_device{}()) + "-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    // The games are locals of the test bodies, so they are gone before their folder is removed.
    void TearDown() override { fs::remove_all(folder); }

    /// A game that keeps its players in the test's folder, started, with the sound device given to it.
    std::unique_ptr<Game> startGame(AudioDevice* audio = nullptr) {
        // The save folder and the devices are set before start(), because start() already hands
        // the saved settings to the devices. The audio pointer stays owned by the test and has to
        // outlive the game.
        auto game = std::make_unique<Game>(log, Game::Options{CRUMBELLA_DATA, "English", 1});
        game->keepProfilesIn(folder / "save");
        Devices devices;
        devices.audio = audio;
        game->engine().setDevices(devices);
        game->start();
        return game;
    }
    static void frames(Game& game, int n) {
        for (int i = 0; i < n; ++i)
            game.frame(16);
    }
    // Gives null both when there is no scene and when the scene has no dialog open.
    static Dialog* top(Game& game) {
        Scene* scene = game.engine().scenes().current();
        return scene ? scene->topDialog() : nullptr;
    }
    /// The scene shown, with every dialog on it closed (the main menu asks a new game for a name).
    static Scene& menuCleared(Game& game) {
        Scene& scene = *game.engine().scenes().current();
        // The loop relies on close() taking the dialog off the top at once, since no frame runs in
        // between.
        while (scene.topDialog())
            scene.topDialog()->close();
        frames(game, 2);
        return scene;
    }
    /// Runs until the game scene shows a level that has not finished.
    static GameScene* levelShown(Game& game) {
        // Allows 2000 frames, or 32 seconds of game time, and then gives null, which callers
        // assert on. The state is looked at before each frame, so a level already shown costs
        // none. Finished levels are passed over because, after a retry, the old scene can still be
        // the current one.
        for (int i = 0; i < 2000; ++i) {
            auto* scene = dynamic_cast<GameScene*>(game.engine().scenes().current());
            if (scene && !game.engine().scenes().inTransition() && scene->level() && !scene->level()->finished())
                return scene;
            game.frame(16);
        }
        return nullptr;
    }

    RecordingLog log;
    fs::path folder;
};

TEST_F(CampaignScreensTest, ADayEndedGoesToTheFlowItsResultShowsAndTryingAgainPlaysItInANewScene) {
    auto game = startGame();
    CampaignFlow& flow = *game->campaign();
    ASSERT_FALSE(flow.profiles().addPlayer("Nolla", 1));
    // Level 1 is the opening story and level 2 the first day, so level 3 is shift1_2.
    flow.player()->currentLevel = 3; // the farmyard's second day
    ASSERT_TRUE(playCampaign(game->engine()));
    ASSERT_EQ(game->engine().scenes().currentName(), "interstitial");
    game->screens()->playChosen();
    GameScene* first = levelShown(*game);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(flow.stage(), Stage::Level);
    EXPECT_EQ(flow.level().name, "shift1_2");

    // Closed as soon as it opens, with nothing earned: the day is lost and recorded, and its result offers it again.
    first->level()->tasks().skipStory();
    // The day can only be closed once it has started, so the story is skipped first and the doors
    // are waited for before the trigger is fired.
    for (int i = 0; i < 2000 && !first->level()->shiftStarted(); ++i)
        game->frame(16);
    first->level()->fireTrigger("finishShift", nullptr);
    // The result is not there at once after the trigger; up to 4000 frames, or 64 seconds, are
    // allowed for it.
    for (int i = 0; i < 4000 && flow.stage() == Stage::Level; ++i)
        game->frame(16);
    ASSERT_EQ(flow.stage(), Stage::DayResult);
    EXPECT_FALSE(flow.outcome().won);
    EXPECT_TRUE(flow.player()->days.contains("script/shifts/shift1_2.desc"));
    frames(*game, 100); // the closed restaurant stays a moment before the result
    Dialog* result = top(*game);
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->dialogName, "shift_result");
    EXPECT_FALSE(result->getChild("BUTTON_CONTINUE")->visible);
    EXPECT_TRUE(result->getChild("BUTTON_RETRY")->visible);
    // The command name is passed straight to the dialog, with no tap simulated.
    result->handleCommand("BUTTON_RETRY", *result);
    GameScene* again = levelShown(*game);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);
    EXPECT_EQ(flow.stage(), Stage::Level);
    EXPECT_EQ(flow.level().name, "shift1_2");
    // A lost day does not move the player on.
    EXPECT_EQ(flow.player()->currentLevel, 3);
}

TEST_F(CampaignScreensTest, TheInGameMenuLeavesTheDayWhichStartsOverAndTheClosingStoryEndsTheGame) {
    auto game = startGame();
    CampaignFlow& flow = *game->campaign();
    ASSERT_FALSE(flow.profiles().addPlayer("Nolla", 1));
    flow.player()->currentLevel = 2;
    ASSERT_TRUE(playCampaign(game->engine()));
    game->screens()->playChosen();
    ASSERT_NE(levelShown(*game), nullptr);
    // Leaving in the middle of the day records no progress, so currentLevel is still 2 below.
    leaveDayForMenu(game->engine());
    EXPECT_EQ(flow.stage(), Stage::Menu);
    EXPECT_EQ(game->engine().scenes().currentName(), "selection");
    EXPECT_EQ(flow.player()->currentLevel, 2);

    // The closing story, played to its end, ends the game: its thanks, then the credits over the calendar, with
    // every day reached open.
    flow.player()->currentLevel = flow.rules().levelCount();
    frames(*game, 60);
    ASSERT_TRUE(playCampaign(game->engine()));
    GameScene* outro = levelShown(*game);
    ASSERT_NE(outro, nullptr);
    EXPECT_EQ(flow.level().name, "outro");
    outro->level()->tasks().skipStory();
    for (int i = 0; i < 4000 && flow.stage() != Stage::Calendar; ++i)
        game->frame(16);
    // Finishing the last level puts currentLevel one or more past the level count, so code that
    // looks a level up by it has to allow for a number with no level behind it.
    EXPECT_GT(flow.player()->currentLevel, flow.rules().levelCount());
    EXPECT_EQ(flow.stage(), Stage::Calendar);
    EXPECT_EQ(game->engine().scenes().currentName(), "interstitial");
    // After these 120 frames, or 1920 ms, the change of scene must still be going on; the loop
    // below then gives it 16 seconds more to end.
    frames(*game, 120);
    EXPECT_TRUE(game->engine().scenes().inTransition()); // the thanks stay a while
    for (int i = 0; i < 1000 && game->engine().scenes().inTransition(); ++i)
        frames(*game, 1);
    frames(*game, 2);
    Dialog* credits = top(*game);
    ASSERT_TRUE(credits);
    EXPECT_EQ(credits->dialogName, "credits");
    credits->close();
    frames(*game, 2);
    EXPECT_EQ(top(*game), nullptr);
    // The player's level is past the end here, and the calendar falls back to the last day, the
    // tenth of the fifth restaurant.
    EXPECT_EQ(game->screens()->chosenLevel(), game->screens()->levelOf(5, 10));
    EXPECT_FALSE(game->screens()->takeCreditsDue()); // they roll once

    // Play from the main menu once the game is over opens the calendar on the last day there is, without credits.
    game->screens()->showMenu();
    frames(*game, 700);
    ASSERT_TRUE(playCampaign(game->engine()));
    EXPECT_EQ(flow.stage(), Stage::Calendar);
    EXPECT_EQ(game->engine().scenes().currentName(), "interstitial");
    EXPECT_EQ(game->screens()->chosenLevel(), game->screens()->levelOf(5, 10));
    EXPECT_TRUE(game->screens()->canPlayChosen());
    EXPECT_EQ(game->screens()->restaurantsReached(), 5);
    ASSERT_TRUE(game->screens()->choose(*game->screens()->levelOf(4, 4)));
    EXPECT_TRUE(game->screens()->canPlayChosen());
}

TEST_F(CampaignScreensTest, PlayWithoutAPlayerAsksForOne) {
    auto game = startGame();
    // With no player the call is refused, and the flow is left waiting for one to be chosen.
    EXPECT_FALSE(playCampaign(game->engine()));
    EXPECT_EQ(game->campaign()->stage(), Stage::ChoosePlayer);
}

TEST_F(CampaignScreensTest, ADamagedSaveIsToldInADialogBeforeTheNameIsAsked) {
    fs::create_directories(folder / "save");
    // The JSON breaks off inside the players array, so it cannot be parsed. It has to be on disk
    // before startGame(), which loads the profiles.
    std::ofstream(folder / "save" / "profile.json") << "{\"players\": [";
    auto game = startGame();
    game->engine().scenes().show("selection", "");
    frames(*game, 5);
    Dialog* notice = top(*game);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->dialogName, "notice");
    auto* text = dynamic_cast<Label*>(notice->getChild("TEXT"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textId(), "PROFILE_LOST");
    EXPECT_TRUE(game->profiles()->messages().empty()); // taken: told once
    // Closing the notice is what lets the name dialog come up; the two are not open together on
    // top.
    notice->handleCommand("BUTTON_OK", *notice);
    frames(*game, 5);
    ASSERT_NE(top(*game), nullptr);
    EXPECT_EQ(top(*game)->dialogName, "name_entry");
}

TEST_F(CampaignScreensTest, NamesTypedAreKeptSafelyOrRefusedWithTheProfilesMessage) {
    auto game = startGame();
    Profiles& profiles = *game->profiles();
    game->engine().scenes().show("selection", "");
    frames(*game, 5);
    struct Case {
        std::string typed;
        std::string kept;    // the name of the new player
        std::string refusal; // else the text of the notice
    };
    const std::string longName(300, 'x');
    // The order matters: the last name differs from the third only in the case of its first
    // letter, and is refused because the third was kept. Names are cut at 20 characters, so 300
    // become 20, and a name of spaces alone counts as empty.
    for (const Case& c : {Case{"../x", "../x", ""},
                          {"Bo \"the\" 'Cook'", "Bo \"the\" 'Cook'", ""},
                          {"Nolla \xF0\x9F\x8D\xB0", "Nolla \xF0\x9F\x8D\xB0", ""},
                          {longName, std::string(20, 'x'), ""},
                          {"   ", "", "CTEXT_ENTER_NAME"},
                          {"nolla \xF0\x9F\x8D\xB0", "", "CTEXT_PLAYER_EXISTS"}}) {
        // Also closes the notice that a refused name left open in the round before.
        auto* entry = openMenuDialog(menuCleared(*game), "name_entry");
        ASSERT_NE(entry, nullptr);
        auto* field = dynamic_cast<TextField*>(entry->getChild("NAME_FIELD"));
        ASSERT_NE(field, nullptr);
        field->setText(c.typed);
        // Counted before OK is pressed, so that a refusal can be seen to add nobody and a kept
        // name exactly one player.
        const std::size_t before = profiles.players().size();
        entry->handleCommand("BUTTON_OK", *entry);
        frames(*game, 2);
        Dialog* next = top(*game);
        ASSERT_NE(next, nullptr) << c.typed;
        if (!c.refusal.empty()) {
            EXPECT_EQ(next->dialogName, "notice") << c.typed;
            auto* text = dynamic_cast<Label*>(next->getChild("TEXT"));
            EXPECT_EQ(text ? text->textId() : "", c.refusal) << c.typed;
            EXPECT_EQ(profiles.players().size(), before);
            continue;
        }
        ASSERT_EQ(next->dialogName, "difficulty") << c.typed;
        // An accepted name leads to the question of difficulty, and the hard button is stored as
        // difficulty 2.
        next->handleCommand("BUTTON_HARD", *next);
        frames(*game, 2);
        ASSERT_EQ(profiles.players().size(), before + 1) << c.typed;
        EXPECT_EQ(profiles.current()->name, c.kept);
        EXPECT_EQ(profiles.current()->difficulty, 2);
    }
    // Every name came back from the saved file as it was kept, and nothing was written outside the folder.
    auto again = std::make_unique<Profiles>(folder / "save", "11.1");
    ASSERT_EQ(again->players().size(), 4u);
    EXPECT_EQ(again->players()[0].name, "../x");
    // Used as a path, the name "../x" would lead from the save folder up to this place.
    EXPECT_FALSE(fs::exists(folder / "x"));
}

TEST_F(CampaignScreensTest, SettingsAreKeptInTheProfileAndGivenToTheDevicesAtStartAndWhenChanged) {
    // Declared outside the block because both games use it, one after the other.
    VolumeDevice audio;
    {
        auto game = startGame(&audio);
        // A new game starts at the language's default volumes, and keeps nothing until something changes.
        EXPECT_DOUBLE_EQ(audio.effects, 0.5);
        EXPECT_DOUBLE_EQ(audio.music, 0.5);
        EXPECT_FALSE(fs::exists(folder / "save" / "profile.json"));
        game->engine().scenes().show("selection", "");
        frames(*game, 5);
        Dialog* settings = openMenuDialog(menuCleared(*game), "settings");
        ASSERT_NE(settings, nullptr);
        auto* music = dynamic_cast<Slider*>(settings->getChild("SLIDER_MUSIC"));
        auto* hints = dynamic_cast<CheckBox*>(settings->getChild("CHECK_HINTS"));
        // The handlers are called directly below, and calling an empty std::function would throw,
        // so they are checked first.
        ASSERT_TRUE(music && music->changed && hints && hints->changed);
        music->changed(0.25);
        hints->changed(false);
        EXPECT_DOUBLE_EQ(audio.music, 0.25);
        // Muting sends 0 to the device only. The stored 0.25 stays, and the second toggle takes
        // the volume back from there.
        toggleSound(game->engine()); // the sound key: silence, the settings untouched
        EXPECT_EQ(audio.music, 0);
        EXPECT_DOUBLE_EQ(game->profiles()->settings().musicVolume, 0.25);
        toggleSound(game->engine());
        EXPECT_DOUBLE_EQ(audio.music, 0.25);
    }
    // The first game has ended with its block. Wiping the recorded value proves that the 0.25
    // below was sent by the second start and is not left over from the first.
    audio.music = -1;
    auto game = startGame(&audio);
    EXPECT_DOUBLE_EQ(audio.music, 0.25);
    EXPECT_DOUBLE_EQ(audio.effects, 0.5);
    EXPECT_FALSE(game->profiles()->settings().showHints);
}

TEST_F(CampaignScreensTest, TheFullScreenKeyIsKeptInTheSettingsLikeTheSettingsBox) {
    std::vector<bool> asked; // what the window was told, in order
    // Like startGame, but with a window callback in place of the sound device. The callback holds
    // asked by reference, so asked is declared before any game is made.
    auto startWatched = [&] {
        auto game = std::make_unique<Game>(log, Game::Options{CRUMBELLA_DATA, "English", 1});
        game->keepProfilesIn(folder / "save");
        Devices devices;
        devices.setFullScreen = [&asked](bool on) { asked.push_back(on); };
        game->engine().setDevices(devices);
        game->start();
        return game;
    };
    {
        auto game = startWatched();
        ASSERT_FALSE(asked.empty());
        EXPECT_FALSE(asked.back());
        EXPECT_TRUE(toggleFullScreen(game->engine()));
        EXPECT_TRUE(asked.back());
        EXPECT_TRUE(game->profiles()->settings().fullScreen);
    }
    // Cleared between games, so that the next entries can only come from the next start.
    asked.clear();
    {
        auto game = startWatched(); // the next start opens full screen, and the key goes back to a window
        ASSERT_FALSE(asked.empty());
        EXPECT_TRUE(asked.back());
        game->engine().scenes().show("selection", "");
        frames(*game, 5);
        Dialog* settings = openMenuDialog(menuCleared(*game), "settings");
        ASSERT_NE(settings, nullptr);
        auto* box = dynamic_cast<CheckBox*>(settings->getChild("CHECK_FULLSCREEN"));
        ASSERT_TRUE(box && box->checked());
        EXPECT_TRUE(toggleFullScreen(game->engine()));
        EXPECT_FALSE(asked.back());
        // The dialog was opened before the key was used, so its box has to follow the setting
        // while it is open.
        EXPECT_FALSE(box->checked()) << "the open dialog shows what the key did";
    }
    asked.clear();
    // The game returned is dropped at the end of this statement, but what it told the window stays
    // in asked.
    startWatched();
    ASSERT_FALSE(asked.empty());
    EXPECT_FALSE(asked.back());
}

/// The game as it starts, with a player who plays, and its screens.
struct ScreensFixture : ::testing::Test {
    ScreensFixture() {
        game.start();
        flow = game.campaign();
        screens = game.screens();
        // ASSERT macros return from the function they stand in and cannot be used in a
        // constructor, hence EXPECT.
        EXPECT_FALSE(flow->profiles().addPlayer("Nolla", 1));
    }
    // Rounds up to whole frames: run(100) is 7 frames, or 112 ms.
    void run(Millis ms) {
        for (Millis t = 0; t < ms; t += 16)
            game.frame(16);
    }
    std::string shown() { return game.engine().scenes().currentName(); }
    // Throws std::bad_cast when another scene is shown, so check shown() first.
    GameScene& gameScene() { return dynamic_cast<GameScene&>(*game.engine().scenes().current()); }
    // A closed dialog can still be found among the children, so it is reported as null like one
    // that does not exist.
    Dialog* dialog(const char* name) {
        auto* d = dynamic_cast<Dialog*>(game.engine().scenes().current()->getChild(name));
        return d && d->isOpen() ? d : nullptr;
    }
    /// Ends the level being played (a day with the score), and waits for what comes after it.
    void endLevel(std::int64_t score = 0) {
        ASSERT_EQ(shown(), "game");
        CruLevel& level = *gameScene().level();
        level.tasks().skipStory();
        for (int i = 0; i < 2000 && level.isGamePlayLevel && !level.shiftStarted(); ++i)
            game.frame(16);
        // Set after the doors open and just before the day is closed, so that the result is worked
        // out from exactly this score.
        level.score = score;
        if (level.isGamePlayLevel)
            level.fireTrigger("finishShift", nullptr);
        for (int i = 0; i < 4000 && flow->stage() == Stage::Level; ++i)
            game.frame(16);
        run(2200); // the closed restaurant stays a moment
    }

    RecordingLog log;
    Game game{log, Game::Options{CRUMBELLA_DATA, "English", 1}};
    CampaignFlow* flow = nullptr;
    CampaignScreens* screens = nullptr;
};

TEST_F(ScreensFixture, TheOpeningLeadsToTheCalendarAndADayWonIsCelebratedBeforeTheNext) {
    ASSERT_TRUE(screens->play());
    run(600);
    ASSERT_EQ(shown(), "game"); // the opening story plays at once
    EXPECT_EQ(gameScene().level()->get("name").asString(), "intro");
    EXPECT_FALSE(dialog("shift_start")); // a story has no day to start
    endLevel();
    ASSERT_EQ(shown(), "interstitial");
    EXPECT_EQ(screens->chosenLevel(), 2);

    // The first day, with its guided tour, played before.
    flow->player()->currentLevel = flow->player()->furthestLevel = 3;
    ASSERT_TRUE(screens->choose(3));
    screens->playChosen();
    run(600);
    ASSERT_EQ(shown(), "game");
    // The day's banner comes as the doors open, after the story before them.
    CruLevel& day = *gameScene().level();
    day.tasks().skipStory();
    // The shift may have started while a story is still running, so both conditions are waited
    // for.
    for (int i = 0; i < 2000 && (!day.shiftStarted() || day.inStoryMode()); ++i)
        game.frame(16);
    run(100);
    EXPECT_TRUE(dialog("shift_start"));
    // 700 lies between the two marks: the day is won, but not at expert level. It earns 70
    // credits, and as the player had none, 70 is also the total.
    endLevel(700); // target 600, expert 800
    Dialog* result = dialog("shift_result");
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->getChild("BUTTON_CONTINUE")->visible);
    EXPECT_FALSE(result->getChild("BUTTON_RETRY")->visible);
    EXPECT_EQ(dynamic_cast<Label&>(*result->getChild("CREDITS_VALUE")).text(), "+70 credits, 70 to spend");
    screens->resultChosen(CampaignScreens::Choice::Next);
    EXPECT_EQ(flow->player()->currentLevel, 4);
    EXPECT_EQ(flow->player()->result("script/shifts/shift1_2.desc")->best, 700);
    run(600);
    // The first day won, with nobody lost, is celebrated before the calendar comes back with the next day picked.
    std::vector<int> celebrated;
    // fireworksOver() moves on to the next trophy or to the calendar, so the trophy is noted
    // before the call. The limit of 5 ends the loop if the shows never stop.
    for (int shows = 0; shown() == "firework" && shows < 5; ++shows) {
        celebrated.push_back(screens->fireworksTrophy());
        screens->fireworksOver();
        run(600);
    }
    // Trophy 1 counts days won and trophy 4 days with nobody lost. Trophy 2 counts expert days and
    // is missing because 700 is below 800.
    EXPECT_EQ(celebrated, (std::vector<int>{1, 4}));
    EXPECT_EQ(shown(), "interstitial");
    EXPECT_EQ(screens->chosenLevel(), 4);
}

TEST_F(ScreensFixture, TheCalendarPicksOnlyDaysReachedAndPlaysThemAgain) {
    flow->player()->currentLevel = flow->player()->furthestLevel = 4;
    ASSERT_TRUE(screens->play());
    run(600);
    ASSERT_EQ(shown(), "interstitial");
    // The opening story takes level 1, so the first day of the first restaurant is level 2.
    EXPECT_EQ(screens->levelOf(1, 1), 2);
    EXPECT_EQ(screens->levelOf(2, 0), std::nullopt); // a restaurant's opening is a story, not a day
    EXPECT_FALSE(screens->choose(1));                // the opening story
    EXPECT_FALSE(screens->choose(5));                // not reached
    EXPECT_EQ(screens->restaurantsReached(), 1);
    // Only restaurant 1 has been reached, so the request for the third is ignored and the view
    // stays where it was.
    screens->showRestaurant(3);
    EXPECT_EQ(screens->shownRestaurant(), 1);
    ASSERT_TRUE(screens->choose(3));
    screens->playChosen();
    // The flow is in the level at once; the 600 ms below are for the scene to catch up.
    EXPECT_EQ(flow->stage(), Stage::Level);
    EXPECT_EQ(flow->level().number, 3);
    run(600);
    endLevel(900);
    EXPECT_TRUE(flow->outcome().replay);
    screens->resultChosen(CampaignScreens::Choice::Next);
    EXPECT_EQ(flow->player()->currentLevel, 4); // a replay moves nobody on
}

TEST_F(ScreensFixture, TheShopBuysThroughTheProfileWithTheCreditsEarned) {
    flow->player()->currentLevel = 2;
    // With 250 credits, the item at 300 is refused and the one at 200 leaves 50, which is too
    // little for the item at 100. A refused purchase takes nothing.
    flow->player()->credits = 250;
    ASSERT_TRUE(screens->play());
    run(600);
    screens->showShop();
    run(600);
    auto& shop = dynamic_cast<SceneShop&>(*game.engine().scenes().current());
    EXPECT_FALSE(shop.buy(2)); // 300 credits
    EXPECT_TRUE(shop.buy(1));  // 200
    EXPECT_FALSE(shop.buy(1)); // owned
    EXPECT_FALSE(shop.buy(0)); // 100, with 50 left
    EXPECT_EQ(flow->player()->credits, 50);
    EXPECT_TRUE(flow->player()->isObjectBought("stove", 1));
    EXPECT_FALSE(shop.getChild("BUTTON_UPGRADE_1")->visible);
    // The day that follows has the upgrade.
    screens->backToCalendar();
    run(600);
    screens->playChosen();
    // The level's profile is set up when the day begins, so it is read after playChosen() and
    // already has the stove bought above.
    EXPECT_TRUE(flow->levelProfile().hasUpgrade("stove"));
}

TEST_F(ScreensFixture, TheCalendarsAlbumOpensOnThePageOfTheRestaurantLookedAt) {
    const auto campsite = screens->levelOf(3, 1);
    ASSERT_TRUE(campsite);
    // Reaching the first day of the third restaurant opens restaurants 1 to 3, the ones visited
    // below.
    flow->player()->currentLevel = flow->player()->furthestLevel = *campsite;
    ASSERT_TRUE(screens->play());
    run(600);
    ASSERT_EQ(shown(), "interstitial");
    Scene& calendar = *game.engine().scenes().current();
    Node* albumButton = calendar.getChild("BUTTON_ALBUM");
    ASSERT_TRUE(albumButton && albumButton->visible);
    // Going down from 3 means that an album which always opened on its first page would fail in
    // the first round.
    for (int restaurant : {3, 2, 1}) {
        screens->showRestaurant(restaurant);
        albumButton->call(hooks::onClick);
        run(100);
        auto* album = dynamic_cast<DialogMemories*>(dialog("memories"));
        ASSERT_TRUE(album) << restaurant;
        EXPECT_EQ(album->page(), restaurant);
        // Closed before the next click, so that each round sees the album open anew on its page.
        album->close();
        run(100);
    }
}

TEST_F(ScreensFixture, EveryTrophysFireworksFireFromTheCabinetAndLeadBackToIt) {
    const int count = flow->rules().trophies().count();
    ASSERT_EQ(count, 18);
    for (int trophy = 1; trophy <= count; ++trophy) {
        screens->showFireworks(trophy);
        run(600);
        ASSERT_EQ(shown(), "firework") << trophy;
        int rockets = 0;
        for (int i = 0; i < 1000 && shown() == "firework"; ++i) {
            // A rocket is counted again in every frame it is alive, so the sum is not the number
            // of rockets and only its being above zero means something.
            for (const auto& child : game.engine().scenes().current()->children())
                rockets += child->className() == "FireworkRocket" ? 1 : 0;
            game.frame(16);
        }
        EXPECT_GT(rockets, 0) << "trophy " << trophy << " fired nothing";
        // Also fails if the show is still running after the 1000 frames, or 16 seconds, allowed.
        EXPECT_EQ(shown(), "trophy") << trophy;
    }
}

TEST_F(ScreensFixture, TheLevelAndTheAlbumKeepThePlayersMemories) {
    flow->player()->currentLevel = 2;
    // Captured before any scene is open, so the album and the level have to take it from the
    // profile.
    flow->capturedMemory(3);
    ASSERT_TRUE(screens->play());
    run(600);
    EXPECT_TRUE(flow->memories()->hasMemory(3));
    screens->playChosen();
    run(600);
    CruLevel& level = *gameScene().level();
    EXPECT_EQ(level.memories().room(), 1);
    EXPECT_EQ(level.memories().getMemoryIdx(1, 1), 1);
    // The level has to write through to the player's profile, both for a memory caught and for one
    // missed.
    level.memories().capturedMemory(1);
    EXPECT_TRUE(flow->player()->hasMemory(1));
    level.memories().missedMemory(2);
    EXPECT_TRUE(flow->player()->hasMissedMemory(2));
}

TEST_F(ScreensFixture, EveryTrophyOfTheGameCanBeWon) {
    const Trophies& trophies = flow->rules().trophies();
    ASSERT_EQ(trophies.count(), 18);
    int days = 0;
    // Stories are levels too but give no day result, so only the others count: 5 restaurants of 10
    // days make 50.
    for (int n = 1; n <= flow->rules().levelCount(); ++n)
        days += flow->rules().level(n)->story ? 0 : 1;
    // The campaign holds days and finds enough for the trophies that count them.
    EXPECT_EQ(days, 50);
    // These trophies count days, and one that needed more than 50 could never be won.
    for (int n : {1, 2, 3, 4, 16, 17, 18})
        EXPECT_LE(trophies.needed(n), days) << n;
    EXPECT_LE(trophies.needed(12), PlayerProfile::kCollectibles);

    // Each counted trophy is won at its goal and not one short of it.
    using Bring = std::function<void(PlayerProfile&, std::int64_t)>;
    // Marks the days day0 up to k - 1 with the given flag. The names repeat from call to call, so
    // bringing k - 1 and then k adds just one day.
    auto daysWith = [](bool DayResult::*mark) {
        return [mark](PlayerProfile& p, std::int64_t k) {
            for (std::int64_t d = 0; d < k; ++d)
                p.days["day" + std::to_string(d)].*mark = true;
        };
    };
    // Sets the statistic instead of adding to it, so the second call replaces the first.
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
        // A fresh profile for each trophy, because several count the same mark and would otherwise
        // start with days left by another.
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
    // With the 16 in the map these two make up all 18. reach() gives true only the first time, so
    // a trophy cannot be won twice by the same player.
    for (int n : {7, 11}) {
        EXPECT_FALSE(bring.contains(n));
        EXPECT_TRUE(trophies.reach(n, p, {}));
        EXPECT_FALSE(trophies.reach(n, p, {}));
    }
}

TEST_F(ScreensFixture, ARunOfThreeGroupCheckoutsCountsWithinOneDay) {
    flow->player()->currentLevel = 2;
    ASSERT_TRUE(screens->play());
    ASSERT_TRUE(flow->playNext());
    const TrophyServices play = flow->levelProfile().trophies;
    // A false breaks the run. There are six true values here but never more than three in a row,
    // so nothing is won yet; the next one makes the second run four long.
    for (bool three : {true, true, true, false, true, true, true})
        play.setComboTrophy(three);
    EXPECT_TRUE(flow->takeNewTrophies().empty());
    play.setComboTrophy(true); // four in a row
    EXPECT_EQ(flow->takeNewTrophies(), std::vector<int>{10});
}

} // namespace
} // namespace crumb
