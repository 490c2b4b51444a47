/*
 * Enters the game's classes into the one registry it is given, by calling a class's static bind or
 * a group function for each in turn. Game's constructor calls it with the engine's registry, ahead
 * of registering the modules and of start, so the bindings are in place before the start-up list
 * runs. Nothing here collects classes by itself: a new class needs its own call, either in this
 * list or in the group function it belongs to.
 */
#include "game/GameClasses.h"

#include "game/customers/Customer.h"
#include "game/customers/CustomerGroup.h"
#include "game/customers/OrderBalloon.h"
#include "game/events/EventKinds.h"
#include "game/hints/HintArrow.h"
#include "game/hints/HintBubble.h"
#include "game/hud/EventBar.h"
#include "game/hud/ScoreBar.h"
#include "game/hud/TrayView.h"
#include "game/level/CruLevel.h"
#include "game/level/StoryBars.h"
#include "game/memories/DialogMemories.h"
#include "game/memories/Memory.h"
#include "game/memories/Photo.h"
#include "game/objects/Animal.h"
#include "game/objects/CashRegister.h"
#include "game/objects/Changer.h"
#include "game/objects/Character.h"
#include "game/objects/Clock.h"
#include "game/objects/Cooker.h"
#include "game/objects/Counter.h"
#include "game/objects/CruCharacter.h"
#include "game/objects/Desk.h"
#include "game/objects/Disco.h"
#include "game/objects/Dispenser.h"
#include "game/objects/Firefly.h"
#include "game/objects/Grow.h"
#include "game/objects/IngredientButton.h"
#include "game/objects/MemoryEgg.h"
#include "game/objects/Mouse.h"
#include "game/objects/Operator.h"
#include "game/objects/ProgressBar.h"
#include "game/objects/QuillmereObject.h"
#include "game/objects/Shelf.h"
#include "game/objects/Stack.h"
#include "game/objects/Station.h"
#include "game/objects/StatusObject.h"
#include "game/objects/Table.h"
#include "game/objects/Tap.h"
#include "game/objects/TapTimer.h"
#include "game/objects/Tree.h"
#include "game/screens/GameScene.h"
#include "game/screens/MenuClasses.h"
#include "game/screens/ScreenClasses.h"
#include "game/shifts/ShiftHooks.h"
#include "game/tasks/CustomerTasks.h"
#include "game/tasks/Task.h"
#include "game/tasks/TaskClasses.h"
#include "game/tasks/WalkToTask.h"
#include "game/tasks/WorkTask.h"

namespace crumb {

void bindGameClasses(Classes& classes) {
    // Task goes in ahead of the task classes further down, which are bound from WalkToTask on.
    Task::bind(classes);
    CruLevel::bind(classes);
    StoryBars::bind(classes);
    TrayView::bind(classes);
    GameScene::bind(classes);
    SpriteExt::bind(classes);
    LevelObject::bind(classes);
    Character::bind(classes);
    CruCharacter::bind(classes);
    IngredientButton::bind(classes);
    // StatusObject goes in ahead of Cooker, which is also the order in which the module list loads
    // their scripts; there the cooker derives from the status display.
    StatusObject::bind(classes);
    Cooker::bind(classes);
    Tap::bind(classes);
    TapTimer::bind(classes);
    Changer::bind(classes);
    Shelf::bind(classes);
    Stack::bind(classes);
    Dispenser::bind(classes);
    Operator::bind(classes);
    Station::bind(classes);
    Table::bind(classes);
    Counter::bind(classes);
    Desk::bind(classes);
    Disco::bind(classes);
    CashRegister::bind(classes);
    Tree::bind(classes);
    Grow::bind(classes);
    Animal::bind(classes);
    Clock::bind(classes);
    Firefly::bind(classes);
    QuillmereObject::bind(classes);
    Mouse::bind(classes);
    MemoryEgg::bind(classes);
    Memory::bind(classes);
    Photo::bind(classes);
    DialogMemories::bind(classes);
    Customer::bind(classes);
    CustomerGroup::bind(classes);
    OrderBalloon::bind(classes);
    WalkToTask::bind(classes);
    WorkTask::bind(classes);
    QueueTask::bind(classes);
    ExitTask::bind(classes);
    ExitAllCharactersTask::bind(classes);
    LeaveStationTask::bind(classes);
    PlaceCustomerTask::bind(classes);
    // The free functions bind by group: tasks here, then events, shifts, screens and menus at the
    // end. Look in them for a class that has no line of its own.
    bindTaskClasses(classes);
    HintArrow::bind(classes);
    HintBubble::bind(classes);
    ScoreBar::bind(classes);
    EventBar::bind(classes);
    ProgressBar::bind(classes);
    bindEventClasses(classes);
    bindShiftClasses(classes);
    bindScreenClasses(classes);
    bindMenuClasses(classes);
}

} // namespace crumb
