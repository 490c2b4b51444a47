/*
 * Holds the game's English text files, its constants and its splash settings to their agreed
 * content. `GameFiles` runs chosen description files in a fresh environment, and the tests then
 * look at the result from three sides: the raw table with its keys in order, the wording that
 * `Texts` hands out, and the lines of the files themselves. The order in which files run matters,
 * because a later file replaces texts of an earlier one. The expected lists are exact, so a text
 * that is added, moved or reworded in the data needs the same change here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Placeholders.h"
#include "engine/TextDisplay.h"
#include "engine/Texts.h"
#include "framework/Environment.h"

namespace crumb {
namespace {

// The game's own data folder, beside the tests' one.
std::filesystem::path gameData() {
    // Goes two levels up from the test data: /src/tests/data leads to /src and from there to
    // /src/data. The defined path must not end in a slash, which would use up one of the two
    // steps.
    return std::filesystem::path(CRUMBELLA_TEST_DATA).parent_path().parent_path() / "data";
}

const char* const kStartupTexts[] = {"engine/commontext", "script/Text", "script/TextIpad"};

// Loads description files of the game, as start-up does, into a fresh environment.
class GameFiles {
public:
    // Runs the files in the order given, in one environment, so a key set twice keeps the value of
    // the later file. An empty list leaves the environment as it was made, for tests that call
    // `dofile` themselves.
    explicit GameFiles(std::initializer_list<const char*> paths) {
        for (const char* path : paths)
            env.dofile(path, true);
    }
    // Uses EXPECT and not ASSERT, because ASSERT can only return from a function without a result.
    // The empty record stands in when `texts` is missing, so a loop over the table finds nothing
    // and the test goes on to its own checks.
    const Record& table() const {
        const Record* t = env.global("texts").record();
        EXPECT_NE(t, nullptr);
        static const Record none;
        return t ? *t : none;
    }
    // Copies the names out in the order the record holds them. The copies stay good after the
    // environment is gone, which is why tests may call this on a temporary GameFiles.
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const auto& [key, value] : table())
            out.push_back(key.string());
        return out;
    }

    // Log, environment and texts are made in this order, and each is handed to the next.
    RecordingLog log;
    Environment env{log, {gameData(), "English", true}};
    Texts texts{env};
};

// A file that cannot be opened gives an empty text, and the count of its assignments is then 0 and
// fails against the expected size.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Counts lines that begin with "texts." and hold " = ". An indented line, or one that carries on a
// long text, does not count, so the data must keep each assignment at the start of a line of its
// own.
std::size_t assignments(const std::string& text) {
    std::size_t count = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("texts.") && line.find(" = ") != std::string::npos)
            ++count;
    return count;
}

// The 97 keys of the common file in the order in which it sets them. The comparison is of whole
// lists, so a key in the wrong place fails as much as a missing one.
const std::vector<std::string> kCommonKeys = {
    "CTEXT_ERROR",
    "CTEXT_ERROR_HELP",
    "CTEXT_ERROR_NO_DRIVER",
    "CTEXT_ERROR_WRONG_DIRECTX",
    "CTEXT_ERROR_NO_HARDWARESUPPORT",
    "CTEXT_ERROR_OUT_OF_MEMORY",
    "CTEXT_ERROR_WRONG_DRIVER",
    "GAME_KEY_PAUSE",
    "GAME_KEY_MENU",
    "GAME_KEY_SOUND",
    "CTEXT_NOT_AVAILABLE_HEADER",
    "CTEXT_NOT_AVAILABLE",
    "CTEXT_MENU_STOP_HEADER",
    "CTEXT_MENU_STOP",
    "CTEXT_QUIT_HEADER",
    "CTEXT_QUESTION_QUIT",
    "CTEXT_SAVEGAME_HEADER",
    "CTEXT_START_SAVEGAME",
    "CTEXT_START_RECENT_SAVEGAME",
    "CTEXT_DIALOG_RESTART_HEADER",
    "CTEXT_DIALOG_RESTART",
    "CTEXT_DIGIT_GROUPING_SYMBOL",
    "CTEXT_FRACTION_SYMBOL",
    "CTOOLTIP_SAVEGAME_YES",
    "CTOOLTIP_SAVEGAME_NO",
    "CTEXT_TIME",
    "CTEXT_NAME",
    "CTEXT_LEVEL",
    "CTEXT_SCORE",
    "CTEXT_DIFFICULTY_EASY",
    "CTEXT_DIFFICULTY_NORMAL",
    "CTEXT_DIFFICULTY_HARD",
    "CTEXT_DIFFICULTY_EXPERT",
    "CTEXT_PLAYER_SELECT",
    "CTEXT_ENTER_NAME",
    "CTEXT_REMOVE_PLAYER_HEADER",
    "CTEXT_REMOVE_PLAYER",
    "CTEXT_PLAYER_EXISTS_HEADER",
    "CTEXT_PLAYER_EXISTS",
    "CTEXT_CHOOSE_DIFFICULTY",
    "CTOOLTIP_NAMESELECT_ADD",
    "CTOOLTIP_NAMESELECT_DELETE",
    "CTOOLTIP_NAMESELECT_OK",
    "CTOOLTIP_NAMESELECT_NAME",
    "CTOOLTIP_NAMESELECT_PLAYER",
    "CTEXT_SETTINGS_HEADER",
    "CTEXT_SETTINGS_SOUND",
    "CTEXT_SETTINGS_MUSIC",
    "CTEXT_SETTINGS_FULLSCREEN",
    "CTEXT_SETTINGS_SHOWHINTS",
    "CTEXT_SETTINGS_HIGHQUALITY",
    "CTOOLTIP_SETTINGS_FX",
    "CTOOLTIP_SETTINGS_MUSIC",
    "CTOOLTIP_SETTINGS_FULLSCREEN",
    "CTOOLTIP_SETTINGS_HINTS",
    "CTOOLTIP_SETTINGS_HIGHQUALITY",
    "CTOOLTIP_SETTINGS_INFO",
    "CTEXT_HIGHSCORE_HEADER",
    "CTEXT_HIGHSCORE_NAME",
    "CTEXT_HIGHSCORE_SCORE",
    "CTEXT_HIGHSCORE_EXTRA",
    "CTEXT_HIGHSCORE_CLEAR_HEADER",
    "CTEXT_HIGHSCORE_CLEAR",
    "CTEXT_HIGHSCORES_LOCAL",
    "CTEXT_HIGHSCORES_GLOBAL",
    "CTEXT_HIGHSCORES_UPDATING",
    "CTEXT_HIGHSCORES_ERROR",
    "CTEXT_HIGHSCORE_PLACE_ONLINE",
    "CTEXT_HIGHSCORE_BEST_SCORE",
    "CTOOLTIP_HIGHSCORE_CLEAR",
    "CTEXT_DONT_SHOW",
    "CTEXT_PAGE_FORMAT",
    "CTOOLTIP_HELP_PREV",
    "CTOOLTIP_HELP_NEXT",
    "CTOOLTIP_SHOW_HINT",
    "CTEXT_LOADING",
    "CTEXT_WELCOME",
    "CTOOLTIP_SELECTION_CHANGE_NAME",
    "CTOOLTIP_SELECTION_PLAY",
    "CTOOLTIP_SELECTION_HELP",
    "CTOOLTIP_SELECTION_SETTINGS",
    "CTOOLTIP_SELECTION_HIGHSCORES",
    "CTOOLTIP_SELECTION_QUIT_WIN",
    "CTOOLTIP_SELECTION_QUIT_MAC",
    "CTEXT_CLICK_START",
    "CTEXT_CLICK_TO_CONTINUE",
    "CTEXT_CLICK_HERE_TO_CONTINUE",
    "CTEXT_MAKE_CHOICE",
    "CTEXT_PAUSED",
    "CTOOLTIP_MENU_HELP",
    "CTOOLTIP_MENU_SETTINGS",
    "CTOOLTIP_MENU_STOP",
    "CTOOLTIP_MENU_SELECTION",
    "CTOOLTIP_MENU_CONTINUE",
    "CTOOLTIP_INGAME_MENU",
    "CTOOLTIP_INGAME_PAUSE",
    "CTEXT_HIGHSCORE_NAMES",
};

// Just the first 30 keys of script/Text. The rest are bound by the last key and by a count of
// lines.
const std::vector<std::string> kTextFirstKeys = {
    "GAME_TITLE",
    "DIFFICULTY",
    "EASY",
    "MEDIUM",
    "HARD",
    "AUDIO",
    "FULLSCREEN",
    "SHOW_HINTS",
    "TURN_ON_AUDIO",
    "PLAYER_SELECT",
    "TEXT_GOTO_MEMORY_HEADER",
    "TEXT_GOTO_MEMORY",
    "TEXT_PREMIUM_SCREEN_HEADER",
    "TEXT_PREMIUM_SCREEN",
    "TEXT_PREMIUM_SCREEN_1",
    "TEXT_PREMIUM_SCREEN_2",
    "TEXT_PREMIUM_SCREEN_3",
    "TEXT_PREMIUM_BLOG_HEADER",
    "TEXT_PREMIUM_BLOG",
    "TEXT_GUIDE_HEADER",
    "TEXT_GUIDE",
    "TEXT_GOTO_CALENDAR_HEADER",
    "TEXT_GOTO_CALENDAR",
    "TEXT_GOTO_MAINMENU_HEADER",
    "TEXT_GOTO_MAINMENU",
    "TEXT_SCORE",
    "TEXT_EVENT",
    "GAME_SHIFT_FORMAT",
    "TEXT_MONEY_MULTIPLE_CUSTOMER_PAY",
    "TEXT_MONEY_FULL_ORDER_AT_ONCE",
};

// The 18 keys of the touch file. Six of them also stand in the common list above and are replaced
// when this file runs later.
const std::vector<std::string> kTouchKeys = {
    "HINT_WrongTrayItem",
    "HINT_TapReady",
    "HINT_Pancake",
    "HINT_PancakeAgain",
    "HINT_PancakeReady",
    "HINT_FirstMemory",
    "HINT_SearchSpotCursor",
    "HINT_SpecialTreatPlate",
    "HINT_DoLittleDance",
    "HINT_Firework",
    "CTOOLTIP_NAMESELECT_PLAYER",
    "CTOOLTIP_SHOW_HINT",
    "CTOOLTIP_SELECTION_CHANGE_NAME",
    "CTEXT_CLICK_START",
    "CTEXT_CLICK_TO_CONTINUE",
    "CTEXT_CLICK_HERE_TO_CONTINUE",
    "HINT_KeepClicking",
    "HINT_FindRowickPup",
};

TEST(EnglishTextsTest, StartUpRunsTheThreeTablesBeforeTheGame) {
    GameFiles files({});
    // The application script gives back its list of components instead of setting globals, and the
    // test reads the start-up order from that list.
    const Value list = files.env.dofile("script/Application", true);
    const Record* components = list.record();
    ASSERT_NE(components, nullptr);
    std::vector<std::string> run;
    // Collects the file names from the components called "ScriptRunner". Records count their
    // entries from 1, hence the loops from 1 up to and including the length.
    for (std::size_t i = 1; i <= components->length(); ++i)
        if (const Record* c = components->at(i).record(); c && c->get(Key("name")).asString() == "ScriptRunner")
            for (std::size_t k = 1; k <= c->get(Key("files")).record()->length(); ++k)
                run.push_back(c->get(Key("files")).record()->at(k).record()->get(Key("file")).asString());
    // The common texts come first and the touch wording after both desktop files, as its
    // replacements depend on that order. The game's main script is last and can count on all
    // three.
    EXPECT_EQ(run, (std::vector<std::string>{"engine/commontext", "script/Text", "script/TextIpad", "script/Main"}));
    // A name without language or ending is found in the folder of the language the environment was
    // made with.
    EXPECT_EQ(files.env.resolve("engine/commontext"), gameData() / "English.lproj/engine/commontext.desc");
}

TEST(EnglishTextsTest, EachFileSetsItsKeysOnceInTheirOrder) {
    EXPECT_EQ(GameFiles({"engine/commontext"}).keys(), kCommonKeys);
    EXPECT_EQ(GameFiles({"script/TextIpad"}).keys(), kTouchKeys);

    const auto text = GameFiles({"script/Text"}).keys();
    // Stops the test here if the file gave too few keys, as taking the first 30 and the last would
    // then reach outside the list.
    ASSERT_GT(text.size(), kTextFirstKeys.size());
    EXPECT_EQ(std::vector<std::string>(text.begin(), text.begin() + 30), kTextFirstKeys);
    EXPECT_EQ(text.back(), "END_GAME_THANKS");

    // A record keeps one entry for a key that a file sets twice: count the file's own lines.
    const std::map<std::string, std::size_t> sizes{{"engine/commontext", kCommonKeys.size()},
                                                   {"script/Text", text.size()},
                                                   {"script/TextIpad", kTouchKeys.size()}};
    // For script/Text the expected size is the number of keys the record ended up with. A key set
    // twice would make one line more than there are keys, and this is where it shows.
    for (const auto& [path, size] : sizes)
        EXPECT_EQ(assignments(fileText(gameData() / "English.lproj" / (path + ".desc"))), size) << path;
}

TEST(EnglishTextsTest, TheTouchWordingReplacesSixDesktopTexts) {
    GameFiles all({"engine/commontext", "script/Text", "script/TextIpad"});
    const std::size_t text = GameFiles({"script/Text"}).keys().size();
    // The touch file has 18 keys and six replace common ones, so 12 are new: 97 + text + 12. The
    // sum also proves that script/Text shares no key with the other two files.
    EXPECT_EQ(all.keys().size(), 97 + text + 12);
    // Holds the common file alone, so it still gives the desktop wording that is replaced in
    // `all`.
    GameFiles desktop({"engine/commontext"});
    const struct {
        const char* key;
        const char* desktop;
        const char* touch;
    } replaced[] = {
        {"CTOOLTIP_NAMESELECT_PLAYER", "Click on a name to\nselect a player", "Tap a name to\nselect a player"},
        {"CTOOLTIP_SHOW_HINT", "Click here to toggle this hint\non or off", "Tap here to toggle this hint\non or off"},
        {"CTOOLTIP_SELECTION_CHANGE_NAME", "Click here to select another name", "Tap here to select another name"},
        {"CTEXT_CLICK_START", "Click \u201CStart\u201D to begin", "Tap \u201CStart\u201D to begin"},
        {"CTEXT_CLICK_TO_CONTINUE", "Click to continue", "Tap to continue"},
        {"CTEXT_CLICK_HERE_TO_CONTINUE", "Click here to continue", "Tap here to continue"},
    };
    for (const auto& r : replaced) {
        EXPECT_EQ(desktop.texts.getString(r.key), r.desktop) << r.key;
        // The expected strings are UTF-8, while the touch file is in another encoding. The curly
        // quotation marks of the fourth entry therefore also show that getString converts what it
        // reads.
        EXPECT_EQ(all.texts.getString(r.key), r.touch) << r.key;
    }
}

// Compares wording letter for letter, line breaks included. Texts that are free in their wording
// are left out of the map and are checked for their form after it.
TEST(EnglishTextsTest, FixedValuesAreAsWritten) {
    GameFiles all({"engine/commontext", "script/Text", "script/TextIpad"});
    const std::map<std::string, std::string> fixed = {
        {"CTEXT_ERROR", "Error"},
        {"CTEXT_ERROR_NO_DRIVER", "No video driver installed."},
        {"CTEXT_ERROR_WRONG_DIRECTX", "Wrong version of DirectX. (DirectX 9 needed.)"},
        {"GAME_KEY_PAUSE", "p"},
        {"GAME_KEY_MENU", "m"},
        {"GAME_KEY_SOUND", "s"},
        {"CTEXT_NOT_AVAILABLE_HEADER", "Not available"},
        {"CTEXT_MENU_STOP_HEADER", "Exit"},
        {"CTEXT_MENU_STOP", "Are you sure you want to exit?\n(The next time you can continue where you left off.)"},
        {"CTEXT_QUIT_HEADER", "Quit"},
        {"CTEXT_QUESTION_QUIT", "Are you sure you want to quit?"},
        {"CTEXT_SAVEGAME_HEADER", "Continue the game"},
        {"CTEXT_DIALOG_RESTART_HEADER", "Restart"},
        {"CTEXT_DIALOG_RESTART", "Do you want to try this level again?"},
        {"CTEXT_DIGIT_GROUPING_SYMBOL", ","},
        {"CTEXT_FRACTION_SYMBOL", "."},
        {"CTOOLTIP_SAVEGAME_YES", "Start a previously saved game"},
        {"CTOOLTIP_SAVEGAME_NO", "Don't start a previously saved game"},
        {"CTEXT_TIME", "time"},
        {"CTEXT_NAME", "name"},
        {"CTEXT_LEVEL", "level"},
        {"CTEXT_SCORE", "score"},
        {"CTEXT_DIFFICULTY_EASY", "easy"},
        {"CTEXT_DIFFICULTY_NORMAL", "normal"},
        {"CTEXT_DIFFICULTY_HARD", "hard"},
        {"CTEXT_DIFFICULTY_EXPERT", "expert"},
        {"CTEXT_PLAYER_SELECT", "Select your name"},
        {"CTEXT_ENTER_NAME", "What's your name?"},
        {"CTEXT_REMOVE_PLAYER_HEADER", "Remove player"},
        {"CTEXT_REMOVE_PLAYER", "Are you sure you want to remove the selected player?"},
        {"CTEXT_PLAYER_EXISTS_HEADER", "Player Exists"},
        {"CTEXT_PLAYER_EXISTS", "That name has already been used. Please enter another."},
        {"CTEXT_CHOOSE_DIFFICULTY", "On what difficulty do you want to play?"},
        {"CTOOLTIP_NAMESELECT_ADD", "Add a new name"},
        {"CTOOLTIP_NAMESELECT_DELETE", "Delete the selected name"},
        {"CTOOLTIP_NAMESELECT_OK", "Play as the selected player"},
        {"CTOOLTIP_NAMESELECT_NAME", "Select your name here"},
        {"CTEXT_SETTINGS_HEADER", "Settings"},
        {"CTEXT_SETTINGS_SOUND", "Sound"},
        {"CTEXT_SETTINGS_MUSIC", "Music"},
        {"CTEXT_SETTINGS_FULLSCREEN", "Fullscreen"},
        {"CTEXT_SETTINGS_SHOWHINTS", "Show hints"},
        {"CTEXT_SETTINGS_HIGHQUALITY", "More details"},
        {"CTOOLTIP_SETTINGS_FX", "Drag to adjust the volume\nof the sound effects."},
        {"CTOOLTIP_SETTINGS_MUSIC", "Drag to adjust the volume\nof the music."},
        {"CTEXT_HIGHSCORE_HEADER", "Highscores"},
        {"CTEXT_HIGHSCORE_NAME", "Name:"},
        {"CTEXT_HIGHSCORE_SCORE", "Score:"},
        {"CTEXT_HIGHSCORE_EXTRA", "Extra:"},
        {"CTEXT_HIGHSCORE_CLEAR_HEADER", "Clear highscores"},
        {"CTEXT_HIGHSCORE_CLEAR", "Do you want to clear all highscores?"},
        {"CTEXT_HIGHSCORES_ERROR", "Unable to update global highscores."},
        {"CTEXT_HIGHSCORE_PLACE_ONLINE", "Your place on the global boards is:"},
        {"CTEXT_HIGHSCORE_BEST_SCORE", "Your best score is:"},
        {"CTEXT_DONT_SHOW", "Don't show this text"},
        {"CTEXT_PAGE_FORMAT", "%d/%d"},
        {"CTOOLTIP_HELP_PREV", "Previous page"},
        {"CTOOLTIP_HELP_NEXT", "Next page"},
        {"CTEXT_LOADING", "Loading data"},
        {"CTEXT_WELCOME", "Welcome"},
        {"CTOOLTIP_SELECTION_PLAY", "Go to the game selection screen"},
        {"CTOOLTIP_SELECTION_HELP", "View the game instructions"},
        {"CTOOLTIP_SELECTION_SETTINGS", "Adjust the volume and the screen settings"},
        {"CTOOLTIP_SELECTION_HIGHSCORES", "View your trophies"},
        {"CTOOLTIP_SELECTION_QUIT_WIN", "Quit the game and return to Windows"},
        {"CTOOLTIP_SELECTION_QUIT_MAC", "Quit the game and return to the Finder"},
        {"CTEXT_MAKE_CHOICE", "Make a choice"},
        {"CTEXT_PAUSED", "The game is paused"},
        {"CTOOLTIP_MENU_HELP", "View the game instructions"},
        {"CTOOLTIP_MENU_SETTINGS", "Adjust the volume and the screen settings"},
        {"CTOOLTIP_MENU_STOP", "Exit this level"},
        {"CTOOLTIP_MENU_SELECTION", "Go back to the selection screen"},
        {"CTOOLTIP_MENU_CONTINUE", "Continue with the game"},
        {"CTOOLTIP_INGAME_MENU", "Show the game menu"},
        {"CTOOLTIP_INGAME_PAUSE", "Pause the game"},
        {"GAME_TITLE", "Crumbella - Nolla's Springtide Memories"},
        {"DIFFICULTY", "Difficulty"},
        {"EASY", "Beginner"},
        {"MEDIUM", "Normal"},
        {"HARD", "Advanced"},
        {"AUDIO", "Audio"},
        {"FULLSCREEN", "Play the game full screen"},
        {"SHOW_HINTS", "Show game hints"},
        {"TURN_ON_AUDIO", "It's more fun\nwith the sound on!"},
        {"PLAYER_SELECT", "Choose your name here"},
        {"TEXT_GOTO_MEMORY_HEADER", "Replay memory?"},
        {"TEXT_GOTO_MEMORY", "Do you want to replay this memory?"},
        {"TEXT_PREMIUM_SCREEN_HEADER", "Screensaver"},
        {"TEXT_PREMIUM_BLOG_HEADER", "Quillmere Studio Blog"},
        {"TEXT_PREMIUM_BLOG", "Are you sure you want to open the Quillmere Studio Blog?\n\n(Your game will still be "
                              "running when you come back.)"},
        {"TEXT_GUIDE_HEADER", "Strategy Guide"},
        {"TEXT_GUIDE",
         "You are about to open the strategy guide.\n\n(Your game will still be running when you come back.)"},
        {"TEXT_GOTO_CALENDAR_HEADER", "Calendar"},
        {"TEXT_GOTO_CALENDAR", "Are you sure you want to go to the calendar?"},
        {"TEXT_GOTO_MAINMENU_HEADER", "Main menu"},
        {"TEXT_GOTO_MAINMENU", "Are you sure you want to go to the main menu?"},
        {"TEXT_SCORE", "Score"},
        {"TEXT_EVENT", "Event"},
        {"GAME_SHIFT_FORMAT", "Day %d"},
        {"TEXT_MONEY_MULTIPLE_CUSTOMER_PAY", "%d customers +%d"},
        {"END_GAME_THANKS",
         "We'd like to thank all of you loyal fans and everyone whose memories inspired this game. You are the "
         "foundation we build upon and what makes Crumbella so close to our hearts - the Crumbella team"},
        {"HINT_WrongTrayItem", "Tap an item you don't need to remove it from your tray."},
        {"HINT_TapReady", "Tap when the indicator is in the green."},
        {"HINT_Pancake", "Tap the pancake stack to place a pancake on the plate."},
        {"HINT_PancakeAgain", "Keep doing this until you have the correct amount of pancakes needed."},
        {"HINT_PancakeReady", "Tap the plate to put them on your tray."},
        {"HINT_FirstMemory", "Tap the camera to capture this memory. Hurry, before the moment passes!"},
        {"HINT_SearchSpotCursor", "Your cursor will change when on a designated search spot. Tap the spot when that "
                                  "happens to search it."},
        {"HINT_SpecialTreatPlate", "Tap the plate with the special items to add one to your tray."},
        {"HINT_DoLittleDance", "Tap her to do a little dance and cheer her up again."},
        {"HINT_Firework", "After you've unlocked new fireworks, tab this button to see the fireworks show again."},
        {"HINT_KeepClicking", "To hang a decoration, Rub it."},
        {"HINT_FindRowickPup",
         "To find Rowick's puppy, Click on the puppy icon to see the spots that can be investigated."},
    };
    // A missing key gives an empty optional, which equals no string, so it fails here with its
    // name in the message.
    for (const auto& [key, value] : fixed)
        EXPECT_EQ(all.texts.getString(key), value) << key;

    // Forms that bind where the wording is ours.
    EXPECT_TRUE(all.texts.getString("CTEXT_ERROR_HELP")->ends_with(":"));
    // These two must quote something in curly marks, one opening and one closing, whatever else
    // they say.
    for (const char* key : {"CTEXT_START_SAVEGAME", "CTOOLTIP_SETTINGS_HIGHQUALITY"}) {
        const std::string value = *all.texts.getString(key);
        EXPECT_NE(value.find("\u201C"), std::string::npos) << key;
        EXPECT_NE(value.find("\u201D"), std::string::npos) << key;
    }
    // Counts the straight quotation marks over four texts. Each has to hold the game's title in
    // such marks, which makes two per text and eight in total, so the total leaves no room for a
    // further one.
    std::size_t quotes = 0;
    for (const char* key :
         {"TEXT_PREMIUM_SCREEN", "TEXT_PREMIUM_SCREEN_1", "TEXT_PREMIUM_SCREEN_2", "TEXT_PREMIUM_SCREEN_3"}) {
        const std::string value = *all.texts.getString(key);
        EXPECT_NE(value.find("\"Crumbella: Nolla's Springtide Memories\""), std::string::npos) << key;
        quotes += static_cast<std::size_t>(std::count(value.begin(), value.end(), '"'));
    }
    EXPECT_EQ(quotes, 8u);
    // For these keys it is enough that a string exists; the wording is not compared.
    for (const char* key : {"R1_BIGEGG_BONUS", "R1_PORCHFLOWERS_BONUS", "R2_SCARECROW_BONUS", "R3_DISCOFLOOR_BONUS",
                            "R4_WALLDECORATION_BONUS", "R5_EXTRASOUPBOWL_BONUS", "SPECIALFRIEND_BONUS", "QM_FOUND"})
        EXPECT_TRUE(all.texts.getString(key).has_value()) << key; // extended or shown without a test for nothing
}

TEST(EnglishTextsTest, EveryPlaceholderHasItsNumber) {
    GameFiles all({"engine/commontext", "script/Text", "script/TextIpad"});
    // How many numbers each caller passes; every other text is shown as it is.
    const std::map<std::string, std::size_t> callers{
        {"CTEXT_PAGE_FORMAT", 2},
        {"GAME_SHIFT_FORMAT", 1},
        {"TEXT_MONEY_MULTIPLE_CUSTOMER_PAY", 2},
        {"TEXT_MONEY_FULL_ORDER_AT_ONCE", 1},
        {"EVENT_SCORE_ONE_DONE", 1},
        {"EVENT_SCORE_ALL_DONE", 1},
        {"MOUSE_FOUND", 1},
        {"TEXT_CALENDAR_BEST", 1},
        {"TEXT_SHIFT_TARGET", 1},
        {"TEXT_SHIFT_EXPERT", 1},
        {"TEXT_RESULT_SCORE", 1},
        {"TEXT_RESULT_CREDITS", 2},
        {"TEXT_TROPHY_PROGRESS", 2},
    };
    // The loop below goes through the texts that exist, so a formatted text that had vanished
    // would slip past it. This check comes first and stops the test.
    for (const auto& [key, count] : callers)
        ASSERT_TRUE(all.texts.getString(key).has_value()) << key;
    for (const auto& [key, value] : all.table()) {
        // Passes over entries that are no single text, such as the list of highscore names.
        if (!value.isString())
            continue;
        auto it = callers.find(key.string());
        // A text without an entry in `callers` must have no placeholder, since no number would be
        // passed for it. A new formatted text therefore needs an entry above.
        const std::size_t expected = it == callers.end() ? 0 : it->second;
        EXPECT_EQ(countPlaceholders(value.asString()), expected) << key.string();
        if (expected > 0) { // a formatted text holds no other per-cent sign
            // With as many per-cent signs as placeholders, nothing else in the text can be taken
            // for one: "%d/%d" has two of both, while "%d%" would have one placeholder and two
            // signs. Texts that are not formatted may hold the sign freely.
            EXPECT_EQ(std::count(value.asString().begin(), value.asString().end(), '%'),
                      static_cast<std::ptrdiff_t>(expected))
                << key.string();
        }
    }
    // The numbers go in from left to right, customers first and then money.
    EXPECT_EQ(all.texts.format("TEXT_MONEY_MULTIPLE_CUSTOMER_PAY", {3, 150}), "3 customers +150");
    EXPECT_EQ(all.texts.format("CTEXT_PAGE_FORMAT", {2, 5}), "2/5");
}

TEST(EnglishTextsTest, EncodingsAreAsEachFileIsWritten) {
    // The touch wording is Windows-1252: a value with any byte beyond ASCII must not read as UTF-8, and of
    // 128 to 159 only the two quotation marks occur.
    GameFiles touch({"script/TextIpad"});
    // Reads the bytes as the file holds them, from the table and not through `Texts`, which would
    // give converted text.
    for (const auto& [key, value] : touch.table()) {
        const std::string& bytes = value.asString();
        // A byte beyond ASCII has its top bit set.
        const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
        // In Windows-1252 an opening quotation mark is the single byte 147. UTF-8 allows that
        // value only after a lead byte, so a text with such a mark in front of an ASCII letter
        // cannot pass for UTF-8.
        EXPECT_TRUE(ascii || !isValidUtf8(bytes)) << key.string();
        for (char c : bytes) {
            // A plain char may be signed, and 147 would then be -109 and count as below 128. The
            // cast makes the comparison hold on every platform.
            const auto b = static_cast<unsigned char>(c);
            // 147 and 148 are the opening and closing double quotation marks. Other values from
            // 128 to 159 stand for further special signs in Windows-1252 and are refused here.
            EXPECT_TRUE(b < 128 || b > 159 || b == 147 || b == 148) << key.string();
        }
    }
    // Loads the two desktop files apart, so that a value is judged under the file it comes from
    // and the message can name it.
    for (const char* path : {"engine/commontext", "script/Text"}) {
        GameFiles desktop({path});
        for (const auto& [key, value] : desktop.table()) {
            EXPECT_TRUE(!value.isString() || isValidUtf8(value.asString())) << path << " " << key.string();
            // Quotation marks must be written as characters; the name used for them in HTML would
            // be shown to the player as it stands.
            EXPECT_EQ(value.asString().find("&quot;"), std::string::npos) << key.string();
        }
    }
}

TEST(EnglishTextsTest, HighscoreNamesAreFiftyOneNames) {
    GameFiles common({"engine/commontext"});
    const auto names = common.texts.getList("CTEXT_HIGHSCORE_NAMES");
    EXPECT_EQ(names.size(), 51u);
    // A set drops repeats, so a size of 51 again means that no name occurs twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 51u);
    // The key holds a list, and asking for it as a single text gives nothing instead of the first
    // name.
    EXPECT_EQ(common.texts.getString("CTEXT_HIGHSCORE_NAMES"), std::nullopt);
    // The result carries the grouping sign and the fraction sign that the common file sets, a
    // comma and a point, with one digit after the point as asked.
    EXPECT_EQ(common.texts.number(1234567.5, 1), "1,234,567.5");
}

TEST(EnglishTextsTest, ConstantsAreSetInOrder) {
    GameFiles files({"script/Constants"});
    const Record& g = files.env.globals();
    std::vector<std::string> names;
    // Takes in the whole global table, so a name that the script sets by accident, or one that the
    // environment starts with, would break the comparison below.
    for (const auto& [key, value] : g)
        names.push_back(key.string());
    EXPECT_EQ(names, (std::vector<std::string>{"tbd",
                                               "PAUSE_ON_LOST_FOCUS",
                                               "DIALOG_FADE_TIME",
                                               "storyFadeDuration",
                                               "storyBarsDuration",
                                               "storyBarsTopHeight",
                                               "storyBarsBottomHeight",
                                               "storyBarsSkipX",
                                               "musicFadeOut_quick",
                                               "musicFadeDelay_quick",
                                               "musicFadeIn_quick",
                                               "musicFadeOut_slow",
                                               "musicFadeDelay_slow",
                                               "musicFadeIn_slow",
                                               "sparkles_per_pixel",
                                               "pixelsPerMeter",
                                               "pathSettings",
                                               "moodStrings",
                                               "throwDuration",
                                               "guideURL",
                                               "tovikBlogURL",
                                               "defaultMusicVolume",
                                               "defaultSoundVolume"}));
    // Covers 20 of the 23 names. The two tables and the blog address are looked at one by one
    // further down.
    const std::map<std::string, Value> values{
        {"tbd", 1},
        {"PAUSE_ON_LOST_FOCUS", false},
        {"DIALOG_FADE_TIME", 200},
        {"storyFadeDuration", 800},
        {"storyBarsDuration", 1800},
        {"storyBarsTopHeight", 72},
        {"storyBarsBottomHeight", 72},
        {"storyBarsSkipX", 20},
        {"musicFadeOut_quick", 600},
        {"musicFadeDelay_quick", 300},
        {"musicFadeIn_quick", 1},
        {"musicFadeOut_slow", 1600},
        {"musicFadeDelay_slow", 1200},
        {"musicFadeIn_slow", 1},
        {"sparkles_per_pixel", 0.0125},
        {"pixelsPerMeter", 14.628571428571428},
        {"throwDuration", 420},
        {"guideURL", "https://guides.crumbella.example/strategyguides/en-US/index.html"},
        {"defaultMusicVolume", 0.5},
        {"defaultSoundVolume", 0.5},
    };
    // Compares whole values, kind included, and names the constant when it fails.
    for (const auto& [name, value] : values)
        EXPECT_EQ(g.get(Key(name)), value) << name;

    const Record* path = g.get(Key("pathSettings")).record();
    ASSERT_NE(path, nullptr);
    // Seven entries are counted and seven are read below, so an extra setting cannot go unnoticed.
    EXPECT_EQ(path->size(), 7u);
    EXPECT_EQ(path->get(Key("doSlanting")), Value(true));
    EXPECT_EQ(path->get(Key("maxAxisDelta")), Value(10));
    EXPECT_EQ(path->get(Key("maxPointDelta")), Value(12));
    // Compared as close doubles rather than exactly, because a computed fraction may differ from
    // the script's value in its last bits.
    EXPECT_DOUBLE_EQ(path->get(Key("maxSlope")).asNumber(), 1.0 / 12);
    EXPECT_EQ(path->get(Key("doRounding")), Value(true));
    EXPECT_EQ(path->get(Key("roundingRadius")), Value(30));
    EXPECT_DOUBLE_EQ(path->get(Key("anglePerArcPoint")).asNumber(), 0.39269908169872414);

    const Record* moods = g.get(Key("moodStrings")).record();
    ASSERT_NE(moods, nullptr);
    // The count binds the table to the five entries that the loop then compares.
    EXPECT_EQ(moods->size(), 5u);
    const char* expected[] = {"ANGRY", "ANGRY", "", "HAPPY", "HAPPY"};
    // The expected array counts from 0 and the record from 1, hence i + 1; the message gives the
    // array's index.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(moods->at(i + 1), Value(expected[i])) << i;

    // Binds just the form of this address: a secure one that ends in the reserved test domain and
    // a slash.
    const std::string blog = g.get(Key("tovikBlogURL")).asString();
    EXPECT_TRUE(blog.starts_with("https://") && blog.ends_with(".example/")) << blog;
}

TEST(EnglishTextsTest, BrandingGivesTheSplashSettingsAsATable) {
    // Starts with no file run, so that what the branding script does to the environment can be
    // seen on its own.
    GameFiles files({});
    // The settings are what the script returns, and the caller has to keep that value, as nothing
    // is left behind in the environment.
    const Value branding = files.env.dofile("branding/branding", true);
    const Record* b = branding.record();
    ASSERT_NE(b, nullptr);
    // Three entries, and the three checks below name them, so a new setting has to be added here
    // too.
    EXPECT_EQ(b->size(), 3u);
    EXPECT_EQ(b->get(Key("SHOW_QUILLMERE_ANIMATION")), Value(false));
    EXPECT_EQ(b->get(Key("SPLASH_FADE_TIME")), Value(1500));
    EXPECT_EQ(b->get(Key("SPLASH_DISPLAY_TIME")), Value(2500));
    EXPECT_TRUE(files.env.globals().empty()); // a table, not globals
}

} // namespace
} // namespace crumb
