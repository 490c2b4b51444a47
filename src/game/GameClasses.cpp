#include "game/GameClasses.h"

#include "game/hints/HintArrow.h"
#include "game/hints/HintBubble.h"
#include "game/hud/ScoreBar.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/objects/CruCharacter.h"
#include "game/objects/Table.h"
#include "game/tasks/Task.h"
#include "game/tasks/TaskClasses.h"
#include "game/tasks/WalkToTask.h"

namespace crumb {

void bindGameClasses(Classes& classes) {
    Task::bind(classes);
    CruLevel::bind(classes);
    SpriteExt::bind(classes);
    LevelObject::bind(classes);
    Character::bind(classes);
    CruCharacter::bind(classes);
    Table::bind(classes);
    WalkToTask::bind(classes);
    bindTaskClasses(classes);
    HintArrow::bind(classes);
    HintBubble::bind(classes);
    ScoreBar::bind(classes);
}

} // namespace crumb
