/*
 * Turns a delivery or a customer's payment into extra score by handing it to the shared bonus
 * functions. The egg bonus floats over the hero, the flower bonus over the payer. Neither hook
 * looks for its sprite, as payBonus returns early without one.
 */
#include "game/shifts/Rest1Defaults.h"

#include <string>

#include "engine/Engine.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/shifts/RestaurantBonus.h"

namespace crumb {

namespace {

// The whole product string must match, so an egg with any other topping, or none, earns nothing.
bool isBigEgg(const std::string& product) {
    return product == "#egg_big.ready#mushroom" || product == "#egg_big.ready#salt_pepper";
}

} // namespace

void registerRest1DefaultsHooks(Environment& env) {
    env.registerHook("rest1_defaults.onDelivered", [](Object* self, Args args) {
        auto* level = dynamic_cast<CruLevel*>(self);
        if (level && !args.empty() && isBigEgg(args[0].asString()))
            payBonus(*level, "ostrich", "bigEggBonus", "R1_BIGEGG_BONUS", floaterOf(level->hero()), 0);
        return Value();
    });
    env.registerHook("rest1_defaults.onCustomerPay", [](Object* self, Args args) {
        return payGuestBonus(self, args, "flowers_porch_upgrade", "extraPorchBonus", "R1_PORCHFLOWERS_BONUS");
    });
}

} // namespace crumb
