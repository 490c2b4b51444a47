/*
 * Turns sound and music requests into calls on the actor's sprite, the level or the engine's
 * sound. The work is done in start(): apart from the fade, the tasks return false, so the
 * scheduler finishes them at once and the next task in line can follow in the same call. The
 * sample tasks reach their sound through a SpriteExt actor and do nothing for another kind of
 * actor or for none.
 */
#include "game/tasks/SoundTasks.h"

#include "engine/Engine.h"
#include "framework/Classes.h"
#include "framework/ScriptError.h"
#include "game/level/CruLevel.h"
#include "game/objects/SpriteExt.h"
#include "game/tasks/TaskLevel.h"
#include "game/tasks/TaskSystem.h"

namespace crumb {

void PlaySoundTask::bind(Classes& classes) {
    classes.derive<PlaySoundTask>("PlaySoundTask", "ScriptTask").field("sound", &PlaySoundTask::sound);
}

std::optional<bool> PlaySoundTask::start() {
    // Tested before the cast, so a missing name is reported even when the actor could not play it.
    check(!sound.empty(), "Need to add sound");
    if (auto* sprite = dynamic_cast<SpriteExt*>(actor()))
        sprite->playSample(sound);
    return false;
}

void LoopSoundTask::bind(Classes& classes) {
    classes.derive<LoopSoundTask>("LoopSoundTask", "ScriptTask").field("sound", &LoopSoundTask::sound);
}

std::optional<bool> LoopSoundTask::start() {
    check(!sound.empty(), "Need to add sound");
    if (auto* sprite = dynamic_cast<SpriteExt*>(actor()))
        sprite->loopSample(sound);
    return false;
}

void StopLoopSoundTask::bind(Classes& classes) {
    classes.derive<StopLoopSoundTask>("StopLoopSoundTask", "ScriptTask");
}

std::optional<bool> StopLoopSoundTask::start() {
    if (auto* sprite = dynamic_cast<SpriteExt*>(actor()))
        sprite->stopLoopSample();
    return false;
}

void PlayMusicTask::bind(Classes& classes) {
    classes.derive<PlayMusicTask>("PlayMusicTask", "ScriptTask")
        .field("music", &PlayMusicTask::music)
        .field("mood", &PlayMusicTask::mood)
        .field("quickFade", &PlayMusicTask::quickFade);
}

std::optional<bool> PlayMusicTask::start() {
    CruLevel* level = levelOf(*this);
    // The level's mood is read only when the task names none and there is a level; otherwise the
    // task's own value goes on, nil included.
    const Value inMood = mood.isNil() && level ? level->get("musicMood") : mood;
    // Without a track of its own the level's plays on, in the mood asked: the level knows where its track is.
    if (music.isNil() && level)
        level->setMusicMood(inMood.asString(), quickFade);
    else
        system().engine().sound().setMusicAndMood(music.asString(), inMood.asString(), quickFade);
    return false;
}

void FadeMusicTask::bind(Classes& classes) {
    classes.derive<FadeMusicTask>("FadeMusicTask", "ScriptTask").field("volume", &FadeMusicTask::volume);
}

std::optional<bool> FadeMusicTask::start() {
    system().engine().sound().fadeMusic(volume, timer.duration.value_or(0));
    // With `wait` false the task stays running and the base update counts the same duration: a
    // fade of 2000 ms holds its place for 2000 ms.
    return !wait;
}

} // namespace crumb
