#include "game/screens/DayWatcher.h"

#include "engine/Dialog.h"
#include "framework/Classes.h"
#include "game/level/CruLevel.h"
#include "game/screens/GameScene.h"

namespace crumb {

void DayWatcher::bind(Classes& classes) {
    classes.derive<DayWatcher>("DayWatcher", "GameNode");
}

void DayWatcher::update(Millis) {
    auto* scene = dynamic_cast<GameScene*>(parent());
    CruLevel* level = scene ? scene->level() : nullptr;
    if (!level || ended_)
        return;
    // The day's banner comes as its doors open, once the stories before it are over.
    if (!startShown_ && level->isGamePlayLevel && level->shiftStarted() && !level->inStoryMode()) {
        startShown_ = true;
        if (auto banner = scene->createDialog("shift_start"))
            scene->openDialog(std::move(banner));
    }
    if (!closedShown_ && level->isGamePlayLevel && level->shift().phase() == ShiftClock::Phase::Closing) {
        closedShown_ = true;
        if (auto sign = scene->createDialog("shift_close"))
            scene->openDialog(std::move(sign));
    }
    if (level->finished()) {
        ended_ = true;
        if (auto* sign = dynamic_cast<Dialog*>(scene->getChild("DIALOG_SHIFT_CLOSE")))
            sign->close();
    }
}

} // namespace crumb
