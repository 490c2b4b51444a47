#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/Millis.h"

namespace crumb {

class Log;
class OggVorbisReader;

/// Plays the music: decodes the mood files of a track side by side, so that a change of mood cross-fades at the
/// same place in the tune, cross-fades from one track to the next, and loops each file without a gap. Commands come
/// from the game; `mix` is called by the audio thread. Gives stereo at one sample rate; a file at another rate is
/// reported and left out.
class MusicMixer {
public:
    /// The shortest change of gain: anything quicker is heard as a click.
    static constexpr Millis declick = 10;

    MusicMixer(int sampleRate, Log& log);
    ~MusicMixer();
    MusicMixer(const MusicMixer&) = delete;
    MusicMixer& operator=(const MusicMixer&) = delete;

    int sampleRate() const { return sampleRate_; }

    void play(const MusicTrack& track, std::string_view mood, Millis fade);
    void setMood(std::string_view mood, Millis fade);
    void stop(Millis fade);
    void fadeTo(double volume, Millis duration);
    void setPaused(bool paused);
    void setVolume(double volume);
    /// Logs what the audio thread found wrong since the last call.
    void reportProblems();

    /// Fills `frames` frames, interleaved left and right.
    void mix(float* out, std::size_t frames);

    /// Frames played of the current track since it started (not wrapped at the loop), or -1 with none.
    std::int64_t position();

private:
    /// A gain that moves in a straight line to its target, one step a frame.
    struct Ramp {
        double value = 0;
        double target = 0;
        double step = 0;
        std::int64_t remaining = 0;

        void set(double to, std::int64_t frames);
        double next();
        bool silent() const { return value == 0 && target == 0; }
    };
    struct MoodStream {
        std::string mood;
        std::string file;
        std::unique_ptr<OggVorbisReader> reader;
        Ramp gain;
        bool idle = true; ///< not decoding; placed at the deck's position when it is heard again
        bool dead = false;
    };
    /// One track with its moods.
    struct Deck {
        std::vector<MoodStream> moods;
        Ramp gain;
        std::int64_t position = 0;
        bool leaving = false;
    };

    std::int64_t framesOf(Millis ms) const;
    void mixDeck(Deck& deck, float* out, std::size_t frames);
    void readLooping(MoodStream& stream, float* out, std::size_t frames);
    void problem(const std::string& file, std::string_view what);

    const int sampleRate_;
    Log& log_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Deck>> decks_; ///< the one not leaving is the current track
    std::vector<std::unique_ptr<Deck>> retired_;
    Ramp fade_{1, 1, 0, 0};
    Ramp pause_{1, 1, 0, 0};
    Ramp volume_{1, 1, 0, 0};
    bool paused_ = false;
    std::vector<float> deckGain_;
    std::vector<float> samples_;
    std::vector<std::string> problems_;
    std::set<std::string> reported_;
};

} // namespace crumb
