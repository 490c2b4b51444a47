/*
 * Loads small level descriptions, written to a temporary directory, through LevelLoader and checks
 * the CruLevel and the script globals that result. A load runs a description over the default
 * levelDesc, keeps the objects that suit the day and the upgrades, and hands back a level whose
 * sprites are looked up by name. Order matters inside a test: resources and description files must
 * be in place before the load that needs them, and several checks depend on what an earlier load
 * left in the engine's globals.
 */
#include <gtest/gtest.h>

#include "game/GameClasses.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/Engine.h"
#include "game/level/CruLevel.h"
#include "game/level/LevelLoader.h"
#include "game/memories/MemoryProfile.h"
#include "game/objects/Character.h"
#include "game/objects/CruCharacter.h"
#include "game/tasks/Task.h"

namespace crumb {
namespace {

// Members are built in declaration order: root and log come before engine because its initialiser
// uses both. The directory is made and removed for each test, so a description written by one test
// cannot reach the next.
struct LevelLoaderTest : ::testing::Test {
    LevelLoaderTest() {
        std::filesystem::create_directories(root / "script/shifts");
        // On day 3 with no upgrade, bike (days holds 3), crate (untilDay is inclusive, 3 <= 3) and
        // fence stay, while swing (4 > 3) and rake go. orange_1 and pear_plant_1 carry no
        // condition themselves; the controllers tie each to its tree, so pear_plant_1 goes with
        // tree_pear, whose fromDay is 5.
        write("script/shifts/shift1_3.desc", R"(
            levelDesc.name = "shift1_3"
            levelDesc.only3 = true
            animationsDesc[2] = { id = "preShift" }
            levelDesc.objects = {
                bike = { class = "Object", x = 400, y = 300, days = { 3 }, footprint = { x = 380, y = 280, width = 40, height = 20 } },
                swing = { class = "Object", fromDay = 4 },
                crate = { class = "Object", untilDay = 3 },
                rake = { class = "Object", upgrade = "rake" },
                fence = { class = "Object", withoutUpgrade = "rake" },
                tree_orange = { class = "Object" },
                orange_1 = { class = "Object" },
                tree_pear = { class = "Object", fromDay = 5 },
                pear_plant_1 = { class = "Object" },
            }
            levelDesc.controllers = {
                { objects = { "tree_orange", "orange_1" } },
                { objects = { "tree_pear", "pear_plant_1" } },
            })");
        // Sets nothing but a name, so whatever else a test finds in levelDesc after this load is a
        // default or a leftover.
        write("script/shifts/shift1_4.desc", "levelDesc.name = \"shift1_4\"");
        bindGameClasses(engine.classes());
        engine.env().setGlobal("levelDesc", Record::make({{"values", Record::make({{"startMood", 3}})}}));
    }
    ~LevelLoaderTest() override { std::filesystem::remove_all(root); }
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // load opens the file. A stream does not create directories, hence the call in the
    // constructor.
    void write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }

    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("crumbella-loader-" + std::to_string(::getpid()));
    RecordingLog log;
    Engine engine{log, Environment::Options{root, "English", true}};
};

TEST_F(LevelLoaderTest, EachLevelStartsFromTheDefaultsAndBuildsTheObjectsOfItsDay) {
    LevelLoader loader(engine);
    // The path goes without its .desc ending, and the callback answers whether an upgrade is
    // owned.
    auto day3 = loader.load("script/shifts/shift1_3", {}, [](std::string_view) { return false; });
    for (const char* present : {"bike", "crate", "fence", "tree_orange", "orange_1"})
        EXPECT_NE(day3->getSpriteExt(present), nullptr) << present;
    // A plant comes and goes with its tree.
    for (const char* absent : {"swing", "rake", "tree_pear", "pear_plant_1"})
        EXPECT_EQ(day3->getSpriteExt(absent), nullptr) << absent;
    // The footprint covers x 380 to 420 and y 280 to 300, so this point lies in its middle.
    EXPECT_FALSE(day3->floorPlan().isWalkable({400, 290})) << "the bike's footprint is furniture";
    EXPECT_TRUE(engine.env().global("animationsDesc").record()->has(Key(2)));

    auto day4 = loader.load("script/shifts/shift1_4", {}, [](std::string_view u) { return u == "rake"; });
    EXPECT_TRUE(engine.env().global("levelDesc").record()->get(Key("only3")).isNil())
        << "nothing of the day before survives";
    EXPECT_TRUE(engine.env().global("animationsDesc").record()->empty());
    // startMood is back from the fixture's defaults: the global is restored, not merely emptied.
    EXPECT_EQ(engine.env().global("levelDesc").record()->get(Key("values")).record()->get(Key("startMood")), Value(3));

    // Each game scene makes a loader of its own for its level: the next one starts clean as well.
    LevelLoader(engine).load("script/shifts/shift1_3", {}, [](std::string_view) { return false; });
    LevelLoader(engine).load("script/shifts/shift1_4", {}, [](std::string_view) { return false; });
    EXPECT_TRUE(engine.env().global("levelDesc").record()->get(Key("only3")).isNil());
}

TEST_F(LevelLoaderTest, ALoaderMadeAfterADayStillStartsFromTheDefaults) {
    // Each game scene makes a loader of its own for the day it plays.
    LevelLoader(engine).load("script/shifts/shift1_3", {}, {});
    // This loader is built after day 3 has written to the globals; if it took what it found there
    // as its defaults, only3 would carry over.
    auto day4 = LevelLoader(engine).load("script/shifts/shift1_4", {}, {});
    EXPECT_TRUE(engine.env().global("levelDesc").record()->get(Key("only3")).isNil())
        << "nothing of the day before survives";
    EXPECT_EQ(day4->getSpriteExt("bike"), nullptr);
}

// The day is the number after the underscore, with directory and extension ignored: 10 from
// shift2_10.desc, not 2. No underscore, or no number after it, gives nullopt rather than 0, since
// 0 is a day of its own (shift5_0).
TEST_F(LevelLoaderTest, DaysAreReadFromTheLevelsName) {
    EXPECT_EQ(LevelLoader::dayOf("shift1_3"), 3);
    EXPECT_EQ(LevelLoader::dayOf("script/shifts/shift2_10.desc"), 10);
    EXPECT_EQ(LevelLoader::dayOf("intro"), std::nullopt);
    EXPECT_EQ(LevelLoader::dayOf("shift3_x"), std::nullopt);
}

TEST_F(LevelLoaderTest, ARoomOfAnotherYearDrawsEachSetAsItLookedThenWhereThereIsOne) {
    engine.env().runText(R"(resourceList = { characters = {
        NOLLA = { class = "Image", file = "nolla.svg" }, NOLLA_1970 = { class = "Image", file = "nolla_1970.svg" },
        BRAMWEL = { class = "Image", file = "bramwel.svg" }, BIKE = { class = "Image", file = "bike.svg" } } })",
                         "script/Resources");
    // Names a set in three ways under a year mark: through a character type, on the character
    // itself, and on a plain object. Only NOLLA has a _1970 twin in resourceList.
    write("script/shifts/shift1_5.desc", R"(
        levelDesc.name = "shift1_5"
        levelDesc.yearMark = "_1970"
        levelDesc.characterTypes = { default = { class = "CruCharacter" }, nolla = { baseAnimation = "NOLLA" },
            bramwel = { baseAnimation = "BRAMWEL" } }
        levelDesc.objects = { nolla = { base = "nolla" }, bike = { class = "Object", baseAnimation = "BIKE" },
            helper = { class = "CruCharacter", baseAnimation = "NOLLA" } })");
    LevelLoader loader(engine);
    auto level = loader.load("script/shifts/shift1_5", {}, [](std::string_view) { return false; });
    auto setOf = [&](const char* name) { return level->getSpriteExt(name)->get("baseAnimation").asString(); };
    EXPECT_EQ(setOf("nolla"), "NOLLA_1970") << "a character of the room, built from its type";
    EXPECT_EQ(setOf("helper"), "NOLLA_1970") << "a character that names its set";
    EXPECT_EQ(setOf("bike"), "BIKE") << "a set with no look of that year is drawn as it is";
    Object* made = level->createCharacter(Record{{"base", "bramwel"}});
    EXPECT_EQ(made->get("baseAnimation").asString(), "BRAMWEL") << "nobody draws a year that is not there";
    // Writing the property respects the year just as building does, so what is read back differs
    // from what was written.
    level->getSpriteExt("helper")->set("baseAnimation", "NOLLA");
    EXPECT_EQ(setOf("helper"), "NOLLA_1970") << "a story's change of set keeps to the year";
    level->getSpriteExt("helper")->set("baseAnimation", "NOLLA_1970");
    EXPECT_EQ(setOf("helper"), "NOLLA_1970") << "a set named with its year is taken as it is";

    // Has no yearMark and goes through the same loader, so the mark of shift1_5 must not linger.
    write("script/shifts/shift2_5.desc", R"(
        levelDesc.name = "shift2_5"
        levelDesc.characterTypes = { default = { class = "CruCharacter" }, nolla = { baseAnimation = "NOLLA" } }
        levelDesc.objects = { nolla = { base = "nolla" } })");
    auto later = loader.load("script/shifts/shift2_5", {}, [](std::string_view) { return false; });
    EXPECT_EQ(later->getSpriteExt("nolla")->get("baseAnimation").asString(), "NOLLA") << "a room of now";
}

TEST_F(LevelLoaderTest, AGuestThatAStoryBringsInLooksLikeTheGuestsOfItsGender) {
    engine.env().runText(R"(resourceList = { characters = {
        ["CUSTOMER-CHILD_FEMALE"] = { class = "Image", file = "girl.svg" },
        ["CUSTOMER-CHILD-V2"] = { class = "Image", file = "bee.svg" } } })",
                         "script/Resources");
    write("script/shifts/shift2_9.desc", R"(
        levelDesc.name = "shift2_9"
        levelDesc.characterTypes = { default = { class = "CruCharacter" }, child = { baseAnimation = "CUSTOMER-CHILD" } }
        levelDesc.objects = {})");
    auto level = LevelLoader(engine).load("script/shifts/shift2_9", {}, [](std::string_view) { return false; });
    // The set looked for is the base set, an underscore and the gender, and the base set stands
    // when resourceList lacks that one. CUSTOMER-CHILD with FEMALE gives CUSTOMER-CHILD_FEMALE;
    // with MALE it stays CUSTOMER-CHILD.
    auto setOf = [&](Record desc) { return level->createCharacter(desc)->get("baseAnimation").asString(); };
    EXPECT_EQ(setOf(Record{{"base", "child"}, {"name", "GIRL"}, {"gender", "FEMALE"}}), "CUSTOMER-CHILD_FEMALE");
    EXPECT_EQ(setOf(Record{
                  {"base", "child"}, {"name", "GIRL2"}, {"gender", "FEMALE"}, {"baseAnimation", "CUSTOMER-CHILD-V2"}}),
              "CUSTOMER-CHILD-V2")
        << "a set of its own, with no look for each gender";
    EXPECT_EQ(setOf(Record{{"base", "child"}, {"name", "KID"}, {"gender", "MALE"}}), "CUSTOMER-CHILD")
        << "no set of that gender";
}

TEST_F(LevelLoaderTest, AStoryLevelTakesTheMemoryOfTheDayItsFileNames) {
    // Every story level is named "intro"; the opening of the cottage is day 0 of restaurant 5 by its file, and
    // holds the album's memory of that day. The campaign's first opening has none.
    engine.env().runText(
        R"(memoriesConfig = { { shift = 1 }, { shift = 2 }, { shift = 3 }, { shift = 4 }, { shift = 5 },
        { shift = 1 }, { shift = 2 }, { shift = 3 }, { shift = 4 }, { shift = 5 },
        { shift = 1 }, { shift = 2 }, { shift = 3 }, { shift = 4 }, { shift = 5 },
        { shift = 1 }, { shift = 2 }, { shift = 3 }, { shift = 4 }, { shift = 5 },
        { shift = 0 }, { shift = 4 }, { shift = 6 }, { shift = 9 }, { shift = 10 } })",
        "memories");
    // Both files give the same level name, so only the path can tell the loader which room and day
    // it has.
    write("script/shifts/shift5_0.desc", "levelDesc.name = \"intro\" levelDesc.isGamePlayLevel = false");
    write("script/shifts/intro.desc", "levelDesc.name = \"intro\" levelDesc.isGamePlayLevel = false");
    LevelLoader loader(engine);
    // memory is the 1-based place in memoriesConfig, five entries to a room, or 0 for none. Room 5
    // starts after 4 * 5 entries and its first has shift 0, hence 21; in room 1, shift 3 stands
    // third.
    struct Case {
        const char* file;
        int room, shift, memory;
    } cases[] = {
        {"script/shifts/shift5_0", 5, 0, 21}, {"script/shifts/intro", 0, 0, 0}, {"script/shifts/shift1_3", 1, 3, 3}};
    // One loader serves all the cases, so intro, coming after shift5_0, must not keep room 5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto level = loader.load(c.file, {}, [](std::string_view) { return false; });
        EXPECT_EQ(level->memories().room(), c.room);
        EXPECT_EQ(level->memories().shift(), c.shift);
        EXPECT_EQ(level->memories().getMemoryIdx(c.room, c.shift), c.memory);
    }
}

} // namespace
} // namespace crumb
