#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <random>

#include "engine/AudioDevice.h"
#include "engine/Label.h"
#include "game/Game.h"
#include "game/level/CruLevel.h"
#include "game/screens/CampaignScreens.h"
#include "game/screens/GameScene.h"
#include "game/screens/MenuDialog.h"
#include "game/screens/MenuSettings.h"
#include "game/screens/MenuWidgets.h"

namespace crumb {
namespace {

namespace fs = std::filesystem;
using Stage = CampaignFlow::Stage;

/// A sound device that keeps the volumes it was given last.
class VolumeDevice : public NullAudioDevice {
public:
    void setEffectsVolume(double v) override { effects = v; }
    void setMusicVolume(double v) override { music = v; }
    double effects = -1;
    double music = -1;
};

class CampaignScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("menus-test-" + std::to_string(std::random_device{}()) + "-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    /// A game that keeps its players in the test's folder, started, with the sound device given to it.
    std::unique_ptr<Game> startGame(AudioDevice* audio = nullptr) {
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
    static Dialog* top(Game& game) {
        Scene* scene = game.engine().scenes().current();
        return scene ? scene->topDialog() : nullptr;
    }
    /// The scene shown, with every dialog on it closed (the main menu asks a new game for a name).
    static Scene& menuCleared(Game& game) {
        Scene& scene = *game.engine().scenes().current();
        while (scene.topDialog())
            scene.topDialog()->close();
        frames(game, 2);
        return scene;
    }
    /// Runs until the game scene shows a level that has not finished.
    static GameScene* levelShown(Game& game) {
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

TEST_F(CampaignScreensTest, ADayEndedGoesToTheFlowAndTheNextLevelFollowsInANewScene) {
    auto game = startGame();
    CampaignFlow& flow = *game->campaign();
    ASSERT_FALSE(flow.profiles().addPlayer("Nolla", 1));
    flow.player()->currentLevel = 3; // the farmyard's second day
    ASSERT_TRUE(playCampaign(game->engine()));
    GameScene* first = levelShown(*game);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(flow.stage(), Stage::Level);
    EXPECT_EQ(flow.level().name, "shift1_2");

    // Closed as soon as it opens, with nothing earned: the day is lost, recorded, and offered again.
    first->level()->tasks().skipStory();
    for (int i = 0; i < 2000 && !first->level()->shiftStarted(); ++i)
        game->frame(16);
    first->level()->fireTrigger("finishShift", nullptr);
    for (int i = 0; i < 4000 && flow.stage() == Stage::Level; ++i)
        game->frame(16);
    ASSERT_EQ(flow.stage(), Stage::DayResult);
    EXPECT_FALSE(flow.outcome().won);
    EXPECT_TRUE(flow.player()->days.contains("script/shifts/shift1_2.desc"));
    GameScene* again = levelShown(*game);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);
    EXPECT_EQ(flow.stage(), Stage::Level);
    EXPECT_EQ(flow.level().name, "shift1_2");
    EXPECT_EQ(flow.player()->currentLevel, 3);
}

TEST_F(CampaignScreensTest, TheInGameMenuLeavesTheDayWhichStartsOverAndLevelsTheGameLacksArePassedOver) {
    auto game = startGame();
    CampaignFlow& flow = *game->campaign();
    ASSERT_FALSE(flow.profiles().addPlayer("Nolla", 1));
    flow.player()->currentLevel = 2;
    ASSERT_TRUE(playCampaign(game->engine()));
    ASSERT_NE(levelShown(*game), nullptr);
    leaveDayForMenu(game->engine());
    EXPECT_EQ(flow.stage(), Stage::Menu);
    EXPECT_EQ(game->engine().scenes().currentName(), "selection");
    EXPECT_EQ(flow.player()->currentLevel, 2);

    // The closing level is not built yet: it is passed over, to the end of the game.
    flow.player()->currentLevel = flow.rules().levelCount();
    frames(*game, 60);
    ASSERT_TRUE(playCampaign(game->engine()));
    EXPECT_EQ(flow.stage(), Stage::GameOver);
    EXPECT_GT(flow.player()->currentLevel, flow.rules().levelCount());
    EXPECT_TRUE(log.contains("campaign: passed over outro"));
    EXPECT_EQ(game->engine().scenes().currentName(), "selection");
}

TEST_F(CampaignScreensTest, PlayWithoutAPlayerAsksForOne) {
    auto game = startGame();
    EXPECT_FALSE(playCampaign(game->engine()));
    EXPECT_EQ(game->campaign()->stage(), Stage::ChoosePlayer);
}

TEST_F(CampaignScreensTest, ADamagedSaveIsToldInADialogBeforeTheNameIsAsked) {
    fs::create_directories(folder / "save");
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
    for (const Case& c : {Case{"../x", "../x", ""},
                          {"Bo \"the\" 'Cook'", "Bo \"the\" 'Cook'", ""},
                          {"Nolla \xF0\x9F\x8D\xB0", "Nolla \xF0\x9F\x8D\xB0", ""},
                          {longName, std::string(20, 'x'), ""},
                          {"   ", "", "CTEXT_ENTER_NAME"},
                          {"nolla \xF0\x9F\x8D\xB0", "", "CTEXT_PLAYER_EXISTS"}}) {
        auto* entry = openMenuDialog(menuCleared(*game), "name_entry");
        ASSERT_NE(entry, nullptr);
        auto* field = dynamic_cast<TextField*>(entry->getChild("NAME_FIELD"));
        ASSERT_NE(field, nullptr);
        field->setText(c.typed);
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
    EXPECT_FALSE(fs::exists(folder / "x"));
}

TEST_F(CampaignScreensTest, SettingsAreKeptInTheProfileAndGivenToTheDevicesAtStartAndWhenChanged) {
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
        ASSERT_TRUE(music && music->changed && hints && hints->changed);
        music->changed(0.25);
        hints->changed(false);
        EXPECT_DOUBLE_EQ(audio.music, 0.25);
        toggleSound(game->engine()); // the sound key: silence, the settings untouched
        EXPECT_EQ(audio.music, 0);
        EXPECT_DOUBLE_EQ(game->profiles()->settings().musicVolume, 0.25);
        toggleSound(game->engine());
        EXPECT_DOUBLE_EQ(audio.music, 0.25);
    }
    audio.music = -1;
    auto game = startGame(&audio);
    EXPECT_DOUBLE_EQ(audio.music, 0.25);
    EXPECT_DOUBLE_EQ(audio.effects, 0.5);
    EXPECT_FALSE(game->profiles()->settings().showHints);
}

} // namespace
} // namespace crumb
