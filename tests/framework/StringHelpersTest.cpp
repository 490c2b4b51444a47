#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/StringHelpers.h"

namespace crumb {
namespace {

TEST(StringHelpersTest, NaturalOrder) {
    struct Case {
        const char* a;
        const char* b;
        int want;
    } cases[] = {
        {"", "", 0},
        {"", "a", -1},
        {"", "1", -1},
        {"1a", "a1", -1},              // a digit sorts before a letter
        {"shift1_2", "shift1_10", -1}, // digit runs compare as numbers
        {"x9", "x10", -1},
        {"007", "7", 0}, // leading zeros do not count
        {"a07b", "a7b", 0},
        {"a7b", "a7c", -1},
        {"a", "a1", -1}, // the string that ends sorts first
        {"abc", "abcd", -1},
        {"a1", "ab", -1},      // digits before other characters
        {"B", "a", -1},        // byte order: upper case first
        {"z", "\xc3\xa9", -1}, // bytes above 127 sort after plain letters
        {"item", "item", 0},
        {"12345678901234567890", "12345678901234567891", -1}, // longer than any integer type
    };
    for (const auto& c : cases) {
        EXPECT_EQ(naturalCompare(c.a, c.b), c.want) << '"' << c.a << "\" vs \"" << c.b << '"';
        EXPECT_EQ(naturalCompare(c.b, c.a), -c.want) << '"' << c.b << "\" vs \"" << c.a << '"';
    }

    std::vector<std::string> shifts{"shift1_10", "shift1_9", "shift2_1", "shift1_1"};
    std::sort(shifts.begin(), shifts.end(), naturalLess);
    EXPECT_EQ(shifts, (std::vector<std::string>{"shift1_1", "shift1_9", "shift1_10", "shift2_1"}));
}

TEST(StringHelpersTest, PrefixSuffixAndPlainSearch) {
    EXPECT_TRUE(startsWith("BUTTON#3", "BUTTON#"));
    EXPECT_TRUE(startsWith("BUTTON#3", ""));
    EXPECT_FALSE(startsWith("BUT", "BUTTON#"));
    EXPECT_TRUE(endsWith("pot#veggiesoup", "#veggiesoup"));
    EXPECT_TRUE(endsWith("pot", ""));
    EXPECT_FALSE(endsWith("soup", "#veggiesoup"));

    struct Case {
        const char* s;
        const char* text;
        std::optional<std::size_t> want;
    } cases[] = {
        {"pot#veggiesoup", "#veggiesoup", 4},
        {"BUTTON#1", "BUTTON#", 1},
        {"a.b.c", ".", 2}, // plain text: a dot is a dot
        {"a+b", "+b", 2},
        {"soup", "#veggiesoup", std::nullopt},
        {"soup", "", 1},
        {"", "x", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(contains(c.s, c.text), c.want) << '"' << c.text << "\" in \"" << c.s << '"';
}

} // namespace
} // namespace crumb
