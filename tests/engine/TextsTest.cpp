/*
 * Checks how texts are looked up by id in the description's global texts table, brought to UTF-8,
 * and filled with numbers written by the language's own symbols. The fixture runs description text
 * in an environment and then asks one Texts object that was built before the table existed, so its
 * answers have to follow later changes of the table. The tests without the fixture call the
 * conversion and number functions directly or set up their own environment.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/NumberText.h"
#include "engine/TextDisplay.h"
#include "engine/Texts.h"
#include "framework/Environment.h"

namespace crumb {
namespace {

class TextsTest : public ::testing::Test {
protected:
    void load(std::string_view description) { env.runText(description, "test"); }

    // The order of these members matters: the environment is constructed with the log, and the
    // texts with the environment.
    RecordingLog log;
    Environment env{log, {}};
    Texts texts{env};
};

TEST_F(TextsTest, GivesTheTextOfAnIdAndNothingForAnIdWithoutOne) {
    load(R"(texts = texts or {}
texts.CTEXT_PAUSED = "The game is paused"
texts.HINT_TapReady = "Tap when the indicator is in the green."
texts.EMPTY = ""
texts.NUMBER = 3)");
    EXPECT_EQ(texts.getString("CTEXT_PAUSED"), "The game is paused");
    EXPECT_EQ(texts.getString("EMPTY"), ""); // set, though empty: a text, not nothing
    // Ids are compared with their case, so neither spelling of the hint finds HINT_TapReady. A
    // number in the table is not turned into a text.
    for (const char* absent : {"CTEXT_NOT_SET", "HINT_tapready", "HINT_TAPREADY", "NUMBER", ""})
        EXPECT_EQ(texts.getString(absent), std::nullopt) << absent;
}

TEST_F(TextsTest, NoTableGivesNothing) {
    EXPECT_EQ(texts.getString("CTEXT_PAUSED"), std::nullopt);
    EXPECT_TRUE(texts.getList("CTEXT_HIGHSCORE_NAMES").empty());
}

// Both files start with "texts = texts or {}", which keeps a table that is already there. A plain
// "texts = {}" in the second file would lose CTEXT_PAUSED.
TEST_F(TextsTest, ALaterFileReplacesAKeyAndKeepsTheRest) {
    load(R"(texts = texts or {}
texts.CTEXT_CLICK_TO_CONTINUE = "Click to continue"
texts.CTEXT_PAUSED = "The game is paused")");
    load(R"(texts = texts or {}
texts.CTEXT_CLICK_TO_CONTINUE = "Tap to continue")");
    EXPECT_EQ(texts.getString("CTEXT_CLICK_TO_CONTINUE"), "Tap to continue");
    EXPECT_EQ(texts.getString("CTEXT_PAUSED"), "The game is paused");
}

TEST_F(TextsTest, BothEncodingsShowTheSameCharacters) {
    // The desktop wording is UTF-8; the touch wording gives Windows-1252 bytes as decimal escapes.
    load(R"(texts = texts or {}
texts.DESKTOP = "Click “Start” to begin"
texts.TOUCH = "Tap \147Start\148 to begin"
texts.LATIN = "Caf\233 \228\229\161"
texts.UTF8_LATIN = "Café äå¡")");
    // The escapes give the single bytes 147 and 148, which do not form valid UTF-8 here and are
    // therefore read as Windows-1252. The desktop text is valid UTF-8 and has to come through
    // unchanged, not be converted a second time.
    EXPECT_EQ(texts.getString("TOUCH"), "Tap \u201CStart\u201D to begin");
    EXPECT_EQ(texts.getString("DESKTOP"), "Click \u201CStart\u201D to begin");
    EXPECT_EQ(texts.getString("LATIN"), texts.getString("UTF8_LATIN"));
}

TEST(TextDisplayTest, MapsEveryHighByteOfWindows1252) {
    // Indexed by the byte minus 128. 0xFFFD, the Unicode replacement character, stands at the five
    // bytes that have no character: 0x81, 0x8D, 0x8F, 0x90 and 0x9D.
    const char32_t expected[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                   0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    // Encodes two-byte and three-byte forms only, which is enough for the values used here, 0xA0
    // to 0xFFFD. U+0192 becomes C6 92 and U+20AC becomes E2 82 AC. ASCII would come out wrong.
    auto utf8 = [](char32_t c) {
        std::string s;
        if (c < 0x800) {
            s += static_cast<char>(0xC0 | (c >> 6));
        } else {
            s += static_cast<char>(0xE0 | (c >> 12));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        s += static_cast<char>(0x80 | (c & 0x3F));
        return s;
    };
    for (int b = 128; b < 160; ++b)
        EXPECT_EQ(utf8FromWindows1252(std::string(1, static_cast<char>(b))), utf8(expected[b - 128])) << b;
    // From 160 up the byte value is the code point itself: byte 233 is U+00E9.
    for (int b = 160; b < 256; ++b)
        EXPECT_EQ(utf8FromWindows1252(std::string(1, static_cast<char>(b))), utf8(static_cast<char32_t>(b))) << b;
    EXPECT_EQ(utf8FromWindows1252("plain"), "plain");
}

TEST(TextDisplayTest, TellsUtf8FromOtherBytes) {
    const struct {
        const char* bytes;
        bool valid;
    } cases[] = {
        {"plain ASCII", true},
        {"\xE2\x80\x9CStart\xE2\x80\x9D", true},
        {"\xF0\x9F\x8D\xB0", true},  // a four-byte character
        {"\x93Start\x94", false},    // Windows-1252 quotation marks
        {"Caf\xE9", false},          // a lead byte at the end
        {"\xC0\xAF", false},         // an overlong form
        {"\xED\xA0\x80", false},     // a surrogate
        {"\xF4\x90\x80\x80", false}, // beyond U+10FFFF
        {"\xE2\x80", false},         // cut short
        {"\xBF", false},             // a stray continuation byte
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.bytes;
}

TEST(TextDisplayTest, ShowsEntityAndEscapedQuotesAsQuotationMarks) {
    RecordingLog log;
    Environment e{log, {}};
    // In the raw literal the backslashes reach the description reader, which resolves them itself.
    // The &quot; entities are still in the string then and are replaced only when the text is
    // fetched.
    e.runText(R"(texts = { Q = "Install &quot;Crumbella&quot;? \"Yes\"\nor no", AMP = "&amp; &quot" })", "test");
    const Texts texts(e);
    EXPECT_EQ(texts.getString("Q"), "Install \"Crumbella\"? \"Yes\"\nor no");
    EXPECT_EQ(texts.getString("AMP"), "&amp; &quot"); // no other markup
}

TEST_F(TextsTest, AListIsAListAndNoText) {
    load(R"(texts = { CTEXT_HIGHSCORE_NAMES = { "Ada", "Caf\233", 7, "Mae" } })");
    // The number 7 is left out rather than written as "7", and the items after it move up. Each
    // item gets the same conversion to UTF-8 as a single text.
    EXPECT_EQ(texts.getList("CTEXT_HIGHSCORE_NAMES"), (std::vector<std::string>{"Ada", "Café", "Mae"}));
    EXPECT_EQ(texts.getString("CTEXT_HIGHSCORE_NAMES"), std::nullopt);
}

TEST_F(TextsTest, WritesNumbersWithTheLanguagesSymbols) {
    const struct {
        const char* language;
        const char* grouping;
        const char* fraction;
        const char* million;
        const char* fractionShown;
    } languages[] = {
        {"English", ",", ".", "1,234,567", "-1,234.50"},
        {"Dutch", ".", ".", "1.234.567", "-1.234.50"},
        {"Spanish", ".", ",", "1.234.567", "-1.234,50"},
        {"Swedish", " ", ".", "1 234 567", "-1 234.50"},
    };
    for (const auto& l : languages) {
        // Each round replaces the whole table under the same Texts object, so symbols remembered
        // from the round before would fail the checks.
        load(std::string("texts = { CTEXT_DIGIT_GROUPING_SYMBOL = \"") + l.grouping + "\", CTEXT_FRACTION_SYMBOL = \"" +
             l.fraction + "\" }");
        EXPECT_EQ(texts.number(1234567), l.million) << l.language;
        EXPECT_EQ(texts.number(-1234.5, 2), l.fractionShown) << l.language;
        // 999 and 1000 are the two sides of the first group boundary.
        EXPECT_EQ(texts.number(999), "999") << l.language;
        EXPECT_EQ(texts.number(1000), std::string("1") + l.grouping + "000") << l.language;
    }
}

TEST(NumberTextTest, RoundsAndNeverShowsMinusZero) {
    const NumberSymbols english;
    EXPECT_EQ(numberText(0, english), "0");
    // The sign has to be decided after rounding: -0.4 rounds to zero, and a sign taken from the
    // input would give "-0".
    EXPECT_EQ(numberText(-0.4, english), "0");
    EXPECT_EQ(numberText(-0.001, english, 2), "0.00");
    // A half rounds away from zero. Rounding to the even neighbour would give 2.
    EXPECT_EQ(numberText(2.5, english, 0), "3");
    EXPECT_EQ(numberText(-150, english), "-150");
    EXPECT_EQ(numberText(123456.789, english, 1), "123,456.8");
    // Larger than a 64-bit integer can hold, so the digits cannot come from a cast to one.
    EXPECT_EQ(numberText(1e20, english), "100,000,000,000,000,000,000");
    EXPECT_EQ(numberText(std::numeric_limits<double>::infinity(), english), "\u221E");
    EXPECT_EQ(numberText(std::numeric_limits<double>::quiet_NaN(), english), "?");
}

TEST_F(TextsTest, NumbersWithoutSymbolsAreNotGrouped) {
    // Without a table the grouping symbol is empty, but the fraction still gets a point.
    EXPECT_EQ(texts.number(12345.5, 1), "12345.5");
}

TEST_F(TextsTest, FormatsATextWithTheLanguagesNumbers) {
    load(R"(texts = { CTEXT_DIGIT_GROUPING_SYMBOL = ",", CTEXT_FRACTION_SYMBOL = ".",
    TEXT_MONEY_MULTIPLE_CUSTOMER_PAY = "%d customers +%d", GAME_SHIFT_FORMAT = "Giorno  %d" })");
    EXPECT_EQ(texts.format("TEXT_MONEY_MULTIPLE_CUSTOMER_PAY", {3, 150}), "3 customers +150");
    EXPECT_EQ(texts.format("TEXT_MONEY_MULTIPLE_CUSTOMER_PAY", {3, 1500}), "3 customers +1,500");
    EXPECT_EQ(texts.format("GAME_SHIFT_FORMAT", {7.6}), "Giorno  8"); // whole numbers only; both blanks stay
    EXPECT_EQ(texts.format("NOT_THERE", {1}), std::nullopt);
}

} // namespace
} // namespace crumb
