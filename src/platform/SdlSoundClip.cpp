/*
 * Decodes an Ogg Vorbis file into stereo floats and turns them on demand into raw chunks in the
 * device's format, one for each pitch. `load` converts pitch 1 at once, so a format that cannot be
 * converted fails there and not at the first play. `chunk` and `frames` both go through
 * `converted`, which looks in `byPitch_` before it resamples. That map is filled inside const
 * methods and has no lock, so calls on one clip have to come one at a time.
 */
#include "platform/SdlSoundClip.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/OggVorbisReader.h"

namespace crumb {

// `chunk` points into `bytes` and holds no copy, so `bytes` must not be resized once the chunk is
// made.
struct SdlSoundClip::Converted {
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr;
    std::size_t frames = 0;
    // Freeing the chunk first also stops every channel that still plays it.
    ~Converted() { Mix_FreeChunk(chunk); }
};

std::shared_ptr<SdlSoundClip> SdlSoundClip::load(const std::filesystem::path& file, const AudioFormat& format,
                                                 std::string& error) {
    auto reader = OggVorbisReader::open(file, error);
    if (!reader)
        return nullptr;
    std::vector<float> samples(2 * static_cast<std::size_t>(reader->length()));
    std::size_t got = reader->read(samples.data(), static_cast<std::size_t>(reader->length()));
    if (reader->failed() || got == 0) {
        error = got == 0 ? "has no sound" : "damaged";
        return nullptr;
    }
    // The reader may give fewer frames than it announced; without the cut, `length` would count
    // the unread rest as sound.
    samples.resize(2 * got);
    std::shared_ptr<SdlSoundClip> clip(new SdlSoundClip(std::move(samples), reader->sampleRate(), format));
    if (!clip->chunk(1)) {
        error = std::string("cannot be converted: ") + SDL_GetError();
        return nullptr;
    }
    return clip;
}

SdlSoundClip::SdlSoundClip(std::vector<float> samples, int sampleRate, const AudioFormat& format)
    : samples_(std::move(samples)), sampleRate_(sampleRate), format_(format) {}

SdlSoundClip::~SdlSoundClip() = default;

Millis SdlSoundClip::length() const {
    // Two floats make a frame: 66150 floats are 33075 frames, which at 44100 Hz last 750 ms.
    return static_cast<Millis>(samples_.size() / 2) * 1000 / sampleRate_;
}

Mix_Chunk* SdlSoundClip::chunk(double pitch) const {
    const Converted* c = converted(pitch);
    return c ? c->chunk : nullptr;
}

std::size_t SdlSoundClip::frames(double pitch) const {
    const Converted* c = converted(pitch);
    return c ? c->frames : 0;
}

const SdlSoundClip::Converted* SdlSoundClip::converted(double pitch) const {
    // The key runs from 25 to 400. Pitches 1.0 and 1.004 both give 100 and share one chunk; NaN
    // and infinity count as 1.
    int hundredths = static_cast<int>(std::lround(std::clamp(std::isfinite(pitch) ? pitch : 1.0, 0.25, 4.0) * 100));
    if (auto found = byPitch_.find(hundredths); found != byPitch_.end())
        return found->second.get();

    // Played faster is the same samples taken as if recorded at a higher rate, converted to the device's rate.
    int sourceRate = static_cast<int>(std::lround(static_cast<double>(sampleRate_) * hundredths / 100));
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, 2, sourceRate, format_.sdlFormat,
                                                 static_cast<Uint8>(format_.channels), format_.sampleRate);
    if (!stream)
        return nullptr;
    auto result = std::make_unique<Converted>();
    // The converter holds back the end of what it was given, even when flushed: silence after the clip pushes it
    // through, and the result is cut to the length the clip has at this pitch.
    const std::vector<float> tail(2 * 4096, 0.0f);
    const std::size_t frameBytes =
        static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format_.sdlFormat) / 8 * format_.channels);
    // At pitch 1.5 a 44100 Hz clip is declared as 66150 Hz, so 44100 frames become 29400 on a
    // 44100 Hz device.
    const auto wanted = static_cast<std::size_t>(
        std::llround(static_cast<double>(samples_.size() / 2) * format_.sampleRate / sourceRate));
    bool ok = SDL_AudioStreamPut(stream, samples_.data(), static_cast<int>(samples_.size() * sizeof(float))) == 0 &&
              SDL_AudioStreamPut(stream, tail.data(), static_cast<int>(tail.size() * sizeof(float))) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        result->bytes.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
        int got = SDL_AudioStreamGet(stream, result->bytes.data(), static_cast<int>(result->bytes.size()));
        ok = got >= 0;
        result->bytes.resize(ok ? std::min(static_cast<std::size_t>(got), wanted * frameBytes) : 0);
    }
    SDL_FreeAudioStream(stream);
    if (!ok || result->bytes.empty() || frameBytes == 0)
        return nullptr;
    result->frames = result->bytes.size() / frameBytes;
    // The mixer reads these bytes in place. Moving the pointer into the map leaves them where they
    // are, so the chunk stays valid for as long as the entry does.
    result->chunk = Mix_QuickLoad_RAW(result->bytes.data(), static_cast<Uint32>(result->frames * frameBytes));
    if (!result->chunk)
        return nullptr;
    // Only successes are kept: a pitch that failed is tried again at the next call.
    return byPitch_.emplace(hundredths, std::move(result)).first->second.get();
}

} // namespace crumb
