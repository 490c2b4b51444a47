#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Scene.h"

namespace crumb {

class Environment;

/// An upgrade of a restaurant as the shop offers it.
struct ShopUpgrade {
    std::string id, image, nameId, textId;
};

/// The upgrades of a restaurant, cheapest first, read from its upgrade file alone (no room, no level).
std::vector<ShopUpgrade> restaurantUpgrades(Environment& env, int restaurant);
/// The price of the upgrade at that place of the list, from 0: 100 credits, then 200, up to 600.
inline std::int64_t upgradePrice(std::size_t index) {
    return static_cast<std::int64_t>(index + 1) * 100;
}

/// The shop of the restaurant chosen on the calendar: its six upgrades with their prices, a buy button for each
/// that the credits pay for, the credits, and the way back to the calendar.
class SceneShop : public Scene {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    void onEnter() override;
    /// Buys the upgrade at that place; false when it is owned, costs too much or is not there.
    bool buy(std::size_t index);
    void refresh();

private:
    std::vector<ShopUpgrade> upgrades_;
    int restaurant_ = 1;
};

} // namespace crumb
