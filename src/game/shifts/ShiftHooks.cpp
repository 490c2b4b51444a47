#include "game/shifts/ShiftHooks.h"

#include "game/shifts/FarmyardDays.h"
#include "game/shifts/FirstShiftTutorial.h"

namespace crumb {

void registerShiftHooks(Environment& env) {
    registerFirstShiftHooks(env);
    registerFarmyardDayHooks(env);
}

void bindShiftClasses(Classes& classes) {
    FirstShiftTutorial::bind(classes);
}

} // namespace crumb
