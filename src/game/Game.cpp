#include "game/Game.h"

#include "game/GameClasses.h"
#include "game/Modules.h"
#include "game/events/EventKinds.h"
#include "game/shifts/ShiftHooks.h"

namespace crumb {

Game::Game(Log& log, Options options)
    : engine_(log, Environment::Options{std::move(options.data), std::move(options.language), true}, options.seed),
      startup_(engine_) {
    bindGameClasses(engine_.classes());
    registerMainModule(engine_);
    registerShiftHooks(engine_.env());
    registerEventModules(engine_);
}

void Game::start() {
    startup_.run("script/Application");
    engine_.scenes().show("splash", "");
}

} // namespace crumb
