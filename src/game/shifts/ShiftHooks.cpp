#include "game/shifts/ShiftHooks.h"

#include "game/shifts/FarmyardDays.h"
#include "game/shifts/FirstShiftTutorial.h"
#include "game/shifts/OrchardDays.h"
#include "game/shifts/Rest1Defaults.h"
#include "game/shifts/Rest2Defaults.h"

namespace crumb {

void registerShiftHooks(Environment& env) {
    registerRest1DefaultsHooks(env);
    registerRest2DefaultsHooks(env);
    registerFirstShiftHooks(env);
    registerFarmyardDayHooks(env);
    registerOrchardDayHooks(env);
}

void bindShiftClasses(Classes& classes) {
    FirstShiftTutorial::bind(classes);
}

} // namespace crumb
