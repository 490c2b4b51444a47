#include "game/Modules.h"

#include <array>
#include <string_view>

#include "engine/Engine.h"

namespace crumb {

namespace {

// The order matters where a module reads another's tables as it loads: the constants before the balance
// values, the screen descriptions before the objects and scenes that add dialogs to them, the status
// display before the cooker that derives from it.
constexpr std::array<std::string_view, 46> kModules{
    "script/Constants",
    "script/Tasks",
    "script/Character",
    "script/TaskSystem",
    "script/Trophies",
    "script/Level",
    "script/Values",
    "script/Scenes",
    "script/Interstitial",
    "script/Shifts",
    "script/objects/View",
    "script/objects/Object",
    "script/objects/QuillmereObject",
    "script/objects/Mouse",
    "script/objects/Station",
    "script/objects/CashRegister",
    "script/objects/IngredientButton",
    "script/objects/Clock",
    "script/objects/StatusObject",
    "script/objects/Cooker",
    "script/objects/Tap",
    "script/objects/Shelf",
    "script/objects/Animal",
    "script/objects/Firefly",
    "script/objects/Grow",
    "script/objects/Changer",
    "script/objects/Tree",
    "script/objects/Stack",
    "script/objects/Dispenser",
    "script/objects/Operator",
    "script/objects/Disco",
    "script/objects/ProgressBar",
    "script/objects/MemoryEgg",
    "script/events/Event",
    "script/events/ClickFixEvent",
    "script/events/FixEvent",
    "script/events/LearnToRideEvent",
    "script/events/HiddenObjectEvent",
    "script/events/PopupEvent",
    "script/events/SearchSpotsEvent",
    "script/events/ShoutAndMakeEvent",
    "script/events/SpecialTreatEvent",
    "script/events/WhereIsMyEvent",
    "script/events/KeepItUpEvent",
    "script/Fireworks",
    "script/Memories",
};

} // namespace

void registerMainModule(Engine& engine) {
    engine.env().registerModule("script/Main", [](Environment& env) {
        // A module that is neither a file nor code is skipped: the ones after it still load.
        for (std::string_view module : kModules)
            env.dofile(module);
        return Value();
    });
}

} // namespace crumb
