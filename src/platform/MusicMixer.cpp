/*
 * Mixes decks of looping mood streams into stereo, each sample scaled by its stream's gain, its
 * deck's gain and the common fade, pause and volume gains. The game's calls only set targets for
 * these ramps, and mix moves them on frame by frame. One mutex guards decks, ramps and the list of
 * problems. A replaced deck fades out, is set aside by mix and is freed by a later play, so files
 * are opened and normally closed away from the audio thread.
 */
#include "platform/MusicMixer.h"

#include <algorithm>
#include <cmath>

#include "framework/Log.h"
#include "platform/OggVorbisReader.h"

namespace crumb {

// Starts from the present value, so a new fade may interrupt a running one without a jump. With 0
// frames the value changes at once; from 0 to 1 in 441 frames the step is about 0.00227.
void MusicMixer::Ramp::set(double to, std::int64_t frames) {
    target = to;
    remaining = std::max<std::int64_t>(frames, 0);
    if (remaining == 0)
        value = to;
    else
        step = (to - value) / static_cast<double>(remaining);
}

double MusicMixer::Ramp::next() {
    if (remaining > 0) {
        // Lands on the target exactly, so that a finished fade is true silence.
        value = --remaining == 0 ? target : value + step;
    }
    return value;
}

MusicMixer::MusicMixer(int sampleRate, Log& log) : sampleRate_(sampleRate), log_(log) {}

// Defined here because the reader's type is only declared in the header, and destroying the
// streams needs it complete.
MusicMixer::~MusicMixer() = default;

namespace {

/// A volume from the game; one that is not a number is silence rather than noise.
double unit(double volume) {
    return std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
}

} // namespace

std::int64_t MusicMixer::framesOf(Millis ms) const {
    constexpr Millis hour = 3600 * 1000;
    // Every duration is held between 10 ms and an hour: a fade of 0 at 44100 Hz still takes 441
    // frames.
    return std::clamp(ms, declick, hour) * sampleRate_ / 1000;
}

// The mutex must be held by the caller. Each file is reported once in the mixer's life, so a
// damaged one does not fill the log.
void MusicMixer::problem(const std::string& file, std::string_view what) {
    if (reported_.insert(file).second)
        problems_.push_back("music " + file + ": " + std::string(what));
}

void MusicMixer::reportProblems() {
    std::vector<std::string> lines;
    {
        // Takes the lines out under the lock and logs them after it, so that mix never waits for
        // the log.
        std::lock_guard lock(mutex_);
        lines.swap(problems_);
    }
    for (const auto& line : lines)
        log_.warning(line);
}

void MusicMixer::play(const MusicTrack& track, std::string_view mood, Millis fade) {
    // Files are opened here, on the game's side, so that the audio thread never waits for the disk.
    auto deck = std::make_unique<Deck>();
    std::vector<std::pair<std::string, std::string>> failures;
    for (const auto& [name, path] : track.moods) {
        std::string error;
        auto reader = OggVorbisReader::open(path, error);
        if (reader && reader->sampleRate() != sampleRate_)
            error = "plays at " + std::to_string(reader->sampleRate()) + " Hz, not " + std::to_string(sampleRate_);
        // A reader at the wrong rate is dropped here as well; the remaining moods still play.
        if (!error.empty()) {
            failures.emplace_back(path.string(), error);
            continue;
        }
        // Streams start idle with gain 0, and only the chosen one is woken below.
        deck->moods.push_back({name, path.string(), std::move(reader), {}, true, false});
    }
    // The mood asked for, else the plain one, else whichever there is.
    auto chosen = std::find_if(deck->moods.begin(), deck->moods.end(), [&](auto& s) { return s.mood == mood; });
    if (chosen == deck->moods.end())
        chosen = std::find_if(deck->moods.begin(), deck->moods.end(), [](auto& s) { return s.mood.empty(); });
    if (chosen == deck->moods.end())
        chosen = deck->moods.begin();
    if (chosen != deck->moods.end()) {
        // Full at once, because the deck's own gain does the fading in. The reader already stands
        // at the start, so the stream need not go through the seek that wakes an idle one.
        chosen->gain.set(1, 0);
        chosen->idle = false;
    }
    deck->gain.set(1, framesOf(fade));

    // Declared outside the lock's block so that finished decks are destroyed after the lock is
    // released.
    std::vector<std::unique_ptr<Deck>> retired;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [file, error] : failures)
            problem(file, error);
        // All earlier decks are marked before the new one is added, which keeps at most one deck
        // not leaving; setMood and position depend on that. If no file opened, the new deck is
        // empty and the old music still fades out.
        for (auto& old : decks_) {
            old->leaving = true;
            old->gain.set(0, framesOf(fade));
        }
        decks_.push_back(std::move(deck));
        retired.swap(retired_);
    }
    reportProblems();
}

void MusicMixer::setMood(std::string_view mood, Millis fade) {
    std::lock_guard lock(mutex_);
    auto current = std::find_if(decks_.begin(), decks_.end(), [](auto& d) { return !d->leaving; });
    if (current == decks_.end())
        return;
    auto& moods = (*current)->moods;
    // A mood the track lacks changes nothing; otherwise the loop below would fade every stream to
    // silence.
    if (std::none_of(moods.begin(), moods.end(), [&](auto& s) { return s.mood == mood; }))
        return;
    for (auto& stream : moods)
        stream.gain.set(stream.mood == mood ? 1 : 0, framesOf(fade));
}

void MusicMixer::stop(Millis fade) {
    std::lock_guard lock(mutex_);
    for (auto& deck : decks_) {
        deck->leaving = true;
        deck->gain.set(0, framesOf(fade));
    }
}

void MusicMixer::fadeTo(double volume, Millis duration) {
    std::lock_guard lock(mutex_);
    fade_.set(unit(volume), framesOf(duration));
}

void MusicMixer::setPaused(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
    // Pausing fades for 10 ms and mix freezes only after that; resuming raises the target, so mix
    // runs again at once.
    pause_.set(paused ? 0 : 1, framesOf(0));
}

void MusicMixer::setVolume(double volume) {
    std::lock_guard lock(mutex_);
    volume_.set(unit(volume), framesOf(0));
}

std::int64_t MusicMixer::position() {
    std::lock_guard lock(mutex_);
    for (auto& deck : decks_)
        if (!deck->leaving)
            return deck->position;
    return -1;
}

void MusicMixer::mix(float* out, std::size_t frames) {
    // Cleared first, because the decks add to the buffer and the paused case returns early.
    std::fill(out, out + 2 * frames, 0.0f);
    std::lock_guard lock(mutex_);
    // Held: nothing moves on until it is let go, once the short fade-out has been heard.
    if (paused_ && pause_.silent())
        return;
    deckGain_.resize(frames);
    samples_.resize(2 * frames);
    for (auto& deck : decks_)
        mixDeck(*deck, out, frames);
    // Freeing a deck closes its files, so finished ones are only moved aside here. The move leaves
    // null pointers, which the erase then removes.
    for (auto& deck : decks_)
        if (deck->leaving && deck->gain.silent())
            retired_.push_back(std::move(deck));
    std::erase(decks_, nullptr);
    for (std::size_t i = 0; i < frames; ++i) {
        auto gain = static_cast<float>(fade_.next() * pause_.next() * volume_.next());
        out[2 * i] *= gain;
        out[2 * i + 1] *= gain;
    }
}

void MusicMixer::mixDeck(Deck& deck, float* out, std::size_t frames) {
    // Worked out once for the block: next advances the ramp, so calling it for each stream would
    // run the fade too fast.
    for (std::size_t i = 0; i < frames; ++i)
        deckGain_[i] = static_cast<float>(deck.gain.next());
    for (auto& stream : deck.moods) {
        if (stream.dead || (stream.idle && stream.gain.silent()))
            continue;
        if (stream.idle) {
            // Comes in where the others are, so that the tune goes on.
            stream.idle = false;
            // The deck's position does not wrap, so at 1,000,000 in a file of 400,000 frames the
            // stream enters at 200,000. The lower bound of 1 avoids a remainder by zero for an
            // empty file.
            if (!stream.reader->seek(deck.position % std::max<std::int64_t>(stream.reader->length(), 1))) {
                stream.dead = true;
                problem(stream.file, "cannot be played from the middle");
                continue;
            }
        }
        readLooping(stream, samples_.data(), frames);
        for (std::size_t i = 0; i < frames; ++i) {
            auto gain = static_cast<float>(stream.gain.next()) * deckGain_[i];
            out[2 * i] += samples_[2 * i] * gain;
            out[2 * i + 1] += samples_[2 * i + 1] * gain;
        }
        // A mood that has faded out is no longer decoded; its place is found again from the deck's
        // position.
        if (stream.gain.silent())
            stream.idle = true;
    }
    // Counts even when no stream sounds, so that a returning mood keeps its place in the tune.
    deck.position += static_cast<std::int64_t>(frames);
}

// With 1024 frames wanted and 300 left, the first read gives 300, the reader rewinds and the
// second read gives 724. A first read of 0 only means that the last block ended exactly at the
// file's end, so it takes a second one after the rewind to give the file up.
void MusicMixer::readLooping(MoodStream& stream, float* out, std::size_t frames) {
    std::size_t done = 0;
    bool rewound = false;
    while (done < frames) {
        std::size_t got = stream.reader->read(out + 2 * done, frames - done);
        done += got;
        if (done == frames)
            break;
        if (stream.reader->failed()) {
            stream.dead = true;
            problem(stream.file, "damaged");
            break;
        }
        // The end: straight on from the start, in the same buffer, so that the seam has no gap. A file that gives
        // nothing even from its start is given up.
        if ((got == 0 && rewound) || !stream.reader->seek(0)) {
            stream.dead = true;
            problem(stream.file, "has no sound");
            break;
        }
        rewound = true;
    }
    // After an early break the rest of the buffer is silence, not samples of another stream.
    std::fill(out + 2 * done, out + 2 * frames, 0.0f);
}

} // namespace crumb
