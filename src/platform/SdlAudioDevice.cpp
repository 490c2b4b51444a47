/*
 * Opens SDL's mixer for one device at a time and plays effects on its channels, while music and
 * streams are mixed as floats in a hook that SDL calls on its audio thread. The game's calls
 * choose channels, hand out voices and pass music orders on to the music mixer. The hook and those
 * calls share the music and stream mixers, so the hook must be gone before they are destroyed.
 * Whatever fails on opening leads to the silent device, with the claim on the mixer given back.
 */
#include "platform/SdlAudioDevice.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "framework/Log.h"

namespace crumb {

namespace {

// SDL's mixer is one per process.
std::atomic<bool> deviceOpen = false;

/// A volume from the game; one that is not a number is silence rather than noise.
double unit(double volume) {
    return std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
}

// Scales to the mixer's whole steps, where full volume is 128: 0.5 becomes 64, and 1.7 is held to
// 128.
int mixVolume(double volume) {
    return static_cast<int>(std::lround(unit(volume) * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<AudioDevice> openAudioDevice(Log& log) {
    // Testing and claiming are one atomic step, so two callers cannot both go on to open the
    // mixer. Each failure below must clear the flag again, or sound would stay off for the rest of
    // the process.
    if (deviceOpen.exchange(true)) {
        log.warning("No sound: the sound device is in use already");
        return std::make_unique<NullAudioDevice>();
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.warning(std::string("No sound: ") + SDL_GetError());
        deviceOpen = false;
        return std::make_unique<NullAudioDevice>();
    }
    // Exactly this format, whatever the hardware has: SDL converts, and the music mixer's rate is then fixed.
    AudioFormat format{44100, AUDIO_S16SYS, 2};
    // The final 0 allows no change of format, so the hook can count on 16-bit stereo.
    if (Mix_OpenAudioDevice(format.sampleRate, format.sdlFormat, format.channels, 1024, nullptr, 0) != 0) {
        log.warning(std::string("No sound: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        deviceOpen = false;
        return std::make_unique<NullAudioDevice>();
    }
    return std::make_unique<SdlAudioDevice>(log, format);
}

// The hook may run as soon as it is set, so it comes last, when every member is built.
SdlAudioDevice::SdlAudioDevice(Log& log, const AudioFormat& format)
    : log_(log), format_(format), music_(format.sampleRate, log), streams_(format.sampleRate) {
    Mix_AllocateChannels(channelCount);
    Mix_HookMusic(&SdlAudioDevice::hook, this);
}

// The order matters. Once the hook is removed the audio thread no longer enters this object, and
// halting the channels ends their use of the clips, which may then be released. The flag is
// cleared last, so that a new device cannot open while this one is closing.
SdlAudioDevice::~SdlAudioDevice() {
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
    playing_ = {};
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

// A frame is two 16-bit samples, so 4096 bytes are 1024 frames. SDL adds the effect channels after
// this hook, so overwriting the block loses none of them.
void SdlAudioDevice::hook(void* device, std::uint8_t* stream, int bytes) {
    auto& self = *static_cast<SdlAudioDevice*>(device);
    auto frames = static_cast<std::size_t>(bytes) / (2 * sizeof(Sint16));
    self.mixed_.resize(2 * frames);
    self.music_.mix(self.mixed_.data(), frames);
    self.streams_.mix(self.mixed_.data(), frames);
    auto* out = reinterpret_cast<Sint16*>(stream);
    // Music and streams can add up beyond full scale: 0.8 and 0.5 make 1.3, which is held to 1 and
    // written as 32767 instead of wrapping round.
    for (std::size_t i = 0; i < 2 * frames; ++i)
        out[i] = static_cast<Sint16>(std::lround(std::clamp(self.mixed_[i], -1.0f, 1.0f) * 32767.0f));
}

// The cache holds weak pointers, so a clip lives as long as someone uses it and is loaded again
// after that. Callers asking for the same path meanwhile share one clip.
std::shared_ptr<const SoundClip> SdlAudioDevice::loadClip(const std::filesystem::path& file) {
    std::string key = file.string();
    if (auto found = clips_.find(key); found != clips_.end())
        if (auto clip = found->second.lock())
            return clip;
    // Reported once: after that the file is known not to play.
    if (unreadable_.contains(key))
        return nullptr;
    std::string error;
    auto clip = SdlSoundClip::load(file, format_, error);
    if (!clip) {
        log_.warning("sound " + key + ": " + error);
        unreadable_.insert(key);
        return nullptr;
    }
    clips_[key] = clip;
    return clip;
}

Voice SdlAudioDevice::play(const std::shared_ptr<const SoundClip>& clip, const PlayOptions& options) {
    music_.reportProblems();
    // A null clip, or one made by another kind of device, ends up without a chunk and gives an
    // empty voice.
    auto* ours = dynamic_cast<const SdlSoundClip*>(clip.get());
    Mix_Chunk* chunk = ours ? ours->chunk(options.pitch) : nullptr;
    if (!chunk)
        return {};
    // A free channel is chosen here and set up before it starts, so that its first moment is already heard at the
    // right volume and place. Only this thread starts channels, so it stays free meanwhile.
    int channel = 0;
    while (channel < channelCount && Mix_Playing(channel))
        ++channel;
    if (channel == channelCount)
        return {};
    // Panning lowers the far side and leaves the near one full: 0.5 gives 128 on the left and 255
    // on the right. A pan that is not a number counts as the centre.
    double pan = std::clamp(std::isfinite(options.pan) ? options.pan : 0.0, -1.0, 1.0);
    Mix_Volume(channel, mixVolume(options.volume));
    Mix_SetPanning(channel, static_cast<Uint8>(std::lround(255 * std::min(1.0, 1 - pan))),
                   static_cast<Uint8>(std::lround(255 * std::min(1.0, 1 + pan))));
    if (Mix_PlayChannel(channel, chunk, options.loop ? -1 : 0) != channel)
        return {};
    // The id carries its channel as the remainder: the first sound, on channel 3, is 1 * 32 + 3 =
    // 35. Counting from 1 keeps every id above zero.
    Voice voice{nextVoice_++ * channelCount + static_cast<std::uint64_t>(channel)};
    voices_[channel] = voice.id;
    playing_[channel] = clip;
    return voice;
}

// Gives -1 for a voice that has ended or whose channel was taken over. If voice 35 is over and
// channel 3 now plays voice 163, the stored id differs, so stopping 35 leaves the newer sound
// alone.
int SdlAudioDevice::channelOf(Voice voice) const {
    if (!voice)
        return -1;
    int channel = static_cast<int>(voice.id % channelCount);
    return voices_[channel] == voice.id && Mix_Playing(channel) ? channel : -1;
}

void SdlAudioDevice::stop(Voice voice) {
    if (int channel = channelOf(voice); channel >= 0)
        Mix_HaltChannel(channel);
}

bool SdlAudioDevice::isPlaying(Voice voice) const {
    return channelOf(voice) >= 0;
}

// The master volume acts on the mixer's channels, not on what the hook writes, so music and
// streams are untouched.
void SdlAudioDevice::setEffectsVolume(double volume) {
    Mix_MasterVolume(mixVolume(volume));
}

void SdlAudioDevice::playMusic(const MusicTrack& track, std::string_view mood, Millis fade) {
    music_.play(track, mood, fade);
}

void SdlAudioDevice::setMood(std::string_view mood, Millis fade) {
    music_.setMood(mood, fade);
    music_.reportProblems();
}

void SdlAudioDevice::stopMusic(Millis fade) {
    music_.stop(fade);
}

void SdlAudioDevice::fadeMusic(double volume, Millis duration) {
    music_.fadeTo(volume, duration);
}

void SdlAudioDevice::pauseMusic(bool paused) {
    music_.setPaused(paused);
}

// Streams are mixed beside the music in the hook, so they follow this volume and not the effects'
// one.
void SdlAudioDevice::setMusicVolume(double volume) {
    music_.setVolume(volume);
    streams_.setVolume(unit(volume));
}

std::unique_ptr<AudioStream> SdlAudioDevice::openStream(int sampleRate, int channels) {
    if (auto stream = streams_.open(sampleRate, channels))
        return stream;
    log_.warning("sound stream at " + std::to_string(sampleRate) + " Hz with " + std::to_string(channels) +
                 " channels cannot be played");
    // The temporary device is gone when this returns, so its stream must not refer back to it.
    return NullAudioDevice().openStream(sampleRate, channels);
}

} // namespace crumb
