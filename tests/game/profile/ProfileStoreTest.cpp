/*
 * Tests how Profiles saves and loads, on real files in a temporary folder. profile.json is the
 * latest save, profile.json.bak the one before it, and profile.json.new the file being written; a
 * save that cannot be read is renamed to a name starting with "profile-". Most tests save with one
 * Profiles object, spoil the files, and open another on the same folder to see its messages and
 * what it restored. The first object has to be gone by then, because a second one open at the same
 * time does not write.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>

#include "game/profile/Profiles.h"

namespace crumb {
namespace {

namespace fs = std::filesystem;
// The same text is written out in the test of unreadable files, which searches the save for it, so
// both must change together.
constexpr const char* kVersion = "11.1";

// Gives each test a folder of its own, so that files left by one test are not found by the next.
class ProfileStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number and the process id keep test programs that run at the same time out of
        // each other's folders.
        folder = fs::temp_directory_path() /
                 ("profile-test-" + std::to_string(std::random_device{}()) + "-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string read(const fs::path& file) {
        // Binary mode, so that the comparisons are byte for byte on every platform.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before the next step reads it.
    static void write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

    /// A saved game of one player, Nolla, with the credits given.
    void saveNolla(std::int64_t credits) {
        Profiles profiles(folder, kVersion);
        // The player is added on the first call and loaded from the file on later ones. profiles
        // ends with this function, which frees the folder for the next object.
        if (!profiles.current()) {
            ASSERT_FALSE(profiles.addPlayer("Nolla", 1));
        }
        profiles.current()->credits = credits;
        ASSERT_TRUE(profiles.save());
    }

    // The dash tells files set aside from profile.json and its .bak and .new, which have a dot in
    // that place.
    std::vector<fs::path> setAside() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().filename().string().starts_with("profile-"))
                out.push_back(e.path());
        return out;
    }

    fs::path folder;
};

TEST_F(ProfileStoreTest, TheGameComesBackAsItWasSaved) {
    {
        // The block ends the life of this object before the folder is opened again. save is not
        // called here, and still everything set below has to be on disk when the block ends.
        Profiles profiles(folder, kVersion);
        EXPECT_TRUE(profiles.messages().empty());
        ASSERT_FALSE(profiles.addPlayer("Zoë ../x", 2));
        PlayerProfile& p = *profiles.current();
        p.days["script/shifts/shift1_1.desc"] = DayResult{700, true, true, false, true};
        p.upgrades[1].insert("porch");
        p.memoriesCaptured = {1, 3};
        p.memoriesMissed = {2};
        p.collectibles = {4};
        p.hintsNeverShown.insert("EggOrdered");
        p.trophiesWon = {1, 7};
        p.statistics.set(Statistic::ProductsGrown, 12);
        p.currentLevel = p.furthestLevel = 5;
        p.fineTuning = 0.75;
        profiles.setSettings(Settings{0.25, 0, true, false});
    }
    Profiles again(folder, kVersion);
    EXPECT_TRUE(again.messages().empty());
    ASSERT_TRUE(again.current());
    const PlayerProfile& p = *again.current();
    EXPECT_EQ(p.name, "Zoë ../x");
    EXPECT_EQ(p.difficulty, 2);
    EXPECT_EQ(p.fineTuning, 0.75);
    EXPECT_EQ(p.currentLevel, 5);
    EXPECT_EQ(p.result("script/shifts/shift1_1.desc")->best, 700);
    EXPECT_TRUE(p.isObjectBought("porch", 1));
    EXPECT_EQ(p.memoriesMissed, (std::set<int>{2}));
    EXPECT_FALSE(p.mayShowHint("EggOrdered"));
    EXPECT_EQ(p.trophiesWon, (std::set<int>{1, 7}));
    EXPECT_EQ(p.statistics.get(Statistic::ProductsGrown), 12);
    EXPECT_EQ(again.settings(), (Settings{0.25, 0, true, false}));
    // The name is never a path: the folder holds only the game's own files.
    for (const auto& e : fs::directory_iterator(folder))
        EXPECT_TRUE(e.path().filename().string().starts_with("profile")) << e.path();
}

TEST_F(ProfileStoreTest, ASavedFileThatCannotBeReadIsSetAsideAndTheLastGoodCopyIsUsed) {
    saveNolla(100);
    saveNolla(200); // the first save is now the last good copy
    const std::string good = read(folder / "profile.json");
    struct Case {
        const char* what;
        std::string text;
        const char* message;
        const char* asideAs;
    };
    // Each replace needs its pattern in the saved text with exactly this spacing. If the format of
    // the save changes, find returns npos and replace throws std::out_of_range. The lengths are
    // those of the patterns: "credits": 200 with its quotes is 14 characters.
    const std::vector<Case> cases = {
        {"cut off", good.substr(0, good.size() / 2), "PROFILE_RESTORED", "damaged"},
        {"empty", "", "PROFILE_RESTORED", "damaged"},
        {"garbage", "\x89PNG\r\n\x1a\n\0\0garbage", "PROFILE_RESTORED", "damaged"},
        {"another kind of JSON", "[1, 2, 3]", "PROFILE_RESTORED", "damaged"},
        {"newer", std::string(good).replace(good.find("11.1"), 4, "12.0"), "PROFILE_NEWER", "newer"},
        {"credits below 0", std::string(good).replace(good.find("\"credits\": 200"), 14, "\"credits\": -5"),
         "PROFILE_RESTORED", "damaged"},
        {"level out of the campaign",
         std::string(good).replace(good.find("\"currentLevel\": 1"), 17, "\"currentLevel\": 99"), "PROFILE_RESTORED",
         "damaged"},
        {"a fraction", std::string(good).replace(good.find("\"difficulty\": 1"), 15, "\"difficulty\": 1.5"),
         "PROFILE_RESTORED", "damaged"},
        {"too deep", std::string(100000, '['), "PROFILE_RESTORED", "damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Moves the save with 200 credits to profile.json.bak and puts 300 in profile.json, which
        // is then overwritten with the bad text. That is why 200 is expected back, and not 300.
        saveNolla(300);
        const std::string lastGood = read(folder / "profile.json.bak");
        write(folder / "profile.json", c.text);
        Profiles profiles(folder, kVersion);
        ASSERT_EQ(profiles.messages().size(), 1u);
        EXPECT_EQ(profiles.messages()[0].text, c.message);
        ASSERT_TRUE(profiles.current());
        EXPECT_EQ(profiles.current()->credits, 200); // the copy before the last save
        const auto aside = setAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(aside[0].filename().string().find(c.asideAs), std::string::npos);
        EXPECT_EQ(read(aside[0]), c.text); // kept as it was, for whoever wants to look
        // Restoring reads the backup and leaves it alone. profile.json is not there again until
        // the next save.
        EXPECT_EQ(read(folder / "profile.json.bak"), lastGood);
        EXPECT_FALSE(fs::exists(folder / "profile.json"));
        // Removed so that the next case finds exactly one file set aside.
        fs::remove(aside[0]);
        // Puts a readable profile.json with 200 credits back, from which saveNolla starts in the
        // next case.
        profiles.current()->credits = 200;
        ASSERT_TRUE(profiles.save());
    }
}

TEST_F(ProfileStoreTest, WithNoGoodCopyLeftTheGameStartsAnewAndSaysSo) {
    // The closing brace is missing, so this save cannot be read, and neither can the backup.
    write(folder / "profile.json", "{\"version\": \"11.1\"");
    write(folder / "profile.json.bak", "nonsense");
    Profiles profiles(folder, kVersion);
    ASSERT_EQ(profiles.messages().size(), 1u);
    EXPECT_EQ(profiles.messages()[0].text, "PROFILE_LOST");
    EXPECT_TRUE(profiles.players().empty());
    // Both files are kept under new names, though the player gets one message for the two.
    EXPECT_EQ(setAside().size(), 2u);
}

TEST_F(ProfileStoreTest, ASaveThatCannotBeWrittenSaysSoOnceAndLeavesTheOldSaveWhole) {
    saveNolla(100);
    const std::string before = read(folder / "profile.json");
    Profiles profiles(folder, kVersion);
    // The new file cannot be made, as on a full disk.
    fs::create_directory(folder / "profile.json.new");
    profiles.current()->credits = 999;
    EXPECT_FALSE(profiles.save());
    // The second failure adds no message, so a player is not told again at each save.
    EXPECT_FALSE(profiles.save());
    const auto messages = profiles.takeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "PROFILE_SAVE_FAILED");
    EXPECT_EQ(read(folder / "profile.json"), before);
    // Once the obstacle is gone the same object saves again; a failure does not turn saving off.
    fs::remove(folder / "profile.json.new");
    EXPECT_TRUE(profiles.save());
    EXPECT_TRUE(profiles.takeMessages().empty());
}

TEST_F(ProfileStoreTest, AFolderThatCannotBeMadeLetsThePlayerPlayAndSaysThatNothingIsSaved) {
    // A plain file stands where the parent folder should be, so the folder for the saves cannot be
    // made.
    write(folder / "file", "not a folder");
    Profiles profiles(folder / "file" / "saves", kVersion);
    EXPECT_FALSE(profiles.keeps());
    EXPECT_FALSE(profiles.addPlayer("Nolla", 0)); // the player is made all the same
    ASSERT_EQ(profiles.messages().size(), 1u);
    EXPECT_EQ(profiles.messages()[0].text, "PROFILE_SAVE_FAILED");
}

TEST_F(ProfileStoreTest, ASecondCopyOfTheGameReadsButNeverWrites) {
    // The second save makes the backup from which the second copy is restored below.
    saveNolla(100);
    saveNolla(100);
    // first has to stay alive to the end of the test, since it is what makes second the second
    // copy. It has read the folder before the file is damaged, so the damage is met by second
    // alone.
    Profiles first(folder, kVersion);
    write(folder / "profile.json", "damaged");
    Profiles second(folder, kVersion);
    EXPECT_FALSE(second.keeps());
    ASSERT_EQ(second.messages().size(), 2u);
    EXPECT_EQ(second.messages()[0].text, "PROFILE_SECOND_COPY");
    EXPECT_EQ(second.messages()[1].text, "PROFILE_RESTORED");
    EXPECT_TRUE(setAside().empty()); // the first copy's files are left alone
    ASSERT_TRUE(second.current());
    second.current()->credits = 5;
    EXPECT_FALSE(second.save());
    EXPECT_EQ(read(folder / "profile.json"), "damaged");
    // The refused save adds no PROFILE_SAVE_FAILED to the two messages.
    EXPECT_EQ(second.takeMessages().size(), 2u); // no more than what it said at the start
}

TEST_F(ProfileStoreTest, NamesAreRefusedWhenEmptyOrTaken) {
    Profiles profiles(std::nullopt, kVersion);
    EXPECT_FALSE(profiles.addPlayer("Nolla", 1));
    // Cleaning leaves nothing of this name, so it counts as empty.
    const auto empty = profiles.addPlayer(" \n ", 1);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->text, "CTEXT_ENTER_NAME");
    // Spaces around the name and the case of its letters do not make it a new one.
    const auto taken = profiles.addPlayer("  NOLLA", 1);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->header, "CTEXT_PLAYER_EXISTS_HEADER");
    EXPECT_EQ(profiles.players().size(), 1u);
    // With the only player removed there is no current player, and current returns null.
    EXPECT_TRUE(profiles.removePlayer(0));
    EXPECT_EQ(profiles.current(), nullptr);
}

TEST(ProfileVersionTest, VersionsCompareByTheirNumbers) {
    // Compared as text, "11.10" would come before "11.2" and "9" after "11.1"; as numbers 10 is
    // more than 2 and 9 less than 11.
    EXPECT_EQ(isNewerVersion("11.10", "11.2"), true);
    EXPECT_EQ(isNewerVersion("11.1", "11.1"), false);
    EXPECT_EQ(isNewerVersion("9", "11.1"), false);
    // Text that is not numbers joined by single dots does not count as newer.
    for (const char* bad : {"", "11.", ".1", "a", "11..1", "-1"})
        EXPECT_FALSE(isNewerVersion(bad, "11.1")) << bad;
}

} // namespace
} // namespace crumb
