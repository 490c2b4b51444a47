/*
 * Runs the shift script, builds a campaign on that environment and checks that level numbers agree
 * with restaurant and shift pairs and with file names. Numbers start at 1 with the intro and end
 * at 56 with the outro.
 */
#include <gtest/gtest.h>

#include "framework/Environment.h"
#include "game/campaign/Campaign.h"

namespace crumb {
namespace {

TEST(CampaignTest, LevelNumbersFollowTheListOfTheRealCampaign) {
    RecordingLog log;
    Environment env(log, {CRUMBELLA_DATA, "English", true});
    env.dofile("script/Shifts", true);
    Campaign campaign(env);
    EXPECT_EQ(campaign.levelCount(), 56u);
    struct Case {
        int restaurant, shift;
        std::optional<std::size_t> number;
    };
    // Restaurant 1 starts at shift 1 and the others at shift 0, so 4_5 is 1 + 10 + 11 + 11 + 6 =
    // 39. Pairs outside the list give no number.
    for (const Case& c : {Case{1, 1, 2},
                          {1, 10, 11},
                          {2, 0, 12},
                          {3, 0, 23},
                          {4, 5, 39},
                          {5, 10, 55},
                          {1, 0, {}},
                          {2, 11, {}},
                          {6, 1, {}}})
        EXPECT_EQ(campaign.levelIndexFromShift(c.restaurant, c.shift), c.number) << c.restaurant << "_" << c.shift;
    EXPECT_EQ(campaign.levelIndexFromFileName("script/shifts/intro.desc"), 1u);
    EXPECT_EQ(campaign.levelIndexFromFileName("script/shifts/outro.desc"), 56u);
    EXPECT_EQ(campaign.levelFile(56), "script/shifts/outro.desc");
    EXPECT_FALSE(campaign.levelFile(57));
}

} // namespace
} // namespace crumb
