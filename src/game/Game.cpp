#include "game/Game.h"

#include "game/GameClasses.h"
#include "game/Modules.h"
#include "game/campaign/Campaign.h"
#include "game/events/EventKinds.h"
#include "game/screens/MenuProfile.h"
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
    startMenus();
    engine_.scenes().show("splash", "");
}

void Game::startMenus() {
    auto profile = std::make_shared<MenuProfileInMemory>();
    // Play begins with the campaign's first level that is there, or with the farmyard's test day.
    const Campaign campaign(engine_.env());
    profile->setNextLevel("script/shifts/test_rest1");
    for (std::size_t n = 1; n <= campaign.levelCount(); ++n) {
        auto file = campaign.levelFile(n);
        auto found = file ? engine_.resources().dataFile(*file) : std::nullopt;
        if (found && std::filesystem::is_regular_file(*found)) {
            profile->setNextLevel(std::filesystem::path(*file).replace_extension().string());
            break;
        }
    }
    menuProfile_ = profile;
    engine_.env().setGlobal("menuProfile", Value(std::weak_ptr<Object>(menuProfile_)));
    applySettings(engine_, profile->settings());
}

} // namespace crumb
