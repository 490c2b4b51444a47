/*
 * Turns resource ids into playing audio: an id is looked up in the engine's resources, the class
 * in its record is checked, its file is resolved, and the result goes to the audio device. Loaded
 * clips are kept by path, loops by the object that owns them, and the current track and mood by
 * name, which is how a repeated request is told from a new one. The device is asked for at each
 * use and may be null.
 */
#include "engine/Sound.h"

#include "engine/Engine.h"

namespace crumb {

AudioDevice* Sound::device() const {
    return engine_.devices().audio;
}

// The device must not be null here; playSample checks it first. Whatever the load gives is kept, a
// null included, so the same path is not loaded twice.
std::shared_ptr<const SoundClip> Sound::clip(const std::filesystem::path& file) {
    if (auto it = clips_.find(file); it != clips_.end())
        return it->second;
    auto made = device()->loadClip(file);
    clips_[file] = made;
    return made;
}

Voice Sound::playSample(std::string_view id, std::initializer_list<std::string_view> sections, PlayOptions options) {
    if (!device() || id.empty())
        return {};
    auto found = engine_.resources().find(id, sections);
    if (!found || found->entry->get(Key("class")).asString() != "Sound") {
        engine_.resources().reportMissing("sound", id);
        return {};
    }
    auto file = engine_.resources().dataFile(found->entry->get(Key("file")).asString());
    auto loaded = file ? clip(*file) : nullptr;
    if (!loaded) {
        engine_.resources().reportMissing("sound file", found->entry->get(Key("file")).asString());
        return {};
    }
    // The two volumes multiply: 0.5 from the caller and 0.8 in the entry play at 0.4.
    options.volume *= found->entry->get(Key("volume")).asNumber(1);
    return device()->play(loaded, options);
}

void Sound::loopSample(const Object& owner, std::string_view id, double volume, double pan, double pitch,
                       std::initializer_list<std::string_view> sections) {
    // Stopping comes first because the map holds one voice per object: overwriting it would leave
    // the old loop running with nothing to stop it by.
    stopLoopSample(owner);
    Voice v = playSample(id, sections, PlayOptions{volume, pan, pitch, true});
    if (v)
        loops_[&owner] = v;
}

void Sound::stopLoopSample(const Object& owner) {
    auto it = loops_.find(&owner);
    if (it == loops_.end())
        return;
    if (device())
        device()->stop(it->second);
    // Erased without a device too, so that hasLoop() turns false either way.
    loops_.erase(it);
}

void Sound::setMusicAndMood(std::string_view track, std::string_view mood, bool quickFade,
                            std::initializer_list<std::string_view> sections) {
    // The language's constants say how long a quick and a slow change take; the moods cross-fade over that time,
    // so that the tune goes on where it is.
    const Value constant = engine_.env().global(quickFade ? "musicFadeOut_quick" : "musicFadeOut_slow");
    const Millis fade =
        constant.isNumber() ? static_cast<Millis>(constant.asNumber()) : (quickFade ? quickCrossFade : slowCrossFade);
    if (track == track_) {
        if (mood != mood_ && device())
            device()->setMood(mood, fade);
        mood_ = std::string(mood);
        return;
    }
    auto found = engine_.resources().find(track, sections);
    if (!found || found->entry->get(Key("class")).asString() != "Music") {
        engine_.resources().reportMissing("music", track);
        return;
    }
    MusicTrack music;
    auto add = [&](std::string name, const Value& path) {
        if (auto file = engine_.resources().dataFile(path.asString()))
            music.moods.emplace_back(std::move(name), *file);
    };
    add("", found->entry->get(Key("file")));
    if (const Record* moods = found->entry->get(Key("moods")).record())
        for (const auto& [key, value] : *moods)
            if (key.isString())
                add(key.string(), value);
    // Reached only once the track is found; after a failed lookup the old names stay and the old
    // music plays on.
    track_ = std::string(track);
    mood_ = std::string(mood);
    if (device())
        device()->playMusic(music, mood, fade);
}

void Sound::fadeMusic(double volume, Millis duration) {
    if (device())
        device()->fadeMusic(volume, duration);
}

void Sound::pauseMusic(bool paused) {
    if (device())
        device()->pauseMusic(paused);
}

void Sound::stopMusic(Millis fade) {
    if (device())
        device()->stopMusic(fade);
    // With the names cleared, asking for the same track again starts it instead of only changing
    // its mood.
    track_.clear();
    mood_.clear();
}

} // namespace crumb
