/*
 * Gathers the hook registrations of the restaurants and their days into one call on a shared
 * Environment. Binding the script classes is a separate call, because it needs the class registry
 * instead.
 */
#include "game/shifts/ShiftHooks.h"

#include "game/shifts/CampsiteDays.h"
#include "game/shifts/CottageDays.h"
#include "game/shifts/ElmsbyDays.h"
#include "game/shifts/FarmyardDays.h"
#include "game/shifts/FirstShiftTutorial.h"
#include "game/shifts/OrchardDays.h"
#include "game/shifts/Rest1Defaults.h"
#include "game/shifts/Rest2Defaults.h"
#include "game/shifts/Rest3Defaults.h"
#include "game/shifts/Rest4Defaults.h"
#include "game/shifts/Rest5Defaults.h"

namespace crumb {

// The defaults come first, then the days; a new day's register function has to be added to this
// list to be reached from here.
void registerShiftHooks(Environment& env) {
    registerRest1DefaultsHooks(env);
    registerRest2DefaultsHooks(env);
    registerRest3DefaultsHooks(env);
    registerRest4DefaultsHooks(env);
    registerRest5DefaultsHooks(env);
    registerFirstShiftHooks(env);
    registerFarmyardDayHooks(env);
    registerOrchardDayHooks(env);
    registerCampsiteDayHooks(env);
    registerCottageDayHooks(env);
    registerElmsbyDayHooks(env);
}

void bindShiftClasses(Classes& classes) {
    FirstShiftTutorial::bind(classes);
}

} // namespace crumb
