/*
 * Pins the exact text that serialize and serializeTable give for small records built by hand. The
 * tests in the first fixture go through its write helper, except the scene layout test, which
 * calls serialize under a longer name, and read problems from the shared log. The expected texts
 * fix the order of the lines, the choice between a path per entry and braces, and what happens to
 * records met twice and to functions. The second fixture adds a temporary folder, so that the file
 * written, the returned text and the reported error can be checked against each other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <unistd.h>

#include "framework/Function.h"
#include "framework/RecordCycles.h"
#include "framework/Serialize.h"

namespace crumb {
namespace {

struct SerializeTest : ::testing::Test {
    // The name is fixed as "t", so the expected texts start with it. A level or ending left out
    // reaches serialize as nullopt, which is not the same as passing 0: level 0 already means
    // braces.
    std::string write(const Value& value, std::optional<int> level = std::nullopt,
                      std::optional<std::string_view> ending = std::nullopt) {
        return serialize(log, globals, "t", value, level, ending);
    }

    // Collects messages over all the writes of one test, so a test that counts lines clears it
    // between its parts.
    RecordingLog log;
    // Where serialize looks up the name when it is given no value. It starts empty for each test,
    // as gtest builds a new fixture every time.
    Record globals;
};

TEST_F(SerializeTest, ExpandsARecordIntoSortedLinesUnderItsPath) {
    // The keys are given as b, a and come out as a, b, so the order is the serializer's and not
    // that of the call.
    EXPECT_EQ(write(Record::make({{"b", "x"}, {"a", 5}})), "t = t or {}\nt.a = 5\nt.b = \"x\"\n");
    EXPECT_EQ(write(Record::make()), "t = t or {}\n");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SerializeTest, WithoutAValueWritesTheGlobalOrNothing) {
    // An empty Value asks for the global of that name. There is none yet, so the text is empty and
    // the log says why.
    EXPECT_EQ(write(Value()), "");
    EXPECT_TRUE(log.contains("Variable 't' does not exist"));

    globals.set("t", Record::make({{"a", 1}}));
    EXPECT_EQ(write(Value()), "t = t or {}\nt.a = 1\n");
    // false is a value of its own, not a missing one.
    EXPECT_EQ(write(false), "t = false\n");
}

TEST_F(SerializeTest, PlainValuesHaveTheirLiterals) {
    const double inf = std::numeric_limits<double>::infinity();
    // Numbers carry fourteen significant digits: 1.0 / 3 gives fourteen threes, and 1e13 is still
    // written out while 1e14, with fifteen digits, turns to an exponent. Infinities and NaN have
    // no literal and become divisions. The first string needs its length of 11 because it holds a
    // zero byte. A line break in it becomes a backslash before a real line break, while bytes
    // above 127 pass unchanged, even \xff, which is not valid UTF-8.
    struct Case {
        Value value;
        const char* text;
    } cases[] = {
        {100, "100"},
        {-5, "-5"},
        {0.5, "0.5"},
        {1.0 / 3, "0.33333333333333"},
        {1e20, "1e+20"},
        {1e-5, "1e-05"},
        {1e14, "1e+14"},
        {1e13, "10000000000000"},
        {inf, "1/0"},
        {-inf, "-1/0"},
        {std::nan(""), "0/0"},
        {true, "true"},
        {std::string("q\"b\\n\nr\rz\0.", 11), "\"q\\\"b\\\\n\\\nr\\rz\\000.\""},
        {"\xc3\xa9\xff", "\"\xc3\xa9\xff\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(write(c.value), std::string("t = ") + c.text + "\n") << c.text;
}

TEST_F(SerializeTest, CompactionLevelChoosesWhereRecordsGoInsideBraces) {
    auto list = Record::list({1, 2});
    // Levels 0 and 1 both put the outermost record in braces. They differ in the end: level 0 adds
    // no line break of its own.
    EXPECT_EQ(write(list, 0), "t = { 1, 2, }");
    EXPECT_EQ(write(list, 1), "t = { 1, 2, }\n");
    // A given ending takes the place of the one the level would bring.
    EXPECT_EQ(write(list, 0, "\n--\n"), "t = { 1, 2, }\n--\n");
    // A negative level expands everything, as leaving the level out does.
    EXPECT_EQ(write(list, -1), "t = t or {}\nt[1] = 1\nt[2] = 2\n");

    // The level counts steps down from the root, which is step 1. At level 2 the root is therefore
    // expanded and p, one step below it, goes into braces.
    auto nested = Record::make({{"p", Record::make({{"y", 2}, {"x", 1}})}, {"n", 3}});
    EXPECT_EQ(write(nested, 2), "t = t or {}\nt.n = 3\nt.p = { x=1, y=2, }\n");
    // An empty record is always created under its path, never written in braces.
    EXPECT_EQ(write(Record::make({{"e", Record::make()}}), 2), "t = t or {}\nt.e = t.e or {}\n");
}

TEST_F(SerializeTest, KeysStandBareOnlyWhenTheyAreNamesAndNoReservedWord) {
    auto r = Record::make({{"end", 1},
                           {"a b", 2},
                           {3, 3},
                           {true, 4},
                           {"_x9", 5},
                           {"9a", 6},
                           {"while", 7},
                           {"class", 8},
                           {"x\"y", 9},
                           {1.5, 10}});
    // Lines sort by their path text, not by bare key. A dot comes before an opening bracket, so
    // the names _x9 and class lead; inside brackets digits come before the quote, and the quote
    // before the t of true. The word class stays bare because it is not reserved, while 9a needs
    // quotes for its leading digit.
    EXPECT_EQ(write(r), "t = t or {}\n"
                        "t._x9 = 5\n"
                        "t.class = 8\n"
                        "t[1.5] = 10\n"
                        "t[3] = 3\n"
                        "t[\"9a\"] = 6\n"
                        "t[\"a b\"] = 2\n"
                        "t[\"end\"] = 1\n"
                        "t[\"while\"] = 7\n"
                        "t[\"x\\\"y\"] = 9\n"
                        "t[true] = 4\n");
    // In braces the key text is compared without a path, so the bracketed keys now precede the
    // bare ok. Key 3 keeps its brackets, as without 1 and 2 it is no part of a numbered run.
    EXPECT_EQ(write(Record::make({{"end", 1}, {"a b", 2}, {3, 3}, {"ok", 4}}), 1),
              "t = { [3]=3, [\"a b\"]=2, [\"end\"]=1, ok=4, }\n");
}

TEST_F(SerializeTest, NumberKeysSortByValue) {
    auto r = Record::make();
    // Set from 10 down to 8, so that neither the order of insertion nor byte order, which would
    // put 10 before 8, can give the expected text.
    for (int i = 10; i >= 8; --i)
        r->set(i, i);
    r->set("shift1_10", 1);
    r->set("shift1_2", 2);
    EXPECT_EQ(write(r), "t = t or {}\nt.shift1_2 = 2\nt.shift1_10 = 1\nt[8] = 8\nt[9] = 9\nt[10] = 10\n");
    // A name that goes on with digits sorts before the same name ending there, and before its fields.
    EXPECT_EQ(write(Record::make({{"a", Record::make({{"x", 2}})}, {"a1", 1}})),
              "t = t or {}\nt.a1 = 1\nt.a = t.a or {}\nt.a.x = 2\n");
}

TEST_F(SerializeTest, OneLineFormHoldsAtMostThirtyNumbersAndNoStringOrRecord) {
    // Builds the list 1 to n, to stand on both sides of the limit of thirty.
    auto numbers = [](int n) {
        auto r = Record::make();
        for (int i = 1; i <= n; ++i)
            r->push_back(i);
        return r;
    };
    std::string thirty = "t = { ";
    for (int i = 1; i <= 30; ++i)
        thirty += std::to_string(i) + ", ";
    EXPECT_EQ(write(numbers(30), 1), thirty + "}\n");

    std::string expected = "t = {\n";
    // One number more than fits, and each entry gets its own line behind a tab.
    for (int i = 1; i <= 31; ++i)
        expected += "\t" + std::to_string(i) + ",\n";
    EXPECT_EQ(write(numbers(31), 1), expected + "}\n");

    EXPECT_EQ(write(Record::list({"a"}), 1), "t = {\n\t\"a\",\n}\n");
    // Named entries follow the numbered ones, in natural order; entries past a gap count as named.
    auto mixed = Record::make({{1, 1}, {2, 2}, {4, 4}, {"x10", true}, {"x9", false}});
    // Booleans do not break the one-line form. Key 4 is written out because 3 is missing, and x9
    // comes before x10 as their digits compare as numbers.
    EXPECT_EQ(write(mixed, 1), "t = { 1, 2, [4]=4, x9=false, x10=true, }\n");
    // The string and the inner list force one entry per line, where named entries have spaces
    // around the equals sign. The inner list is judged by itself and stays on one line.
    EXPECT_EQ(write(Record::make({{"s", "v"}, {"n", 1}, {1, Record::list({1})}}), 1),
              "t = {\n\t{ 1, },\n\tn = 1,\n\ts = \"v\",\n}\n");
}

TEST_F(SerializeTest, HintsOverrideTheLevel) {
    auto compact = Record::make({{"x", 1}});
    compact->serializeHints.compact = true;
    auto expanded = Record::make({{"y", 2}});
    expanded->serializeHints.compact = false;
    auto multiLine = Record::make({{"z", 3}});
    multiLine->serializeHints.allowInline = false;
    // At level 2 all three records would go into braces. Only e is expanded, by compact = false,
    // and m is spread over lines although its single number would fit on one.
    EXPECT_EQ(write(Record::make({{"c", compact}, {"e", expanded}, {"m", multiLine}}), 2),
              "t = t or {}\nt.c = { x=1, }\nt.e = t.e or {}\nt.e.y = 2\nt.m = {\n\tz = 3,\n}\n");
    // With no level given the record would be expanded, so the braces come from the hint alone.
    EXPECT_EQ(write(Record::make({{"c", compact}})), "t = t or {}\nt.c = { x=1, }\n");
}

// The layout that scene files keep: entries and their lists expanded, task descriptors and tree items in braces.
TEST_F(SerializeTest, LevelFourGivesTheSceneFileLayout) {
    // Positions 1 and 12 leave a gap. Under paths that costs nothing, as each entry names its own
    // position, and 12 is set first to show that the order is by value.
    auto list = Record::make();
    list->set(12, Record::make({{"duration", 500}, {"class", "Task"}}));
    list->set(1, Record::make({{"target", Record::make({{"x", 100}, {"y", 200}})},
                               {"playDefaultOnFinish", true},
                               {"class", "WalkToTask"},
                               {"actor", "nolla"}}));
    auto second = Record::make({{"tree", Record::list({1, Record::list({12})})},
                                {"name", ""},
                                {"musicMoodStart", "HAPPY"},
                                {"list", list},
                                {"idx", 2},
                                {"id", "preShift"},
                                {"class", "TasksAnimation"},
                                {"actors", Record::list({"nolla", "{base=\"halvora\"}"})}});
    auto tenth = Record::make(
        {{"id", "eventWon"}, {"tree", Record::list({Record::list({1, Record::list({2, Record::list({3})})})})}});
    auto scenes = Record::make({{10, tenth}, {2, second}});
    // Counting from the root, animationsDesc is step 1, entry [2] step 2, its list step 3 and
    // list[1] step 4, so braces begin at the tasks and at the inner lists of tree. There { 12, }
    // fits on one line, while a list that holds another list is spread out.
    EXPECT_EQ(serialize(log, globals, "animationsDesc", scenes, 4),
              R"(animationsDesc = animationsDesc or {}
animationsDesc[2] = animationsDesc[2] or {}
animationsDesc[2].actors = animationsDesc[2].actors or {}
animationsDesc[2].actors[1] = "nolla"
animationsDesc[2].actors[2] = "{base=\"halvora\"}"
animationsDesc[2].class = "TasksAnimation"
animationsDesc[2].id = "preShift"
animationsDesc[2].idx = 2
animationsDesc[2].list = animationsDesc[2].list or {}
animationsDesc[2].list[1] = {
	actor = "nolla",
	class = "WalkToTask",
	playDefaultOnFinish = true,
	target = { x=100, y=200, },
}
animationsDesc[2].list[12] = {
	class = "Task",
	duration = 500,
}
animationsDesc[2].musicMoodStart = "HAPPY"
animationsDesc[2].name = ""
animationsDesc[2].tree = animationsDesc[2].tree or {}
animationsDesc[2].tree[1] = 1
animationsDesc[2].tree[2] = { 12, }
animationsDesc[10] = animationsDesc[10] or {}
animationsDesc[10].id = "eventWon"
animationsDesc[10].tree = animationsDesc[10].tree or {}
animationsDesc[10].tree[1] = {
	1,
	{
		2,
		{ 3, },
	},
}
)");
}

TEST_F(SerializeTest, SharedRecordIsWrittenOnceUnderThePathThatSortsFirst) {
    auto shared = Record::make({{"v", 1}});
    // The second path is assigned the first, so reading the text back gives one record under two
    // names and not two copies.
    EXPECT_EQ(write(Record::make({{"b", shared}, {"a", shared}})),
              "t = t or {}\nt.a = t.a or {}\nt.a.v = 1\nt.b = t.a\n");

    // "t.aB" sorts before "t.a[1]", though "a" comes before "aB": the reference must still follow its target.
    EXPECT_EQ(write(Record::make({{"a", Record::list({shared})}, {"aB", shared}})),
              "t = t or {}\nt.a = t.a or {}\nt.aB = t.aB or {}\nt.aB.v = 1\nt.a[1] = t.aB\n");
    // Here a1 sorts before a, so the shared record is written at the upper path and the deeper a.x
    // refers to it.
    EXPECT_EQ(write(Record::make({{"a", Record::make({{"x", shared}})}, {"a1", shared}})),
              "t = t or {}\nt.a1 = t.a1 or {}\nt.a1.v = 1\nt.a = t.a or {}\nt.a.x = t.a1\n");
    // Paths that natural order holds equal still put the target first.
    EXPECT_EQ(write(Record::make({{"a7", shared}, {"a007", shared}})),
              "t = t or {}\nt.a007 = t.a007 or {}\nt.a7 = t.a007\nt.a007.v = 1\n");

    auto self = Record::make();
    // The record contains itself. The root counts as already written under t, so the walk ends
    // with a reference to it.
    self->set("me", self);
    EXPECT_EQ(write(self), "t = t or {}\nt.me = t\n");
    // A record that holds itself has to be taken apart by hand once its text is checked.
    releaseCycles(self);
    // A compact record refers to records written under a path by that path.
    EXPECT_EQ(write(Record::make({{"a", shared}, {"b", Record::make({{"s", shared}})}}), 2),
              "t = t or {}\nt.a = { v=1, }\nt.b = {\n\ts = t.a,\n}\n");
    // A reference to a path is a normal result and logs nothing, unlike the repeats inside braces
    // in the next test.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SerializeTest, RecordMetAgainAfterItWasWrittenInBracesIsLeftOutAndLogged) {
    auto inner = Record::make({{"v", 1}});
    // Inside braces a record has no path that a later line could name, so the second inner cannot
    // become a reference and is dropped.
    EXPECT_EQ(write(Record::list({inner, inner, 3}), 1), "t = {\n\t{ v=1, },\n\t3,\n}\n");
    ASSERT_EQ(log.lines.size(), 1u);
    // The message quotes the dropped record in a short form, which lets a reader find it.
    EXPECT_EQ(log.lines[0].text, "Error: value marked as 'illegal' ({v=1})");

    log.lines.clear();
    // Met again in the walk, or as the only entry of another compact record, which then stays readable.
    EXPECT_EQ(write(Record::make({{"a", Record::list({inner})}, {"b", inner}, {"c", Record::list({inner})}}), 2),
              "t = t or {}\nt.a = {\n\t{ v=1, },\n}\nt.c = {}\n");
    // One message is for b, whose whole line is missing, and one for the entry of c, which leaves
    // empty braces.
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(SerializeTest, FunctionsAreLeftOutOfExpandedRecordsAndQuotedInBraces) {
    Value fn = Function::make("shift1_9.onEventStepDone", [](Object*, Args) { return Value(); });
    // An expanded function gets no line at all, not even an empty one.
    EXPECT_EQ(write(Record::make({{"f", fn}, {"n", 1}})), "t = t or {}\nt.n = 1\n");
    // In braces the function becomes a quoted text made from its name, yet it does not count as a
    // string for the one-line form. In the next check the real string s is what spreads the record
    // over lines.
    EXPECT_EQ(write(Record::make({{"f", fn}, {"n", 1}}), 1),
              "t = { f=\"function: shift1_9.onEventStepDone\", n=1, }\n");
    EXPECT_EQ(write(Record::make({{"f", fn}, {"s", "x"}}), 1),
              "t = {\n\tf = \"function: shift1_9.onEventStepDone\",\n\ts = \"x\",\n}\n");
}

struct SerializeTableTest : SerializeTest {
    // The members are initialised before this body runs, so dir is already set. Removing it first
    // clears what a broken-off run with the same process id may have left.
    SerializeTableTest() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~SerializeTableTest() override { std::filesystem::remove_all(dir); }

    // Reads in binary mode, so that line breaks are compared exactly as they were written.
    static std::string read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The stream is a temporary and closes at the end of the statement, so the old text is in the
    // file before the test goes on.
    void writeOld() { std::ofstream(file, std::ios::binary) << "old = 1\n"; }

    // The process id keeps test processes that run side by side out of each other's folder. It
    // must stay declared before file, which is built from it.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("crumb-serialize-" + std::to_string(::getpid()));
    std::filesystem::path file = dir / "saved.desc";
};

TEST_F(SerializeTableTest, WritesTheTextWithOneMoreLineBreak) {
    writeOld();
    auto result = serializeTable(log, globals, "t", Record::make({{"a", 1}}), file);
    // The expanded text already ends in a line break, and serializeTable adds another, hence the
    // empty line at the end.
    EXPECT_EQ(result.text, "t = t or {}\nt.a = 1\n\n");
    EXPECT_FALSE(result.error);
    EXPECT_EQ(read(file), result.text);
    // The text goes through a file with .tmp added to the name, and none may remain after a good
    // write.
    EXPECT_FALSE(std::filesystem::exists(dir / "saved.desc.tmp"));

    // An empty path asks for the text alone, with no file and no error. Level 0 brings no line
    // break, so the only one here is the added one.
    result = serializeTable(log, globals, "t", Record::list({1}), {}, 0);
    EXPECT_EQ(result.text, "t = { 1, }\n");
    EXPECT_FALSE(result.error);
}

TEST_F(SerializeTableTest, LeavesTheFileAloneWhenThereIsNothingToWrite) {
    writeOld();
    Value fn = Function::make("f", [](Object*, Args) { return Value(); });
    // Two ways to have no text: an empty value whose global is missing, and a function, which has
    // no line of its own. Both must give an error before the old file is touched.
    for (const Value& nothing : {Value(), fn}) {
        auto result = serializeTable(log, globals, "missing", nothing, file);
        ASSERT_TRUE(result.error);
        EXPECT_NE(result.error->find("nothing to write"), std::string::npos);
        EXPECT_EQ(read(file), "old = 1\n");
    }
    EXPECT_TRUE(log.contains("Variable 'missing' does not exist"));
    EXPECT_TRUE(log.contains("nothing to write for 'missing'"));
}

TEST_F(SerializeTableTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
    writeOld();
    // The temporary file cannot be made where a folder of its name stands.
    std::filesystem::create_directory(dir / "saved.desc.tmp");
    auto result = serializeTable(log, globals, "t", Record::make({{"a", 1}}), file);
    EXPECT_EQ(result.text, "t = t or {}\nt.a = 1\n\n");
    ASSERT_TRUE(result.error);
    // The error names the temporary file, the one that could not be opened, and not the target.
    EXPECT_NE(result.error->find("saved.desc.tmp"), std::string::npos);
    EXPECT_EQ(read(file), "old = 1\n");

    // The folder is not created on the way, so a path into a missing one fails too.
    auto missingFolder = serializeTable(log, globals, "t", Record::make({{"a", 1}}), dir / "no" / "such.desc");
    EXPECT_TRUE(missingFolder.error);
}

} // namespace
} // namespace crumb
