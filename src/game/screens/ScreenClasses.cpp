/*
 * Hands one Classes to the bind of nine screen and dialog classes in turn; SceneTrophy's, for one,
 * enters it by name as derived from "Scene". A new screen class needs its own call here.
 */
#include "game/screens/ScreenClasses.h"

#include "game/screens/CalendarPage.h"
#include "game/screens/DayBanners.h"
#include "game/screens/DayWatcher.h"
#include "game/screens/InterstitialScene.h"
#include "game/screens/SceneFirework.h"
#include "game/screens/SceneShop.h"
#include "game/screens/SceneTrophy.h"

namespace crumb {

void bindScreenClasses(Classes& classes) {
    DayWatcher::bind(classes);
    InterstitialScene::bind(classes);
    CalendarPage::bind(classes);
    SceneShop::bind(classes);
    SceneTrophy::bind(classes);
    SceneFirework::bind(classes);
    DialogShiftStart::bind(classes);
    DialogShiftClose::bind(classes);
    DialogShiftResult::bind(classes);
}

} // namespace crumb
