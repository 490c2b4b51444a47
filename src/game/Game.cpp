#include "game/Game.h"

#include "game/Modules.h"
#include "game/level/CruLevel.h"
#include "game/objects/Character.h"
#include "game/objects/CruCharacter.h"
#include "game/objects/Table.h"
#include "game/tasks/Task.h"
#include "game/tasks/TaskClasses.h"
#include "game/tasks/WalkToTask.h"

namespace crumb {

Game::Game(Log& log, Options options)
    : engine_(log, Environment::Options{std::move(options.data), std::move(options.language), true}, options.seed),
      startup_(engine_) {
    Task::bind(engine_.classes());
    CruLevel::bind(engine_.classes());
    SpriteExt::bind(engine_.classes());
    LevelObject::bind(engine_.classes());
    Character::bind(engine_.classes());
    CruCharacter::bind(engine_.classes());
    Table::bind(engine_.classes());
    WalkToTask::bind(engine_.classes());
    bindTaskClasses(engine_.classes());
    registerMainModule(engine_);
}

void Game::start() {
    startup_.run("script/Application");
    engine_.scenes().show("splash", "");
}

} // namespace crumb
