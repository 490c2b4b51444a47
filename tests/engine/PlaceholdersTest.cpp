#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Placeholders.h"

namespace crumb {
namespace {

TEST(PlaceholdersTest, FillsInOrderAndSurvivesAnyMiscount) {
    const struct {
        const char* text;
        std::vector<std::string> words;
        const char* shown;
        std::size_t placeholders;
    } cases[] = {
        {"%d customers +%d", {"3", "150"}, "3 customers +150", 2},
        {"%d/%d", {"2", "5"}, "2/5", 2},
        {"Day %d", {"4"}, "Day 4", 1},
        // Too few numbers: a placeholder without one shows nothing.
        {"%d customers +%d", {"3"}, "3 customers +", 2},
        {"Day %d", {}, "Day ", 1},
        // Too many: the rest are dropped.
        {"Day %d", {"1", "2", "3"}, "Day 1", 1},
        {"Big egg bonus +", {"500"}, "Big egg bonus +", 0},
        // Other per-cent signs are no conversions and are never read as one.
        {"100% %s %n %x %%d %", {"7"}, "100% %s %n %x %7 %", 1},
        {"%d%d%", {"1", "2"}, "12%", 2},
        {"", {"1"}, "", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fillPlaceholders(c.text, c.words), c.shown) << c.text;
        EXPECT_EQ(countPlaceholders(c.text), c.placeholders) << c.text;
    }
}

} // namespace
} // namespace crumb
