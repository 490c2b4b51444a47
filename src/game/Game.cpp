#include "game/Game.h"

#include "game/GameClasses.h"
#include "game/Modules.h"
#include "game/career/CampaignFlow.h"
#include "game/career/TrophyRules.h"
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
    flow_ = std::make_shared<CampaignFlow>(engine_, std::make_shared<ProgressInMemory>(trophyGoals(engine_.env())));
    CampaignFlow::install(engine_, flow_);
    engine_.scenes().show("splash", "");
}

} // namespace crumb
