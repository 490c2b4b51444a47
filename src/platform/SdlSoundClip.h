#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioDevice.h"

struct Mix_Chunk;

namespace crumb {

/// The format the sound device plays.
struct AudioFormat {
    int sampleRate = 44100;
    std::uint16_t sdlFormat = 0;
    int channels = 2;
};

/// An effect decoded into memory. SDL's mixer has no pitch, so each pitch is the clip resampled once, kept for
/// the next time; pitches are told apart to a hundredth.
class SdlSoundClip : public SoundClip {
public:
    /// The clip of an Ogg Vorbis file, or nothing with the reason in `error`.
    static std::shared_ptr<SdlSoundClip> load(const std::filesystem::path& file, const AudioFormat& format,
                                              std::string& error);
    ~SdlSoundClip() override;
    SdlSoundClip(const SdlSoundClip&) = delete;
    SdlSoundClip& operator=(const SdlSoundClip&) = delete;

    Millis length() const override;
    /// The clip at that pitch, in the device's format; made on first use. Nothing when it cannot be converted.
    Mix_Chunk* chunk(double pitch) const;
    /// Frames of the clip at that pitch.
    std::size_t frames(double pitch) const;

private:
    struct Converted;
    SdlSoundClip(std::vector<float> samples, int sampleRate, const AudioFormat& format);
    const Converted* converted(double pitch) const;

    std::vector<float> samples_; ///< stereo, interleaved, at the file's rate
    int sampleRate_;
    AudioFormat format_;
    mutable std::map<int, std::unique_ptr<Converted>> byPitch_;
};

} // namespace crumb
