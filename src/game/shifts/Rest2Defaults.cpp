/*
 * Hands customer payments to payGuestBonus, which reads the amount from the scarecrow's sprite and
 * needs no upgrade check here.
 */
#include "game/shifts/Rest2Defaults.h"

#include "framework/Environment.h"
#include "game/shifts/RestaurantBonus.h"

namespace crumb {

void registerRest2DefaultsHooks(Environment& env) {
    env.registerHook("rest2_defaults.onCustomerPay", [](Object* self, Args args) {
        return payGuestBonus(self, args, "scarecrow_upgrade", "extraScarecrowBonus", "R2_SCARECROW_BONUS");
    });
}

} // namespace crumb
