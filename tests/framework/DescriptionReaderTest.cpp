/*
 * Checks the reader of description text, a small Lua-like data language with assignments, records,
 * operators, if and three callable names. Most tests are tables of short texts with the value, the
 * written form or the exact fault message they must give. Text is parsed in full before any of it
 * runs, and globals stay in the environment from one run to the next, so the order of cases within
 * a test can matter. The later tests cover the limits on size and depth, the freeing of records,
 * and the tolerant one-expression form that answers nil where the full reader raises a fault.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/DescriptionError.h"
#include "framework/Environment.h"
#include "framework/TextForm.h"

namespace crumb {
namespace {

struct DescriptionReaderTest : ::testing::Test {
    // The second argument names the text, which is why the faults expected below begin with "t:",
    // followed by line and column.
    Value run(std::string_view text) { return env.runText(text, "t"); }
    // The message of the fault that running the text raises, or "" when it runs.
    std::string fault(std::string_view text) {
        // Only DescriptionError is caught. An exception of another type leaves the function and
        // fails the test.
        try {
            env.runText(text, "t");
        } catch (const DescriptionError& e) {
            return e.what();
        }
        return "";
    }

    RecordingLog log;
    Environment env{log, {CRUMBELLA_TEST_DATA}};
};

struct ValueCase {
    const char* text;
    Value expected;
};

// Some results differ from C++: the remainder takes the sign of the divisor, so -7 % 3 is 2 and 7
// % -3 is -2. A number too large for a double becomes infinity and is no fault. Joining binds more
// loosely than adding, so "a" .. "b" .. 1 + 2 joins "ab" with 3.
TEST_F(DescriptionReaderTest, ReadsLiteralsAndOperators) {
    // Only nil and false count as untrue, so "not 0" is false. The words "and" and "or" give back
    // one of their operands, not a boolean: "1 == 1 and 2 or 3" is 2, and "false and nil" is
    // false. A string never equals a number, and comparing the two for equality is no fault.
    const ValueCase cases[] = {
        {"return nil", Value()},
        {"return true", true},
        {"return false", false},
        {"return 3", 3},
        {"return 0.5", 0.5},
        {"return .5", 0.5},
        {"return 5.", 5},
        {"return 1e+20", 1e20},
        {"return 1E-5", 1e-5},
        {"return 0.33333333333333", 0.33333333333333},
        {"return 0x1F", 31},
        {"return 0XfF", 255},
        {"return 1e400", HUGE_VAL},
        {"return -1e400", -HUGE_VAL},
        {"return 1 + 2 * 3 - 4 / 2", 5},
        {"return 2 * (3 + 4)", 14},
        {"return 10 - 2 - 3", 5},
        {"return 7 % 3", 1},
        {"return -7 % 3", 2},
        {"return 7 % -3", -2},
        {"return -2 * -3", 6},
        {"return - - 3", 3},
        {"return -(2 + 3)", -5},
        {"return \"a\" .. \"b\" .. 1 + 2", "ab3"},
        {"return 1 .. \"\"", "1"},
        {"return 0.1 .. \"|\" .. 1e15", "0.1|1e+15"},
        {"return 1 < 2 == true", true},
        {"return 2 <= 2", true},
        {"return 3 > 4", false},
        {"return 2 >= 3", false},
        {"return \"apple\" < \"banana\"", true},
        {"return \"b\" >= \"b\"", true},
        {"return 1 ~= 1", false},
        {"return \"1\" == 1", false},
        {"return not nil == true", true},
        {"return not 0", false},
        {"return 1 == 1 and 2 or 3", 2},
        {"return 1 == 2 and 2 or 3", 3},
        {"return nil or false", false},
        {"return false and nil", false},
        {"return nil and 1", Value()},
        {"return 1 or 2 and 3", 1},
        {"x = {} return x[nil]", Value()},
        {"return missing", Value()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(run(c.text), c.expected);
    }
}

// A decimal escape takes at most three digits, so \0671 is the character 67 followed by the digit
// 1. A backslash before a line break keeps one line feed, also where the text has a carriage
// return and a line feed. Bytes are passed on as they are: \233 gives the single byte 0xE9, and
// turning it into UTF-8 is left to whoever shows the text.
TEST_F(DescriptionReaderTest, ReadsEveryStringEscape) {
    const ValueCase cases[] = {
        {R"(return "tab\there")", "tab\there"},
        {R"(return 'single "quoted" \'too\'')", "single \"quoted\" 'too'"},
        {R"(return "\"\\")", "\"\\"},
        {R"(return "\a\b\f\v\r\n")", "\a\b\f\v\r\n"},
        {R"(return "\65\066\0671")", "ABC1"},
        {R"(return "\x41\x7a\x7E")", "Az~"},
        {"return \"line\\\nbreak\"", "line\nbreak"},
        {"return \"line\\\r\nbreak\"", "line\nbreak"},
        {R"(return "Caf\233")", "Caf\xE9"},
        {R"(return "\000")", std::string(1, '\0')},
        {"return \"Click \xE2\x80\x9CStart\xE2\x80\x9D\"", "Click \xE2\x80\x9CStart\xE2\x80\x9D"},
        {"return \"raw\x01\tbytes\"", "raw\x01\tbytes"},
        {"return ''", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(run(c.text), c.expected);
    }
}

// Two opening brackets right after the dashes start a block comment. With a single bracket the
// comment ends with its line, so the return after it still runs.
TEST_F(DescriptionReaderTest, SkipsComments) {
    const ValueCase cases[] = {
        {"-- a comment\nreturn 1", 1},  {"--[[ a block\ncomment ]] return 2", 2},
        {"return --[[ inline ]] 3", 3}, {"--[ only a line comment\nreturn 4", 4},
        {"return 5 -- trailing", 5},    {"--[[ a ]] --[[ b ]]\n--\nreturn 6", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(run(c.text), c.expected);
    }
}

// A nil value adds no entry, but a nil without a key still uses up its position: in { x = nil, 1,
// nil, 3 } the 3 is stored under key 3 and x does not exist. Keys can be computed, so [1 + 1] is
// key 2.
TEST_F(DescriptionReaderTest, BuildsRecordsInTheOrderWritten) {
    const std::pair<const char*, const char*> cases[] = {
        {"return { 1, 2, x = 3, [\"a b\"] = 4, [5] = 6 }", "{1,2,x=3,[\"a b\"]=4,[5]=6}"},
        {"return { 1; 2; }", "{1,2}"},
        {"return { z = 1, a = 2, m = 3 }", "{z=1,a=2,m=3}"},
        {"return { [true] = 1, [0.5] = 2, [-3] = 3 }", "{[true]=1,[0.5]=2,[-3]=3}"},
        {"return { x = nil, 1, nil, 3 }", "{1,[3]=3}"},
        {"return { { x = 1 }, { { } } }", "{{x=1},{{}}}"},
        {"return { [\"end\"] = 1, [1 + 1] = 2 }", "{end=1,[2]=2}"},
        {"return {}", "{}"},
    };
    for (const auto& [text, form] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(textForm(run(text)), form);
    }
}

TEST_F(DescriptionReaderTest, AssignsThroughChainsOfFields) {
    run(R"(
        a = {}
        a.b = 1
        a["k"] = 2
        a[3] = "three"
        a.c = {}
        a.c.d = { e = {} }
        a.c.d.e[1] = true
        a["end"] = "reserved"
        a["with blank"] = -5
        a.ref = a.c
        a.gone = 1
        a.gone = nil
        x = x or {}
        x = x or 5
    )");
    Value a = env.global("a");
    // Entries keep the order of their first assignment. Assigning nil removed gone altogether, and
    // ref is written as <table> because its record already appears in full under c.
    EXPECT_EQ(textForm(a), R"({b=1,k=2,[3]="three",c={d={e={true}}},end="reserved",["with blank"]=-5,ref=<table>})");
    EXPECT_EQ(a.record()->get("ref"), a.record()->get("c")); // one record under two names
    // The second "x = x or 5" must not replace the empty record, as an empty record counts as
    // true.
    EXPECT_TRUE(env.global("x").isRecord());
}

// Text in the layout of the assignment-line writer reads back into the tree it was written from.
TEST_F(DescriptionReaderTest, ReadsTheWritersLayoutBack) {
    run("root = root or {}\n"
        "root.a = 100\n"
        "root.b = \"line\\\nnext\\r\\000\\\"end\\\\\"\n"
        "root.big = 1e+20\n"
        "root.small = 1e-05\n"
        "root.third = 0.33333333333333\n"
        "root.neg = -5\n"
        "root[\"end\"] = true\n"
        "root[\"with blank\"] = false\n"
        "root[3] = \"three\"\n"
        "root.list = {1,2,3}\n"
        "root.multi = {\n\t[\"x y\"] = \"s\",\n\tz = {1,2},\n}\n"
        "root.sub = root.sub or {}\n"
        "root.sub[10] = \"ten\"\n"
        "root.sub[9] = \"nine\"\n"
        "root.shared = root.list\n");
    const Record& root = *env.global("root").record();
    EXPECT_EQ(root.get("a"), Value(100));
    // The length is given because the string contains a NUL byte, at which a plain literal would
    // be cut off. The 16 bytes are 4 for "line", a line feed, 4 for "next", a carriage return, the
    // NUL, a quote, 3 for "end" and a backslash.
    EXPECT_EQ(root.get("b"), Value(std::string("line\nnext\r\0\"end\\", 16)));
    EXPECT_EQ(root.get("big"), Value(1e20));
    EXPECT_EQ(root.get("small"), Value(1e-5));
    EXPECT_EQ(root.get("third"), Value(0.33333333333333));
    EXPECT_EQ(root.get("neg"), Value(-5));
    EXPECT_EQ(root.get("end"), Value(true));
    EXPECT_EQ(root.get("with blank"), Value(false));
    EXPECT_EQ(root.get(3), Value("three"));
    EXPECT_EQ(textForm(root.get("multi")), R"({["x y"]="s",z={1,2}})");
    // Number keys are not sorted: 10 was written before 9 and stays in front.
    EXPECT_EQ(textForm(root.get("sub")), R"({[10]="ten",[9]="nine"})");
    EXPECT_EQ(root.get("shared"), root.get("list"));
}

TEST_F(DescriptionReaderTest, IfRunsOneBranchAndReturnEndsTheFile) {
    EXPECT_EQ(run("if not t then t = { made = true } end return t.made"), Value(true));
    // Depends on the run before it: t is still the record made there, so the branch is skipped and
    // the false just assigned is what comes back.
    EXPECT_EQ(run("t.made = false if not t then t = { made = true } end return t.made"), Value(false));
    EXPECT_EQ(run("if 1 > 2 then r = 1 else r = 2 end return r"), Value(2));
    EXPECT_EQ(run("if true then if false then r = 1 else r = 3 end end return r"), Value(3));
    // The return stands inside an if but ends the whole text, so the last assignment does not run
    // and late stays nil.
    EXPECT_EQ(run("late = nil if true then return 'early' end late = true"), Value("early"));
    EXPECT_TRUE(env.global("late").isNil());
    EXPECT_EQ(run("x = 1; return"), Value());
}

TEST_F(DescriptionReaderTest, OrAndAndEvaluateOnlyWhatTheyNeed) {
    int calls = 0;
    // Registered under this name because hook() faults on a name it does not know.
    env.registerHook("counted", [&](Object*, Args) { return Value(++calls); });
    run(R"(
        kept = {}
        kept = kept or hook("counted")
        skipped = false and hook("counted")
        taken = nil or hook("counted")
        guarded = (kept and kept.x) or "fallback"
    )");
    EXPECT_EQ(calls, 0); // hook() hands out the function; nothing calls it
    EXPECT_TRUE(env.global("kept").isRecord());
    EXPECT_EQ(env.global("skipped"), Value(false));
    EXPECT_TRUE(env.global("taken").isFunction());
    EXPECT_EQ(env.global("guarded"), Value("fallback"));
    // A right side that would fail is never looked at.
    EXPECT_EQ(run("return kept or missing.field"), env.global("kept"));
    // The field access would fault if it were evaluated, as missing is nil.
    EXPECT_EQ(run("return nil and missing.field"), Value());
}

TEST_F(DescriptionReaderTest, BuiltinsAnswerByTheEnvironment) {
    int calls = 0;
    env.registerHook("shift1_9.onEventStepDone", [&](Object*, Args args) {
        ++calls;
        return Value(args.empty() ? 0 : args[0].asNumber() + 1);
    });
    Value fn = run(R"(return hook("shift1_9.onEventStepDone"))");
    ASSERT_TRUE(fn.isFunction());
    Value arg = 41;
    // The function is called directly, without an object and with a view of one argument, so arg
    // has to stay alive during the call. 41 goes in and 42 comes out.
    EXPECT_EQ((*fn.function())(nullptr, Args(&arg, 1)), Value(42));
    EXPECT_EQ(calls, 1);

    EXPECT_EQ(run("return _iOS('tap', 'click')"), Value("tap"));
    // The third setting is false here, which makes _iOS choose its second argument.
    Environment desktop(log, {CRUMBELLA_TEST_DATA, "English", false});
    EXPECT_EQ(desktop.runText("return _iOS('tap', 'click')", "t"), Value("click"));
}

struct FaultCase {
    const char* text;
    const char* message;
};

// The column tells where the problem shows, and the end of the text counts as one column past its
// last character: "x = { 1, 2" has 10 characters and faults at 11. The message also gives the
// place of the bracket or word left open, the innermost one if several are: for the nested record
// that is 2:7, not 1:5. Unfinished strings and comments are reported at their start instead.
TEST_F(DescriptionReaderTest, CutOffTextNamesWhatWasExpected) {
    const FaultCase cases[] = {
        {"x = \"abc", "t:1:5: unfinished string: expected a closing \""},
        {"x = 'ab\ny'", "t:1:5: unfinished string: expected a closing ' before the end of the line"},
        {"x = \"abc\\", "t:1:9: unfinished string: the text ends after a backslash"},
        {"x = 1\n  --[[ never closed", "t:2:3: unfinished comment: expected ']]' to close it"},
        {"x = { 1, 2", "t:1:11: expected '}' to close the record at 1:5, found end of file"},
        {"x = {\n  a = {\n", "t:3:1: expected '}' to close the record at 2:7, found end of file"},
        {"x = { a = ", "t:1:11: expected an expression, found end of file"},
        {"x = { 1 2 }", "t:1:9: expected '}' to close the record at 1:5, found '2'"},
        {"x = { [1 = 2 }", "t:1:10: expected ']' to close the '[' at 1:7, found '='"},
        {"x = { [1] 2 }", "t:1:11: expected '=' after the key in brackets, found '2'"},
        {"x = (1 + 2", "t:1:11: expected ')' to close the '(' at 1:5, found end of file"},
        {"x = a[1", "t:1:8: expected ']' to close the '[' at 1:6, found end of file"},
        {"dofile(\"a\"", "t:1:11: expected ')' to close the call of dofile at 1:1, found end of file"},
        {"if x then y = 1", "t:1:16: expected 'end' to close the 'if' at 1:1, found end of file"},
        {"if x y = 1 end", "t:1:6: expected 'then' after the condition of the 'if' at 1:1, found 'y'"},
        {"if x then y = 1 elseif z then end", "t:1:17: expected 'end' to close the 'if' at 1:1, found 'elseif'"},
        {"x = 1 +", "t:1:8: expected an expression, found end of file"},
        {"x =", "t:1:4: expected an expression, found end of file"},
        {"x", "t:1:2: expected '=', found end of file"},
        {"x.y.z", "t:1:6: expected '=', found end of file"},
        {"x = 1 2", "t:1:7: expected a statement, found '2'"},
        {"end", "t:1:1: expected a statement, found 'end'"},
        {"x = a.end", "t:1:7: expected a name after '.', found 'end'"},
        {"return 1 x = 2", "t:1:10: 'return' must be the last statement of its block, but 'x' follows it"},
        {"return 1, 2", "t:1:9: 'return' must be the last statement of its block, but ',' follows it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fault(c.text), c.message);
    }
}

// A number takes in the letters and dots that touch it, so 1..2 is one bad number, and joining two
// numbers needs a blank before the dots. Escapes are reported at their backslash and not at the
// opening quote. Control bytes are refused even inside comments, while a string may hold them,
// except for NUL.
TEST_F(DescriptionReaderTest, MalformedTokensAndBinaryAreFaults) {
    const FaultCase cases[] = {
        {"x = 3x", "t:1:5: malformed number '3x'"},
        {"x = 0x", "t:1:5: malformed number '0x'"},
        {"x = 1e", "t:1:5: malformed number '1e'"},
        {"x = 1..2", "t:1:5: malformed number '1..2'"},
        {"x = 0x1p4", "t:1:5: malformed number '0x1p4'"},
        {R"(x = "\q")", "t:1:6: invalid escape sequence \\q"},
        {R"(x = "\256")", "t:1:6: decimal escape too large: \\256 (at most \\255)"},
        {R"(x = "\xZ1")", "t:1:6: expected two hexadecimal digits after \\x"},
        {"x = 1 # 2", "t:1:7: unexpected character '#'"},
        {"x = 2 ^ 2", "t:1:7: unexpected character '^'"},
        {"a:b()", "t:1:2: unexpected character ':'"},
        {"x = \x01", "t:1:5: unexpected control byte 0x01: this is not description text"},
        {"-- \x7F in a comment", "t:1:4: unexpected control byte 0x7F: this is not description text"},
        {"x = \xEF\xBB\xBF", "t:1:5: unexpected byte 0xEF outside a string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fault(c.text), c.message);
    }
    // The lengths are spelled out because a view made from a plain literal would end at the NUL
    // and the byte would not be tested.
    EXPECT_EQ(fault(std::string_view("x = 1\0", 6)), "t:1:6: unexpected NUL byte: this is not description text");
    EXPECT_EQ(fault(std::string_view("x = \"a\0\"", 8)), "t:1:7: unexpected NUL byte in a string: write it as \\000");
    EXPECT_EQ(fault(std::string_view("--\0", 3)), "t:1:3: unexpected NUL byte: this is not description text");
}

// Loops, function definitions and local variables are recognised by their words and refused with a
// message of their own. Calls are limited to three fixed names. Assigning a global called dofile
// does not change this: in "dofile = 1 dofile(2)" the call still reaches the built-in function,
// which then complains about its argument. A wrong number of arguments is reported at the name, a
// wrong kind at the argument.
TEST_F(DescriptionReaderTest, WhatWouldMakeAProgramIsRefused) {
    const FaultCase cases[] = {
        {"for i = 1, 3 do end", "t:1:1: loops are not allowed in descriptions"},
        {"while true do end", "t:1:1: loops are not allowed in descriptions"},
        {"x = 1\nrepeat x = 2 until x", "t:2:1: loops are not allowed in descriptions"},
        {"function f() end", "t:1:1: function definitions are not allowed in descriptions"},
        {"x = function() end", "t:1:5: function definitions are not allowed in descriptions"},
        {"local x = 1", "t:1:1: 'local' is not allowed in descriptions: assign a global or a field"},
        {"print(\"x\")", "t:1:1: unknown function 'print': descriptions can call only dofile, _iOS and hook"},
        {"x = a.b(1)", "t:1:8: only dofile, _iOS and hook can be called"},
        {"x = a[1](2)", "t:1:9: only dofile, _iOS and hook can be called"},
        {"x = _iOS(1)", "t:1:5: _iOS is called with 1 argument; write _iOS(touch, other)"},
        {"x = hook()", "t:1:5: hook is called with 0 arguments; write hook(name)"},
        {"dofile('a', true, 3)",
         "t:1:1: dofile is called with 3 arguments; write dofile(path) or dofile(path, mandatory)"},
        {"dofile = 1 dofile(2)", "t:1:19: dofile needs a path (a string), not a number"},
        {"x = hook(3)", "t:1:10: hook needs a name (a string), not a number"},
        {"x = hook(\"nobody\")", "t:1:5: unknown hook 'nobody'"},
        {"dofile('a') = 1", "t:1:13: only a name or a field can be assigned to"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fault(c.text), c.message);
    }
}

// The column is that of the dot or bracket that could not be applied. The message spells out the
// path as long as it consists of names and constant keys. In a[a].z the key is itself a variable,
// and ({}).a.b does not start from a name, so both speak only of a nil value.
TEST_F(DescriptionReaderTest, IndexingNamesWhatWasIndexed) {
    const FaultCase cases[] = {
        {"levelDesc = {} levelDesc.values.maxTraySize = 4", "t:1:32: cannot index levelDesc.values, which is nil"},
        {"a.b = 1", "t:1:2: cannot index a, which is nil"},
        {"a = {}\na.b.c = 1", "t:2:4: cannot index a.b, which is nil"},
        {"a = 5 x = a[1]", "t:1:12: cannot index a, which is a number"},
        {"a = 's' x = a.len", "t:1:14: cannot index a, which is a string"},
        {"a = true a.x = 1", "t:1:11: cannot index a, which is a boolean"},
        {"a = {} x = a[\"k y\"][3].z", "t:1:20: cannot index a[\"k y\"], which is nil"},
        {"a = {} x = a[a].z", "t:1:16: cannot index a nil value"},
        {"x = ({}).a.b", "t:1:11: cannot index a nil value"},
        {"x = hook", "" /* reading an unknown global is nil, not a fault */},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fault(c.text), c.message);
    }
}

// Reading with a nil key gives nil, but writing with one is a fault, since the entry could not be
// found again. NaN is refused too, as it does not equal itself. Faults of an operator are placed
// at the operator, so 0/0 as a key is reported at its slash, column 9.
TEST_F(DescriptionReaderTest, OperatorsAndKeysCheckTheirValues) {
    const FaultCase cases[] = {
        {"x = 1 + \"a\"", "t:1:7: '+' needs numbers, not a number and a string"},
        {"x = {} * 2", "t:1:8: '*' needs numbers, not a table and a number"},
        {"x = -{}", "t:1:5: '-' needs a number, not a table"},
        {"x = 1 < \"2\"", "t:1:7: '<' compares two numbers or two strings, not a number and a string"},
        {"x = {} >= {}", "t:1:8: '>=' compares two numbers or two strings, not a table and a table"},
        {"x = \"a\" .. nil", "t:1:9: '..' joins strings and numbers, not a nil"},
        {"x = \"a\" .. {}", "t:1:9: '..' joins strings and numbers, not a table"},
        {"x = { [nil] = 1 }", "t:1:8: a key cannot be nil"},
        {"x = { [0/0] = 1 }", "t:1:9: a key cannot be NaN"},
        {"a = {} a[{}] = 1", "t:1:10: a key cannot be a table"},
        {"a = {} a[nil] = 1", "t:1:10: a key cannot be nil"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fault(c.text), c.message);
    }
}

// The columns follow from the limit. After the 4 characters of "x = " the 201st brace stands at
// 205, and with 4 characters per "not " the 201st begins at 805. For the nested ifs the fault
// falls on the condition of the 200th, as the condition is one level deeper: 199 · 13 + 4 = 2591.
// The counts of 100000 show that reading stops at the limit instead of using up the stack.
TEST_F(DescriptionReaderTest, NestingIsBoundedAtTwoHundredLevels) {
    auto repeat = [](std::string_view s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += s;
        return out;
    };
    EXPECT_EQ(fault("x = " + repeat("{", 200) + repeat("}", 200)), "");
    EXPECT_EQ(fault("x = " + repeat("{", 201) + repeat("}", 201)), "t:1:205: nested too deeply (more than 200 levels)");
    EXPECT_EQ(fault("x = " + repeat("{", 100000)), "t:1:205: nested too deeply (more than 200 levels)");
    EXPECT_EQ(fault("x = " + repeat("(", 100000)), "t:1:205: nested too deeply (more than 200 levels)");
    EXPECT_EQ(fault("x = " + repeat("not ", 100000) + "true"), "t:1:805: nested too deeply (more than 200 levels)");
    EXPECT_EQ(fault("x = 1" + repeat(" .. 1", 100000)), "t:1:1005: nested too deeply (more than 200 levels)");
    EXPECT_EQ(fault(repeat("if true then ", 100000)), "t:1:2591: nested too deeply (more than 200 levels)");
    // Chains that group to the left are bounded by the height of the tree they build.
    EXPECT_EQ(fault("x = 1" + repeat(" + 1", 100000)), "t:1:803: expression nested too deeply (more than 200 levels)");
    EXPECT_EQ(fault("a = {} x = a" + repeat(".b", 100000)),
              "t:1:411: expression nested too deeply (more than 200 levels)");
}

// The first line is correct, but the fault in the second is found before anything runs, so early
// is not assigned.
TEST_F(DescriptionReaderTest, AFaultAnywhereRunsNothingBeforeIt) {
    EXPECT_NE(fault("early = true\nlate = (\n"), "");
    EXPECT_TRUE(env.global("early").isNil());
}

TEST_F(DescriptionReaderTest, TextAndJoinedStringsAreBounded) {
    std::string huge(std::size_t{16} << 20, ' ');
    huge += "x = 1";
    // The limit counts all bytes, blanks included: 16 · 1024 · 1024 = 16777216, and 5 more for "x
    // = 1".
    EXPECT_EQ(fault(huge), "t:1:1: the description is too large: 16777221 bytes, at most 16 MiB");
    std::string doubling = "s = \"0123456789abcdef\"\n";
    for (int i = 0; i < 30; ++i)
        doubling += "s = s .. s\n";
    EXPECT_EQ(fault(doubling), "t:23:7: '..' has built more than 64 MiB of text");
}

TEST_F(DescriptionReaderTest, RecordsThatHoldEachOtherAreFreedWithTheEnvironment) {
    // Watches the record without keeping it alive, so it can show whether the record was freed.
    std::weak_ptr<Record> cycle;
    RecordPtr kept;
    {
        Environment scratch(log, {CRUMBELLA_TEST_DATA});
        scratch.runText("a = {} a.self = a a.list = { a, { a } }\n"
                        "b = { c = {} } b.c.back = b b.other = a",
                        "t");
        cycle = scratch.global("a").recordPtr();
        kept = scratch.global("b").recordPtr();
        // Without this, the record kept outside would still lead to a through "other", and a could
        // not be freed with the environment.
        kept->remove("other");
    }
    EXPECT_TRUE(cycle.expired());
    // What is still held from outside stays whole, with its own cycle.
    ASSERT_TRUE(kept->get("c").isRecord());
    EXPECT_EQ(kept->get("c").record()->get("back").record(), kept.get());
    // The environment that clears up such cycles is gone, so the test undoes this one itself.
    // Otherwise the two records would keep each other alive.
    kept->get("c").record()->remove("back");
}

// Each record holds the one before it, 200000 deep, though no single expression nests far enough
// to meet the depth limit. Setting x to nil lets go of the head, and freeing the rest by nested
// destructor calls would use up the stack.
TEST_F(DescriptionReaderTest, ALongChainOfRecordsIsFreedWithoutExhaustingTheStack) {
    std::string text = "x = {}\n";
    for (int i = 0; i < 200000; ++i)
        text += "x = { n = x }\n";
    run(text + "x = nil");
    EXPECT_TRUE(env.global("x").isNil());
}

// Reads exactly one expression, which may use globals. Anything else gives nil and raises nothing:
// cut-off text, a second value, a statement, or an expression that fails when evaluated. A result
// of nil can therefore mean a fault, an empty text or an unknown name. In the written form,
// entries without a key come first, so { text = 'hi', 2 } is shown as {2,text="hi"}.
TEST_F(DescriptionReaderTest, TryParseReadsOneExpressionOfData) {
    env.setGlobal("known", Record::make({{"x", 1}}));
    const std::pair<const char*, const char*> cases[] = {
        {"{visible=true}", "{visible=true}"},
        {"{frame=1}", "{frame=1}"},
        {"{floor=-12}", "{floor=-12}"},
        {"{r=0,g=0,b=0}", "{r=0,g=0,b=0}"},
        {"{ text = 'hi', 2 }", "{2,text=\"hi\"}"},
        {"5", "5"},
        {" 1 + 2 * 3 ", "7"},
        {"'s' .. 1", "s1"},
        {"known", "{x=1}"},
        {"known.x", "1"},
        {"unknown", "nil"},
        {"", "nil"},
        {"{visible=true", "nil"},
        {"{visible=}", "nil"},
        {"1 2", "nil"},
        {"x = 1", "nil"},
        {"unknown.field", "nil"},
        {"1 + {}", "nil"},
        {"\"cut off", "nil"},
    };
    for (const auto& [text, form] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(textForm(env.tryParse(text)), form);
    }
    // The same limits and refusals hold as for a full text, here for a NUL byte, for depth and for
    // size, but they too end in nil and not in an exception.
    EXPECT_TRUE(env.tryParse(std::string_view("{a=\0}", 5)).isNil());
    EXPECT_TRUE(env.tryParse(std::string(100000, '{')).isNil());
    EXPECT_TRUE(env.tryParse(std::string(std::size_t{16} << 20, ' ') + " 1").isNil());
}

// Calls are refused even where evaluation would skip them, as in "true or dofile(...)", so the
// check cannot depend on which side is needed. That includes _iOS, which only chooses between its
// arguments. The two counters confirm that neither the hook nor the module ran on the way to the
// nil.
TEST_F(DescriptionReaderTest, TryParseNeverCallsAnything) {
    int hooks = 0;
    int modules = 0;
    env.registerHook("h", [&](Object*, Args) { return Value(++hooks); });
    env.registerModule("script/code", [&](Environment&) { return Value(++modules); });
    const char* calls[] = {
        "hook(\"h\")",
        "dofile(\"script/code\")",
        "dofile(\"script/loads/returns\")",
        "{ a = dofile(\"script/loads/defaults\") }",
        "_iOS(1, 2)",
        "nil or hook(\"h\")",
        "true or dofile(\"script/code\")",
        "(hook)(\"h\")",
    };
    for (const char* text : calls) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(env.tryParse(text).isNil());
    }
    EXPECT_EQ(hooks, 0);
    EXPECT_EQ(modules, 0);
}

TEST_F(DescriptionReaderTest, TryParseAsTableAddsTheBraces) {
    EXPECT_EQ(textForm(env.tryParseAsTable("frame=1")), "{frame=1}");
    // Text that already has its braces gets no second pair, which would give {{frame=1}}.
    EXPECT_EQ(textForm(env.tryParseAsTable("{frame=1}")), "{frame=1}");
    EXPECT_EQ(textForm(env.tryParseAsTable("visible=true, x='a'")), "{visible=true,x=\"a\"}");
    // The added closing brace must not end up inside the comment, or the record would stay open
    // and the result would be nil.
    EXPECT_EQ(textForm(env.tryParseAsTable("a=1 -- a note")), "{a=1}");
    EXPECT_EQ(textForm(env.tryParseAsTable("")), "{}");
    EXPECT_TRUE(env.tryParseAsTable("a=").isNil());
    // This text closes the added brace itself and opens another one at its end. It is still not a
    // single record, and it contains a call, so the answer is nil.
    EXPECT_TRUE(env.tryParseAsTable("}, x = dofile('script/loads/returns'), {").isNil());
}

} // namespace
} // namespace crumb
