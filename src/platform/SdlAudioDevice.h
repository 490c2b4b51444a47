#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/AudioDevice.h"
#include "platform/MusicMixer.h"
#include "platform/SdlSoundClip.h"
#include "platform/StreamMixer.h"

namespace crumb {

class Log;

/// Opens the sound device and gives its sound; without one, says why once and gives the silent device.
std::unique_ptr<AudioDevice> openAudioDevice(Log& log);

/// Sound through SDL's mixer: effects on its channels, and the music and streams mixed by us into its music hook,
/// since its own music plays one file at a time.
class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int channelCount = 32;

    /// Takes over the mixer that `openAudioDevice` opened, with that format.
    SdlAudioDevice(Log& log, const AudioFormat& format);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool audible() const override { return true; }
    std::shared_ptr<const SoundClip> loadClip(const std::filesystem::path& file) override;
    Voice play(const std::shared_ptr<const SoundClip>& clip, const PlayOptions& options) override;
    void stop(Voice voice) override;
    bool isPlaying(Voice voice) const override;
    void setEffectsVolume(double volume) override;

    void playMusic(const MusicTrack& track, std::string_view mood, Millis fade) override;
    void setMood(std::string_view mood, Millis fade) override;
    void stopMusic(Millis fade) override;
    void fadeMusic(double volume, Millis duration) override;
    void pauseMusic(bool paused) override;
    void setMusicVolume(double volume) override;

    std::unique_ptr<AudioStream> openStream(int sampleRate, int channels) override;

private:
    static void hook(void* device, std::uint8_t* stream, int bytes);
    int channelOf(Voice voice) const;

    Log& log_;
    AudioFormat format_;
    MusicMixer music_;
    StreamMixer streams_;
    std::vector<float> mixed_;
    std::map<std::string, std::weak_ptr<const SdlSoundClip>> clips_;
    std::set<std::string> unreadable_;
    std::array<std::uint64_t, channelCount> voices_{};
    /// What each channel plays, kept until the channel plays something else: a clip let go of while it is heard
    /// would otherwise stop.
    std::array<std::shared_ptr<const SoundClip>, channelCount> playing_{};
    std::uint64_t nextVoice_ = 1;
};

} // namespace crumb
