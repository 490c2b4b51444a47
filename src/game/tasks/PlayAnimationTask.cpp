/*
 * Starts a frame animation on the actor's sprite and holds the task until the timer, and with
 * `wait` the sprite's cycling too, is done. The sprite keeps the playback state, so each method
 * fetches it afresh through actor() and copes with its absence. A sound loop begun in start() is
 * stopped in finish().
 */
#include "game/tasks/PlayAnimationTask.h"

#include "framework/Classes.h"
#include "game/objects/SpriteExt.h"

namespace crumb {

void PlayAnimationTask::bind(Classes& classes) {
    classes.derive<PlayAnimationTask>("PlayAnimationTask", "ScriptTask")
        .field("animation", &PlayAnimationTask::animation)
        .field("cycles", &PlayAnimationTask::cycles)
        .field("frameTime", &PlayAnimationTask::frameTime)
        .field("whenFinished", &PlayAnimationTask::whenFinished)
        .field("reversed", &PlayAnimationTask::reversed)
        .field("playDuringStory", &PlayAnimationTask::playDuringStory)
        .field("loopSound", &PlayAnimationTask::loopSound)
        .field("volume", &PlayAnimationTask::volume)
        .field("pan", &PlayAnimationTask::pan)
        .field("pitch", &PlayAnimationTask::pitch);
}

std::optional<bool> PlayAnimationTask::start() {
    auto* sprite = dynamic_cast<SpriteExt*>(actor());
    if (!sprite)
        return false; // a missing actor never holds a story
    // Any text other than "default" means Stay.
    const auto finished = whenFinished == "default" ? SpriteExt::WhenFinished::Default : SpriteExt::WhenFinished::Stay;
    sprite->playAnimation(animation, cycles, frameTime, finished, reversed, playDuringStory.asBool(true));
    const Millis length = timer.duration.value_or(0);
    // Must follow playAnimation(), as it adjusts the animation just started. With a duration of
    // 3000 and 2 cycles, each cycle gets 1500. Without cycles there is no set length to stretch.
    if (frameTime < 0 && length > 0 && cycles > 0)
        sprite->matchFrameTimeTo(static_cast<double>(length));
    if (!loopSound.empty())
        sprite->loopSample(loopSound, volume.value_or(1), pan.value_or(0), pitch.value_or(1));
    return true;
}

bool PlayAnimationTask::update(Millis dt) {
    const bool expired = Task::update(dt);
    // An infinite timer counts as run out here, so without `wait` such a task ends on its first
    // update.
    if (!expired && !timer.infinite())
        return false;
    if (!wait)
        return true;
    auto* sprite = dynamic_cast<SpriteExt*>(actor());
    return !sprite || !sprite->isCyclingAnimation();
}

void PlayAnimationTask::finish() {
    if (loopSound.empty())
        return;
    if (auto* sprite = dynamic_cast<SpriteExt*>(actor()))
        sprite->stopLoopSample();
}

void PlayAnimationTask::skip() {
    // Touches the animation only; the sound loop is left to finish().
    if (auto* sprite = dynamic_cast<SpriteExt*>(actor()))
        sprite->finishCycleAnimation();
}

} // namespace crumb
