/*
 * Loads description files through Environment and checks which file or module a path leads to,
 * what a load returns, which globals it leaves behind, and where a fault is reported. Failing
 * loads go through faultOf, which turns a thrown DescriptionError into a Fault that can be
 * compared field by field. DofileTest reads the shared test data folder, while DataFolderTest
 * writes a temporary folder for links, oversized files and long include chains. Both fixtures
 * build a new Environment for each test, so globals, hooks and modules do not carry over, but
 * within one test the order of loads matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "framework/DescriptionError.h"
#include "framework/Environment.h"
#include "framework/TextForm.h"

namespace crumb {
namespace {

namespace fs = std::filesystem;

struct Fault {
    std::string file;
    int line = 0;
    int column = 0;
    std::string message;
};

// Catches DescriptionError alone; another exception type leaves this function and fails the test
// by itself. When f returns normally, the result is an empty Fault.
template <class F>
Fault faultOf(F&& f) {
    try {
        f();
    } catch (const DescriptionError& e) {
        return {e.file(), e.line(), e.column(), e.message()};
    }
    return {};
}

// log is declared before env because env is built from it and members are initialized in
// declaration order.
struct DofileTest : ::testing::Test {
    RecordingLog log;
    Environment env{log, {CRUMBELLA_TEST_DATA}};
};

TEST_F(DofileTest, LanguageFolderComesFirstThenTheDataFolder) {
    // The path works with or without its .desc ending, and both spellings reach the copy in the
    // language folder.
    EXPECT_EQ(env.dofile("script/Constants"), Value("English.lproj"));
    EXPECT_EQ(env.dofile("script/Constants.desc"), Value("English.lproj"));
    env.setLanguage("German"); // no folder of its own
    EXPECT_EQ(env.dofile("script/Constants"), Value("common"));
    // resolve gives the canonical path of the file that dofile would read, and an empty path
    // instead of a fault when there is none.
    EXPECT_EQ(env.resolve("script/Constants"), fs::canonical(fs::path(CRUMBELLA_TEST_DATA) / "script/Constants.desc"));
    EXPECT_EQ(env.resolve("script/none"), fs::path());
}

// Both files fill the same global table, so the second load must add to it and not replace it.
TEST_F(DofileTest, TextTablesAddUpInLoadOrder) {
    env.dofile("script/Text");
    env.dofile("script/TextIpad");
    const Record& texts = *env.global("texts").record();
    // Texts keep their single-byte characters: 0x93 and 0xE9 come back as one byte each and are
    // not turned into UTF-8.
    EXPECT_EQ(texts.get("CTEXT_CLICK_START"), Value("Tap \x93Start\x94 to begin"));
    EXPECT_EQ(texts.get("TEXT_CAFE"), Value("Caf\xE9 cr\xE8me"));
    EXPECT_EQ(texts.get("CTEXT_MENU_STOP"),
              Value("Are you sure you want to exit?\n(The next time you can continue where you left off.)"));
    // A backslash escape becomes a plain quote, but an &quot; entity stays as the six characters
    // it is.
    EXPECT_EQ(texts.get("TEXT_QUOTED"), Value("She said \"hello\" &quot;twice&quot;"));
    EXPECT_EQ(texts.get("TEXT_SCORE"), Value("Score: %d"));
}

TEST_F(DofileTest, ALevelFileLoadsItsPartsAndNamesItsHooks) {
    int steps = 0;
    // The hook has to be registered before the load, since the file names it and an unknown hook
    // is a fault. The lambda holds steps by reference, so steps must outlive the calls.
    env.registerHook("shift_test.onEventStepDone", [&](Object*, Args) { return Value(++steps); });
    Value level = env.dofile("script/shifts/shift_test");
    // Records compare by identity, so this shows that the returned value and the global are the
    // same table, not two equal ones.
    EXPECT_EQ(level, env.global("levelDesc"));
    const Record& desc = *level.record();
    EXPECT_EQ(desc.get("name"), Value("shift_test"));
    EXPECT_EQ(textForm(desc.get("values")), "{maxTraySize=4,customerCount=12}");
    EXPECT_EQ(textForm(desc.get("objects")), R"({["table1-4"]={class="Table",x=200,chairs={{x=1,y=2}}}})");
    EXPECT_EQ(desc.get("prompt"), Value("tap"));
    EXPECT_EQ(textForm(desc.get("customers")), R"({name="returned",n=2})");
    ASSERT_TRUE(desc.get("onEventStepDone").isFunction());
    // The result is 1 because this is the first call: loading the file bound the hook without
    // running it.
    EXPECT_EQ((*desc.get("onEventStepDone").function())(nullptr), Value(1));
}

// Loads the same level file as the test above, but with no hook registered. The fault points at
// the place in the file that names the hook.
TEST_F(DofileTest, UnknownHookIsAFaultAtItsPlace) {
    Fault f = faultOf([&] { env.dofile("script/shifts/shift_test"); });
    EXPECT_EQ(f.file, "script/shifts/shift_test.desc");
    EXPECT_EQ(f.line, 6);
    EXPECT_EQ(f.column, 29);
    EXPECT_EQ(f.message, "unknown hook 'shift_test.onEventStepDone'");
}

TEST_F(DofileTest, MissingFilesGiveNilUnlessMandatory) {
    EXPECT_TRUE(env.dofile("script/loads/none").isNil());
    Fault f = faultOf([&] { env.dofile("script/loads/mandatory"); });
    // The global is still nil after the failed load.
    EXPECT_TRUE(env.global("optional").isNil());
    EXPECT_EQ(f.file, "script/loads/mandatory.desc");
    EXPECT_EQ(f.line, 2);
    EXPECT_EQ(f.column, 1);
    EXPECT_EQ(f.message,
              "cannot find 'script/loads/none' in English.lproj/, in the data folder or among the code modules");
    // With no including file to blame, the fault names the requested path itself, without the
    // .desc ending.
    Fault direct = faultOf([&] { env.dofile("script/loads/none", true); });
    EXPECT_EQ(direct.file, "script/loads/none");
    // A data folder that does not exist is accepted at construction and then simply holds no
    // files.
    Environment nowhere(log, {fs::path(CRUMBELLA_TEST_DATA) / "no such folder"});
    EXPECT_TRUE(nowhere.dofile("script/Constants").isNil());
}

TEST_F(DofileTest, FaultsInAnIncludedFileKeepTheirOwnPlace) {
    Fault f = faultOf([&] { env.dofile("script/loads/outer"); });
    EXPECT_EQ(f.file, "script/loads/broken.desc");
    EXPECT_EQ(f.line, 3);
    EXPECT_EQ(f.column, 9);
    EXPECT_EQ(f.message, "expected an expression, found '='");
    // Nothing is rolled back: what outer.desc assigned before the inclusion stays, and what would
    // follow it never runs.
    EXPECT_EQ(env.global("outer"), Value(true));
    EXPECT_TRUE(env.global("after").isNil());
    // The failed load is over: the same files load again and fail the same way.
    EXPECT_EQ(faultOf([&] { env.dofile("script/loads/outer"); }).file, "script/loads/broken.desc");
}

TEST_F(DofileTest, AFileThatIncludesItselfIsRefused) {
    Fault self = faultOf([&] { env.dofile("script/loads/self"); });
    EXPECT_EQ(self.file, "script/loads/self.desc");
    EXPECT_EQ(self.line, 2);
    EXPECT_EQ(self.message, "'script/loads/self.desc' includes itself: it is already being loaded");
    // The value 1 shows that the file ran once up to its inclusion of itself and was not entered
    // again.
    EXPECT_EQ(env.global("loadedSelf"), Value(1));

    // The inclusion that closes the ring is at fault, so the place is in pong.desc, while the
    // message names ping.desc, the file still being loaded.
    Fault ring = faultOf([&] { env.dofile("script/loads/ping"); });
    EXPECT_EQ(ring.file, "script/loads/pong.desc");
    EXPECT_EQ(ring.line, 2);
    EXPECT_EQ(ring.column, 3);
    EXPECT_EQ(ring.message, "'script/loads/ping.desc' includes itself: it is already being loaded");

    // Loading one file twice, one after the other, is no inclusion of itself.
    Value first = env.runText("a = dofile('script/loads/returns') return dofile('script/loads/returns')", "t");
    // Each load runs the file again and builds a new record: the two have the same text but are
    // not the same table.
    EXPECT_EQ(textForm(first), textForm(env.global("a")));
    EXPECT_NE(first, env.global("a"));
}

TEST_F(DofileTest, PathsThatLeaveTheDataFolderAreRefused) {
    // The check looks at the spelling, not at where the path ends up: "script/.." would stay
    // within the data folder and is refused all the same. The NUL case needs its explicit length
    // of 21 (16 + 1 + 4 bytes); without it the string would end at the NUL and become the valid
    // path "script/Constants".
    const std::pair<std::string, std::string> cases[] = {
        {"/etc/passwd", "the path is absolute; give it relative to the data folder"},
        {"../outside", "the path holds '..'; give it relative to the data folder"},
        {"script/../../outside", "the path holds '..'; give it relative to the data folder"},
        {"script/..", "the path holds '..'; give it relative to the data folder"},
        {"script\\Constants", "the path holds a backslash; separate folders with '/'"},
        {std::string("script/Constants\0.txt", 21), "the path holds a NUL byte"},
        {"", "the path is empty"},
    };
    for (const auto& c : cases) {
        const std::string& path = c.first;
        const std::string& message = c.second;
        SCOPED_TRACE(path);
        Fault f = faultOf([&] { env.dofile(path); });
        // dofile puts the path in front of the reason, while resolve gives the bare reason.
        EXPECT_EQ(f.message, "cannot load '" + path + "': " + message);
        EXPECT_EQ(faultOf([&] { env.resolve(path); }).message, message);
    }
    // From within a file, the fault is placed at the call that asked for the path.
    Fault inFile = faultOf([&] { env.dofile("script/loads/escape"); });
    EXPECT_EQ(inFile.file, "script/loads/escape.desc");
    EXPECT_EQ(inFile.line, 2);
    EXPECT_EQ(inFile.message,
              "cannot load 'script/../../outside': the path holds '..'; give it relative to the data folder");
    // A name with two dots in it is no way up.
    EXPECT_TRUE(env.dofile("script/..hidden").isNil());
}

TEST_F(DofileTest, CodeModulesServePathsThatHaveNoFile) {
    int runs = 0;
    // A module can act in two ways at once: it sets globals on the environment it is given, and
    // its return value becomes the result of dofile.
    env.registerModule("script/objects/Cooker", [&](Environment& e) {
        ++runs;
        e.setGlobal("Cooker", "bound");
        return Value("module");
    });
    env.registerModule("script/loads/code", [&](Environment&) { return Value("module"); });
    EXPECT_EQ(env.runText("return dofile('script/objects/Cooker')", "t"), Value("module"));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(env.global("Cooker"), Value("bound"));
    // A file exists at this path too, and it wins over the registered module.
    EXPECT_EQ(env.dofile("script/loads/code"), Value("file"));

    // Modules count as being loaded while they run, so one that asks for its own path is stopped
    // like a file. Its name in the message has no .desc ending.
    env.registerModule("script/objects/Loop", [](Environment& e) { return e.dofile("script/objects/Loop"); });
    EXPECT_EQ(faultOf([&] { env.dofile("script/objects/Loop"); }).message,
              "'script/objects/Loop' includes itself: it is already being loaded");
}

// Each case builds its own small data folder, with links in it.
struct DataFolderTest : ::testing::Test {
    // The members are initialized before this body runs, so env is built while its data folder
    // does not yet exist on disk.
    DataFolderTest() {
        fs::create_directories(root / "script");
        fs::create_directories(base / "outside");
    }
    // The random number keeps test runs from sharing a folder. It is static because it supplies
    // the initializer of base.
    static fs::path freshFolder() {
        std::random_device seed;
        return fs::temp_directory_path() / ("crumbella-dofile-" + std::to_string(seed()));
    }
    // remove_all deletes symbolic links themselves and does not follow them.
    ~DataFolderTest() override { fs::remove_all(base); }

    // Binary mode keeps the bytes and the size exactly as given. The temporary stream closes at
    // the end of the statement, so the text is on disk before a test loads it.
    void write(const fs::path& file, std::string_view text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // The order matters: root is made from base, and env from log and root.
    fs::path base = freshFolder();
    fs::path root = base / "data";
    RecordingLog log;
    Environment env{log, {root}};
};

TEST_F(DataFolderTest, LinksMayNotLeadOutside) {
    write(base / "outside/secret.desc", "secret = true");
    fs::create_symlink(base / "outside/secret.desc", root / "script/link.desc");
    // The whole language folder is a link here, so "secret" is found as English.lproj/secret.desc
    // and leads outside through a folder rather than a file.
    fs::create_directory_symlink(base / "outside", root / "English.lproj");
    write(root / "script/real.desc", "return 'real'");
    fs::create_symlink(root / "script/real.desc", root / "script/alias.desc");

    for (const char* path : {"script/link", "secret"}) {
        SCOPED_TRACE(path);
        Fault f = faultOf([&] { env.dofile(path); });
        EXPECT_NE(f.message.find("outside the data folder"), std::string::npos) << f.message;
    }
    // The refused file was not run, or its assignment would have set this global.
    EXPECT_TRUE(env.global("secret").isNil());
    EXPECT_EQ(env.dofile("script/alias"), Value("real")); // a link that stays inside is followed
}

TEST_F(DataFolderTest, OnlyRegularFilesOfBoundedSizeAreRead) {
    // A folder whose name ends in .desc counts as no file, so the result is nil and not a fault.
    fs::create_directories(root / "script/folder.desc");
    EXPECT_TRUE(env.dofile("script/folder").isNil());

    // One byte over the limit: 16 << 20 is 16777216, plus 1 gives 16777217.
    write(root / "script/huge.desc", std::string((std::size_t{16} << 20) + 1, ' '));
    Fault f = faultOf([&] { env.runText("\n  dofile('script/huge')", "t"); });
    EXPECT_EQ(f.file, "t");
    EXPECT_EQ(f.line, 2);
    EXPECT_EQ(f.message, "'script/huge.desc' is too large: 16777217 bytes, at most 16 MiB");

    // The literal is split because E is a hex digit and would be read as part of \x7F. The length
    // of 10 keeps the NUL bytes at the end.
    write(root / "script/binary.desc", std::string("\x7F"
                                                   "ELF\x02\x01\x01\0\0\0",
                                                   10));
    f = faultOf([&] { env.dofile("script/binary"); });
    EXPECT_EQ(f.file, "script/binary.desc");
    EXPECT_EQ(f.message, "unexpected control byte 0x7F: this is not description text");
}

TEST_F(DataFolderTest, IncludeDepthIsBounded) {
    for (int i = 0; i < 20; ++i)
        write(root / ("script/chain" + std::to_string(i) + ".desc"),
              "depth = " + std::to_string(i) + "\ndofile('script/chain" + std::to_string(i + 1) + "')");
    Fault f = faultOf([&] { env.dofile("script/chain0"); });
    EXPECT_EQ(f.file, "script/chain15.desc");
    EXPECT_EQ(f.line, 2);
    EXPECT_EQ(f.message, "files are included more than 16 deep");
    EXPECT_EQ(env.global("depth"), Value(15));
}

} // namespace
} // namespace crumb
