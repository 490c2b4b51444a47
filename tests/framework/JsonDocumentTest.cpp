/*
 * Checks the JSON reader and writer against each other, and the reader alone against escapes,
 * malformed text and size and depth limits. readJson gives an empty result on failure and puts the
 * reason in an optional string, so the tests look at both. The accepted and refused nesting depths
 * sit on either side of the default limit of 32.
 */
#include <gtest/gtest.h>

#include "framework/JsonDocument.h"

namespace crumb {
namespace {

// The values are ones that a careless writer would damage: quotes, control bytes, four-byte UTF-8,
// a fraction with no exact binary form, and 9007199254740992, which is 2 to the power 53.
TEST(JsonDocumentTest, WhatIsWrittenReadsBackTheSame) {
    JsonValue doc = JsonValue::object();
    doc.add("name", "Zoë \"../x\" \xF0\x9F\x8D\xB0\n\t\x01");
    doc.add("big", 9007199254740992.0);
    doc.add("fraction", 0.1);
    doc.add("negative", -3);
    // add returns a reference to the stored value, so the pushes below change doc itself. No
    // further member is added to doc while the reference is in use.
    JsonValue& list = doc.add("list", JsonValue(JsonValue::Array{}));
    list.push(JsonValue(true));
    list.push(JsonValue());
    list.push(JsonValue::object());
    const std::string text = writeJson(doc);
    std::string why;
    const auto back = readJson(text, &why);
    // ASSERT ends the test here on failure, since the lines below dereference the result.
    ASSERT_TRUE(back) << why << "\n" << text;
    EXPECT_EQ(*back->find("name")->string(), *doc.find("name")->string());
    EXPECT_EQ(*back->find("big")->number(), 9007199254740992.0);
    EXPECT_EQ(*back->find("fraction")->number(), 0.1);
    EXPECT_EQ(*back->find("negative")->number(), -3);
    ASSERT_EQ(back->find("list")->array()->size(), 3u);
    EXPECT_TRUE(back->find("list")->array()->at(2).isObject());
    // Writing the parsed document again must give identical text, so member order and number
    // format have to survive the round trip as well.
    EXPECT_EQ(writeJson(*back), text);
}

TEST(JsonDocumentTest, EscapesAndSurrogatePairsBecomeUtf8) {
    // The raw string hands the backslashes to the parser untouched. The pair d83c df70 joins to
    // 0x10000 + 0x3C * 0x400 + 0x370 = 0x1F370, which is F0 9F 8D B0 in UTF-8.
    const auto v = readJson(R"(["\u00e9\ud83c\udf70\/\b"])");
    ASSERT_TRUE(v);
    EXPECT_EQ(*v->array()->at(0).string(), "\xC3\xA9\xF0\x9F\x8D\xB0/\b");
}

// Mostly broken syntax, lone surrogates and bad UTF-8: a cut-off sequence, an overlong form, an
// encoded surrogate and a value above U+10FFFF. Some entries fit the JSON grammar but break the
// reader's own rules: a repeated key, 1e999, which no double can hold, and 33 nested arrays.
TEST(JsonDocumentTest, RefusesWhatTheStandardDoesNotAllow) {
    const std::string deep(33, '['), deepEnd(33, ']');
    for (const std::string& bad : std::vector<std::string>{"",
                                                           " ",
                                                           "{",
                                                           "[1,]",
                                                           "{\"a\":1,}",
                                                           "{\"a\" 1}",
                                                           "{a:1}",
                                                           "[01]",
                                                           "[1.]",
                                                           "[.5]",
                                                           "[1e]",
                                                           "[+1]",
                                                           "[-]",
                                                           "[1e999]",
                                                           "[NaN]",
                                                           "[Infinity]",
                                                           "[tru]",
                                                           "nul",
                                                           "[\"a]",
                                                           "[\"\t\"]",
                                                           "[\"\\x\"]",
                                                           "[\"\\u12\"]",
                                                           "[\"\\ud800\"]",
                                                           "[\"\\udc00\"]",
                                                           "[\"\\ud800\\u0041\"]",
                                                           "[\"\xC3\"]",
                                                           "[\"\xC0\xAF\"]",
                                                           "[\"\xED\xA0\x80\"]",
                                                           "[\"\xF4\x90\x80\x80\"]",
                                                           "[\"\xFF\"]",
                                                           "{\"a\":1,\"a\":2}",
                                                           "[1] [2]",
                                                           "[1] x",
                                                           "// c\n[1]",
                                                           "\xEF\xBB\xBF[1]",
                                                           deep + deepEnd}) {
        // Declared inside the loop, so a reason left from an earlier case cannot hide a missing
        // one.
        std::string why;
        EXPECT_FALSE(readJson(bad, &why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
}

TEST(JsonDocumentTest, LimitsHoldBeforeAnythingIsRead) {
    const std::string nested = std::string(32, '[') + std::string(32, ']');
    // 32 levels are just allowed by default; the same text fails once the limit is 31. The null
    // pointer shows that the reason may be left out.
    EXPECT_TRUE(readJson(nested));
    EXPECT_FALSE(readJson(nested, nullptr, JsonLimits{1 << 20, 31}));
    std::string why;
    // The first limit is the size in bytes: "[1]" has 3 and only 2 are allowed.
    EXPECT_FALSE(readJson("[1]", &why, JsonLimits{2, 32}));
    EXPECT_NE(why.find("larger"), std::string::npos);
    // Many keys in one object are checked for doubles without taking quadratic time.
    std::string wide = "{";
    // The 20000 keys all differ. Comparing them in pairs would take about 200 million steps; no
    // time is asserted, so that would show only as a slow run.
    for (int i = 0; i < 20000; ++i)
        wide += (i ? ",\"" : "\"") + std::to_string(i) + "\":0";
    EXPECT_TRUE(readJson(wide + "}"));
}

} // namespace
} // namespace crumb
