#include "game/screens/DayWatcher.h"

#include "engine/Dialog.h"
#include "framework/Classes.h"
#include "game/level/CruLevel.h"
#include "game/screens/CampaignScreens.h"
#include "game/screens/GameScene.h"

namespace crumb {

void DayWatcher::bind(Classes& classes) {
    classes.derive<DayWatcher>("DayWatcher", "GameNode");
}

void DayWatcher::update(Millis) {
    auto* scene = dynamic_cast<GameScene*>(parent());
    CruLevel* level = scene ? scene->level() : nullptr;
    CampaignScreens* screens = CampaignScreens::of(engine());
    if (!level || !screens || reported_)
        return;
    if (!closedShown_ && level->isGamePlayLevel && level->shift().phase() == ShiftClock::Phase::Closing) {
        closedShown_ = true;
        if (auto sign = scene->createDialog("shift_close"))
            scene->openDialog(std::move(sign));
    }
    if (level->finished()) {
        reported_ = true;
        if (Node* sign = scene->getChild("DIALOG_SHIFT_CLOSE"))
            if (auto* dialog = dynamic_cast<Dialog*>(sign))
                dialog->close();
        screens->dayOver(*scene, *level);
    }
}

} // namespace crumb
