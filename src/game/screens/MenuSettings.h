#pragma once

#include "game/profile/ProfileBook.h"

namespace crumb {

class Engine;
class Profiles;

/// The players and settings that the menus show and change, or nullptr before start-up has made them.
Profiles* profilesOf(Engine& engine);
/// Gives the settings to the devices: the volumes to the sound (none while the sound is turned off by its key),
/// full screen to the window.
void applySettings(Engine& engine, const Settings& settings);
/// Turns all sound off for the rest of the run, or back on at the volumes of the settings. The settings keep their
/// volumes: the key is a quick silence, not a change of them.
void toggleSound(Engine& engine);
/// The full-screen key: the window changes, and the settings keep the change like the settings dialog's box.
/// False when there are no settings yet to keep it in.
bool toggleFullScreen(Engine& engine);
/// Whether the sound is turned off by its key.
bool soundMuted(Engine& engine);

} // namespace crumb
