/*
 * Joins the game's writes to the audio thread's reads through one SDL converter for each stream.
 * `open` shares a pipe between the mixer's list and the returned stream; `write` fills its
 * converter and `mix` drains it into the output. `mix` locks the list first and then a pipe, and
 * nothing else here holds both.
 */
#include "platform/StreamMixer.h"

#include <SDL.h>

namespace crumb {

/// A stream's converter, shared by the game's end and the mixer's, so that either may go first.
struct StreamMixer::Pipe {
    std::mutex mutex;
    SDL_AudioStream* converter = nullptr;
    bool closed = false;
    ~Pipe() { SDL_FreeAudioStream(converter); }
};

namespace {

class PipeStream : public AudioStream {
public:
    PipeStream(std::shared_ptr<StreamMixer::Pipe> pipe, int channels) : pipe_(std::move(pipe)), channels_(channels) {}
    ~PipeStream() override {
        // Sound still waiting is dropped: `mix` reads nothing from a closed pipe and removes it.
        std::lock_guard lock(pipe_->mutex);
        pipe_->closed = true;
    }
    void write(const float* samples, std::size_t frames) override {
        std::lock_guard lock(pipe_->mutex);
        SDL_AudioStreamPut(pipe_->converter, samples, static_cast<int>(frames * channels_ * sizeof(float)));
    }

private:
    std::shared_ptr<StreamMixer::Pipe> pipe_;
    int channels_;
};

} // namespace

StreamMixer::~StreamMixer() = default;

std::unique_ptr<AudioStream> StreamMixer::open(int sampleRate, int channels) {
    if (sampleRate <= 0 || channels < 1 || channels > 8)
        return nullptr;
    auto pipe = std::make_shared<Pipe>();
    pipe->converter =
        SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(channels), sampleRate, AUDIO_F32SYS, 2, sampleRate_);
    if (!pipe->converter)
        return nullptr;
    {
        std::lock_guard lock(mutex_);
        pipes_.push_back(pipe);
    }
    return std::make_unique<PipeStream>(std::move(pipe), channels);
}

void StreamMixer::mix(float* out, std::size_t frames) {
    std::lock_guard lock(mutex_);
    samples_.resize(2 * frames);
    const float volume = volume_;
    for (auto& pipe : pipes_) {
        std::size_t got = 0;
        bool closed = false;
        {
            std::lock_guard pipeLock(pipe->mutex);
            closed = pipe->closed;
            int bytes = closed ? 0
                               : SDL_AudioStreamGet(pipe->converter, samples_.data(),
                                                    static_cast<int>(2 * frames * sizeof(float)));
            // This counts floats, not frames: 4096 bytes are 1024 floats, or 512 stereo frames. A
            // stream that runs short leaves the rest of `out` as it was.
            got = bytes > 0 ? static_cast<std::size_t>(bytes) / sizeof(float) : 0;
        }
        for (std::size_t i = 0; i < got; ++i)
            out[i] += samples_[i] * volume;
        // The pipe's lock has been released by now, as this may destroy the pipe and its mutex.
        if (closed)
            pipe.reset();
    }
    std::erase(pipes_, nullptr);
}

} // namespace crumb
