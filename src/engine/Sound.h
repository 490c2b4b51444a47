#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/AudioDevice.h"

namespace crumb {

class Engine;
class Object;

/// The game's sound by resource id: effects (class "Sound": `file`, `volume`), one looping effect per object,
/// and music tracks (class "Music": `file`, `moods`, `volume`) with their moods. Without a device it is silent;
/// a sound that is asked for and not there is reported once.
class Sound {
public:
    explicit Sound(Engine& engine) : engine_(engine) {}

    /// Plays an effect once. `sections` are where a name without a section is looked for first.
    Voice playSample(std::string_view id, std::initializer_list<std::string_view> sections = {},
                     PlayOptions options = {});
    /// Loops an effect for an object, replacing the loop it had.
    void loopSample(const Object& owner, std::string_view id, double volume = 1, double pan = 0, double pitch = 1,
                    std::initializer_list<std::string_view> sections = {});
    void stopLoopSample(const Object& owner);
    bool hasLoop(const Object& owner) const { return loops_.count(&owner) != 0; }

    /// Plays a track in a mood. The same track changes only its mood, where it is; another track cross-fades.
    /// A quick fade takes a quarter of a second, a slow one two.
    void setMusicAndMood(std::string_view track, std::string_view mood, bool quickFade = true,
                         std::initializer_list<std::string_view> sections = {});
    void fadeMusic(double volume, Millis duration);
    void pauseMusic(bool paused);
    void stopMusic(Millis fade);
    const std::string& musicTrack() const { return track_; }
    const std::string& musicMood() const { return mood_; }

private:
    AudioDevice* device() const;
    std::shared_ptr<const SoundClip> clip(const std::filesystem::path& file);

    Engine& engine_;
    std::map<std::filesystem::path, std::shared_ptr<const SoundClip>> clips_;
    std::map<const Object*, Voice> loops_;
    std::string track_;
    std::string mood_;
};

} // namespace crumb
