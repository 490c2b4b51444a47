#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/AudioDevice.h"

namespace crumb {

/// Mixes the streams that the game writes as it goes (a video's sound) into the output, each converted from its
/// own rate and channels. Streams are written by the game and read by the audio thread.
class StreamMixer {
public:
    explicit StreamMixer(int sampleRate) : sampleRate_(sampleRate) {}
    ~StreamMixer();

    /// Nothing when the stream's format cannot be converted.
    std::unique_ptr<AudioStream> open(int sampleRate, int channels);
    void setVolume(double volume) { volume_ = static_cast<float>(volume); }
    /// Adds what the streams have to `frames` frames, interleaved left and right.
    void mix(float* out, std::size_t frames);

    struct Pipe;

private:
    const int sampleRate_;
    std::atomic<float> volume_ = 1;
    std::mutex mutex_;
    std::vector<std::shared_ptr<Pipe>> pipes_;
    std::vector<float> samples_;
};

} // namespace crumb
