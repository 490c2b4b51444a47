/*
 * Connects the stored settings with the sound device, the window and the keys that switch them.
 * Muting lives in a script global, apart from the settings, and applySettings() reads it each
 * time, so a volume changed during silence is stored but not heard. The toggles change their state
 * first and then apply the stored settings.
 */
#include "game/screens/MenuSettings.h"

#include "engine/AudioDevice.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "game/Game.h"
#include "game/profile/Profiles.h"
#include "game/screens/MenuWidgets.h"
#include "game/screens/PlayerDialogs.h"

namespace crumb {

namespace {
constexpr std::string_view kMutedGlobal = "soundMuted";
}

Profiles* profilesOf(Engine& engine) {
    CampaignFlow* flow = campaignOf(engine);
    return flow ? &flow->profiles() : nullptr;
}

bool soundMuted(Engine& engine) {
    return engine.env().global(kMutedGlobal).truthy();
}

void applySettings(Engine& engine, const Settings& settings) {
    const bool muted = soundMuted(engine);
    if (AudioDevice* audio = engine.devices().audio) {
        audio->setEffectsVolume(muted ? 0 : settings.soundVolume);
        audio->setMusicVolume(muted ? 0 : settings.musicVolume);
    }
    if (engine.devices().setFullScreen)
        engine.devices().setFullScreen(settings.fullScreen);
}

// Without profiles nothing changes, not even the mute flag, since there would be no volumes to
// apply.
void toggleSound(Engine& engine) {
    Profiles* profiles = profilesOf(engine);
    if (!profiles)
        return;
    engine.env().setGlobal(kMutedGlobal, Value(!soundMuted(engine)));
    applySettings(engine, profiles->settings());
}

// Changes a copy of the settings, stores it and applies what was stored. The box is set with
// setChecked(), which does not call `changed`; the settings are therefore not written a second
// time.
bool toggleFullScreen(Engine& engine) {
    Profiles* profiles = profilesOf(engine);
    if (!profiles)
        return false;
    Settings settings = profiles->settings();
    settings.fullScreen = !settings.fullScreen;
    profiles->setSettings(settings);
    applySettings(engine, profiles->settings());
    // A settings dialog open meanwhile shows the box as the key left it.
    if (Scene* scene = engine.scenes().current())
        for (const auto& child : scene->children())
            if (auto* dialog = dynamic_cast<DialogSettings*>(child.get()))
                if (auto* box = dynamic_cast<CheckBox*>(dialog->getChild("CHECK_FULLSCREEN")))
                    box->setChecked(settings.fullScreen);
    return true;
}

} // namespace crumb
