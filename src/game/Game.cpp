/*
 * Assembles the game on its engine and runs its start-up. The constructor registers the classes,
 * modules and hooks and the PlayerManager callback; start runs the component list, and that
 * callback makes the profile, then the flow on top of it, then the screens on top of the flow.
 * Until then those three pointers are null.
 */
#include "game/Game.h"

#include "game/GameClasses.h"
#include "game/Modules.h"
#include "game/campaign/Campaign.h"
#include "game/events/EventKinds.h"
#include "game/screens/MenuSettings.h"
#include "game/shifts/ShiftHooks.h"

namespace crumb {

namespace {
constexpr std::string_view kCampaignGlobal = "campaign";
}

Game::Game(Log& log, Options options)
    : engine_(log, Environment::Options{std::move(options.data), std::move(options.language), true}, options.seed),
      startup_(engine_) {
    bindGameClasses(engine_.classes());
    registerMainModule(engine_);
    registerShiftHooks(engine_.env());
    registerEventModules(engine_);
    startup_.add("PlayerManager", [this](const Record& settings) { openProfiles(settings); });
}

void Game::openProfiles(const Record& settings) {
    const Value version = settings.get(Key("version"));
    profiles_ = std::make_unique<Profiles>(saveFolder_, version.isString() ? version.asString() : std::string("0"),
                                           BookLimits{static_cast<int>(Campaign(engine_.env()).levelCount())});
    for (const ProfileMessage& m : profiles_->messages())
        engine_.log().info("profile: " + m.text + ": " + m.detail);
    // A game that has kept nothing yet starts at the language's own volumes; they are saved with the first change.
    if (profiles_->players().empty() && profiles_->settings() == Settings{}) {
        Settings first;
        // The volume already in the settings is the fallback, so it stays when this global is
        // missing or is no number.
        first.soundVolume = engine_.env().global("defaultSoundVolume").asNumber(first.soundVolume);
        first.musicVolume = engine_.env().global("defaultMusicVolume").asNumber(first.musicVolume);
        profiles_->presetSettings(first);
    }
    flow_ = std::make_shared<CampaignFlow>(*profiles_, CampaignRules::from(engine_.env()));
    // The global holds a weak reference; the Game's own pointer keeps the flow alive.
    engine_.env().setGlobal(kCampaignGlobal, Value(std::weak_ptr<Object>(flow_)));
    screens_ = std::make_shared<CampaignScreens>(engine_, *flow_);
    screens_->install();
}

CampaignFlow* campaignOf(Engine& engine) {
    // The temporary shared pointer ends with this statement, so the plain pointer handed out is
    // good just as long as the Game holds the flow.
    return dynamic_cast<CampaignFlow*>(engine.env().global(kCampaignGlobal).object().get());
}

void Game::start() {
    startup_.run("script/Application");
    // The devices exist by now: they take the kept settings before the first scene.
    if (profiles_)
        applySettings(engine_, profiles_->settings());
    engine_.scenes().show("splash", "");
}

} // namespace crumb
