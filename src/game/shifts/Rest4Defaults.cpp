/*
 * Hands customer payments to payGuestBonus, with the wall decorations' sprite as both the
 * condition and the source of the amount.
 */
#include "game/shifts/Rest4Defaults.h"

#include "engine/Engine.h"
#include "game/shifts/RestaurantBonus.h"

namespace crumb {

void registerRest4DefaultsHooks(Environment& env) {
    env.registerHook("rest4_defaults.onCustomerPay", [](Object* self, Args args) {
        return payGuestBonus(self, args, "wall_decorations_upgrade", "extraWalldecorationsBonus",
                             "R4_WALLDECORATION_BONUS");
    });
}

} // namespace crumb
