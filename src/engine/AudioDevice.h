#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Millis.h"

namespace crumb {

/// A sound effect, decoded once and shared by everyone who plays it.
class SoundClip {
public:
    virtual ~SoundClip() = default;
    /// How long it lasts as recorded.
    virtual Millis length() const = 0;
};

/// How an effect is played.
struct PlayOptions {
    double volume = 1; ///< 0..1
    double pan = 0;    ///< -1 left .. 1 right
    double pitch = 1;  ///< speed factor: 2 is an octave up and half as long
    bool loop = false; ///< until stopped
};

/// A playing effect, to stop it. The default one is no effect at all.
struct Voice {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Voice&) const = default;
};

/// One piece of music in its moods. Each mood is its own file of the same length and tempo, so that a change of
/// mood goes on at the same place in the tune. The plain mood is "".
struct MusicTrack {
    std::vector<std::pair<std::string, std::filesystem::path>> moods;

    const std::filesystem::path* file(std::string_view mood) const {
        for (const auto& [name, path] : moods)
            if (name == mood)
                return &path;
        return nullptr;
    }
};

/// Cross-fade times for music.
inline constexpr Millis quickCrossFade = 250;
inline constexpr Millis slowCrossFade = 2000;

/// Sound that the game makes as it goes (a video's sound track): written a little ahead and heard as it comes.
/// Closing the stream ends it.
class AudioStream {
public:
    virtual ~AudioStream() = default;
    /// Interleaved samples in -1..1, at the rate and with the channels the stream was opened with.
    virtual void write(const float* samples, std::size_t frames) = 0;
};

/// The engine's sound: effects, music with moods, and streams. A file that is missing or damaged is reported once
/// and then plays as silence. Volumes are 0..1.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Whether anything is heard at all.
    virtual bool audible() const = 0;

    // Effects.
    /// The clip of that file, or nothing when it cannot be read.
    virtual std::shared_ptr<const SoundClip> loadClip(const std::filesystem::path& file) = 0;
    /// Starts a clip; gives no voice when it cannot play (no clip, every channel busy).
    virtual Voice play(const std::shared_ptr<const SoundClip>& clip, const PlayOptions& options) = 0;
    /// Stops a voice; a voice that has ended or was stopped already is left alone.
    virtual void stop(Voice voice) = 0;
    virtual bool isPlaying(Voice voice) const = 0;
    virtual void setEffectsVolume(double volume) = 0;

    // Music. One track plays at a time; starting another cross-fades to it.
    /// Starts a track from its beginning in a mood, fading it in (and whatever played before out) over `fade`.
    virtual void playMusic(const MusicTrack& track, std::string_view mood, Millis fade) = 0;
    /// Changes the mood of the playing track where it is, cross-fading over `fade`. A mood the track lacks keeps
    /// the one playing.
    virtual void setMood(std::string_view mood, Millis fade) = 0;
    virtual void stopMusic(Millis fade) = 0;
    /// Brings the music's own volume to `volume` over `duration` (on top of the music volume).
    virtual void fadeMusic(double volume, Millis duration) = 0;
    /// Holds the music where it is, or lets it go on.
    virtual void pauseMusic(bool paused) = 0;
    virtual void setMusicVolume(double volume) = 0;

    // Streams, heard at the music volume.
    virtual std::unique_ptr<AudioStream> openStream(int sampleRate, int channels) = 0;
};

/// The sound of a machine without a sound device, and of the test rig: hears nothing, plays nothing, answers as a
/// device would. A clip loads when its file exists and lasts no time.
class NullAudioDevice : public AudioDevice {
public:
    bool audible() const override { return false; }
    std::shared_ptr<const SoundClip> loadClip(const std::filesystem::path& file) override;
    Voice play(const std::shared_ptr<const SoundClip>&, const PlayOptions&) override { return {}; }
    void stop(Voice) override {}
    bool isPlaying(Voice) const override { return false; }
    void setEffectsVolume(double) override {}
    void playMusic(const MusicTrack&, std::string_view, Millis) override {}
    void setMood(std::string_view, Millis) override {}
    void stopMusic(Millis) override {}
    void fadeMusic(double, Millis) override {}
    void pauseMusic(bool) override {}
    void setMusicVolume(double) override {}
    std::unique_ptr<AudioStream> openStream(int sampleRate, int channels) override;
};

} // namespace crumb
