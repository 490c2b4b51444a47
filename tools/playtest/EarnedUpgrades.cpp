/*
 * Replays the campaign day by day from the first restaurant, carrying one purse of credits across
 * all shops, and stops at the day asked for.
 */
#include "EarnedUpgrades.h"

#include <cstdint>

#include "game/campaign/CampaignFlow.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/CalendarPage.h"
#include "game/screens/SceneShop.h"

namespace crumb::playtest {

namespace {

constexpr int kDays = 10;

} // namespace

std::vector<std::string> earnedUpgrades(Environment& env, int restaurant, int day) {
    std::int64_t credits = 0;
    for (int r = 1; r <= PlayerProfile::kRestaurants; ++r) {
        const std::vector<ShopUpgrade> shop = restaurantUpgrades(env, r);
        std::vector<std::string> bought;
        for (int d = 1; d <= kDays; ++d) {
            while (bought.size() < shop.size() && credits >= upgradePrice(bought.size())) {
                credits -= upgradePrice(bought.size());
                bought.push_back(shop[bought.size()].id);
            }
            // Checked after the day's shopping but before its credits are added, since a day's
            // earnings can only be spent from the next day on.
            if (r == restaurant && d == day)
                return bought;
            credits += static_cast<std::int64_t>(dayTargets(env, r, d).first) / CampaignFlow::kPointsPerCredit;
        }
    }
    // Reached when the restaurant or day lies outside the ranges walked.
    return {};
}

} // namespace crumb::playtest
