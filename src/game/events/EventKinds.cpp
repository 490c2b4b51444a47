/*
 * Registers the event classes and the room objects they use under their class names, and apart
 * from them the kinds that come as modules. Bases are registered before the classes that derive
 * from them by name, so a new class belongs below its parent.
 */
#include "game/events/EventKinds.h"

#include "engine/Engine.h"
#include "framework/Classes.h"
#include "game/events/ClickEvents.h"
#include "game/events/DanceEvent.h"
#include "game/events/Event.h"
#include "game/events/FixEvent.h"
#include "game/events/GestureEvent.h"
#include "game/events/KeepItUpEvent.h"
#include "game/events/LearnToRideEvent.h"
#include "game/events/OrderEvents.h"
#include "game/events/SearchSpotsEvent.h"
#include "game/events/WhereIsMyEvent.h"
#include "game/objects/Object.h"

namespace crumb {

void bindEventClasses(Classes& classes) {
    Event::bind(classes);
    FixEvent::bind(classes);
    KeepItUpEvent::bind(classes);
    ClickFixEvent::bind(classes);
    HiddenObjectEvent::bind(classes);
    PopupEvent::bind(classes);
    ShoutAndMakeEvent::bind(classes);
    SpecialTreatEvent::bind(classes);
    LearnToRideEvent::bind(classes);
    LearnToRideObject::bind(classes);
    SearchSpotsEvent::bind(classes);
    WhereIsMyEvent::bind(classes);
    // Room objects that events take as items: they act as any object until an event hands them over.
    classes.derive<LevelObject>("EventObject", "Object");
    // FixEvent::init gives this class name as its matchingItemType, so the two must be renamed
    // together.
    classes.derive<LevelObject>("FixableObject", "EventObject");
    // This class and PopupObject descend from Object directly, so whatever is given to EventObject
    // does not reach them.
    classes.derive<LevelObject>("HiddenObject", "Object");
    classes.derive<LevelObject>("PopupObject", "Object");
    classes.derive<LevelObject>("SearchSpotsObject", "EventObject");
    WhereIsMyObject::bind(classes);
}

void registerEventModules(Engine& engine) {
    registerGestureModule(engine);
    registerDanceEventModule(engine.env());
}

} // namespace crumb
