/*
 * Turns script values into JSON text with serializeToJSON and compares the exact output, in
 * compact and spaced form, with nlohmann::json as an independent judge of validity and content.
 * Values that JSON cannot hold must throw ScriptError, except a function at the top level, which
 * gives an empty result. The helpers json and expectError cover these two outcomes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "framework/Function.h"
#include "framework/Json.h"
#include "framework/Record.h"
#include "framework/RecordCycles.h"
#include "framework/ScriptError.h"

namespace crumb {
namespace {

// An empty result is recorded as a failure, and the empty string lets the remaining cases run.
std::string json(const Value& v, bool whitespace) {
    auto text = serializeToJSON(v, whitespace);
    EXPECT_TRUE(text);
    return text.value_or("");
}

// Runs both spacings, because the refusal and its message must not depend on the layout.
void expectError(const Value& v, const std::string& message) {
    for (bool whitespace : {false, true}) {
        try {
            serializeToJSON(v, whitespace);
            ADD_FAILURE() << "no error for " << message;
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

TEST(JsonTest, WritesBothSpacings) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        Value value;
        const char* plain;
        // Null where only the compact text is compared; the spaced text must still be valid JSON.
        const char* spaced;
    } cases[] = {
        {Value(), "null", "null"},
        {Record::make(), "[]", "[\n]"},
        {Record::list({1, 2}), "[1,2]", "[\n\t1, \n\t2\n]"},
        {Record::make({{"a", 0.5}, {"b", true}}), R"({"a": 0.5,"b": true})", "{\n\t\"a\":0.5, \n\t\"b\":true\n}"},
        {Record::make({{"l", Record::list({Record::make({{"x", 1}})})}}), R"({"l": [{"x": 1}]})",
         "{\n\t\"l\":[\n\t\t{\n\t\t\t\"x\":1\n\t\t}\n\t]\n}"},
        {Record::list({1e20, 1e-5, -5, 1.0 / 3, inf, -inf, std::nan("")}),
         "[1e+20,1e-05,-5,0.33333333333333,null,null,null]", nullptr},
        {std::string("a\"\\\n\r\t\x01\x1f\x7f/", 10),
         R"("a\"\\\n\r\t\u0001\u001f)"
         "\x7f"
         R"(/")",
         nullptr},
        // Well-formed UTF-8 stays as it is; stray bytes would make the text no JSON at all.
        {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x8d\xb0", "\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x8d\xb0\"", nullptr},
        {"\xff\xc3(\xed\xa0\x80\xe0\x80\xaf\xc3\xa9", R"("\ufffd\ufffd(\ufffd\ufffd\ufffd\ufffd\ufffd\ufffdé")",
         nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(json(c.value, false), c.plain);
        if (c.spaced) {
            EXPECT_EQ(json(c.value, true), c.spaced);
        }
        // accept only tests validity, which catches a wrong expectation in the table as well as a
        // wrong writer.
        for (bool whitespace : {false, true})
            EXPECT_TRUE(nlohmann::json::accept(json(c.value, whitespace))) << c.plain;
    }
}

// The same list hangs under two keys. That is sharing, not recursion, so it is written out twice.
// Parsed trees are compared, so spacing and key order play no part.
TEST(JsonTest, TextReadsBackAsTheSameTree) {
    auto shared = Record::list({"x", 2});
    auto tree = Record::make({{"s", "line\nbreak \"q\" \\"},
                              {"n", -0.25},
                              {"one", shared},
                              {"two", shared},
                              {"e", Record::make()},
                              {"f", false}});
    const auto expected = nlohmann::json::parse(R"({"s": "line\nbreak \"q\" \\", "n": -0.25, "one": ["x", 2],
        "two": ["x", 2], "e": [], "f": false})");
    for (bool whitespace : {false, true})
        EXPECT_EQ(nlohmann::json::parse(json(tree, whitespace)), expected);
}

TEST(JsonTest, RefusesWhatJsonCannotHold) {
    auto self = Record::make();
    // The shortest cycle, a table holding itself. The next one closes only after a list, a table
    // and another list, so checking the direct parent would not be enough.
    self->set("me", self);
    expectError(self, "Trying to save a recursive table into JSON. Impossibru!");
    auto deep = Record::list({Record::make({{"x", Record::list({})}})});
    // List positions count from 1, so at(1) is the only entry.
    deep->at(1).record()->get("x").record()->push_back(deep);
    expectError(deep, "Trying to save a recursive table into JSON. Impossibru!");
    // The cycles must stay whole until both checks are done, so they are released only here.
    releaseCycles(self);
    releaseCycles(deep);

    // Keys 1 and 3 leave a gap, so the table is no list, and number keys are not turned into
    // strings. In the two mixed tables below, the message names the key that is not a string.
    expectError(Record::make({{1, 1}, {3, 3}}), "Cannot serialize a 'number' key: '1");
    expectError(Record::make({{"a", 1}, {true, 2}}), "Cannot serialize a 'boolean' key: 'true");
    expectError(Record::make({{"a", 1}, {2.5, 2}}), "Cannot serialize a 'number' key: '2.5");

    Value fn = Function::make("hook", [](Object*, Args) { return Value(); });
    // A function inside a list throws, while the same function on its own gives an empty result
    // without an exception.
    EXPECT_THROW(serializeToJSON(Record::list({fn})), ScriptError);
    EXPECT_FALSE(serializeToJSON(fn));
}

} // namespace
} // namespace crumb
