#pragma once

#include <string>

#include "game/tasks/Task.h"

namespace crumb {

/// The actor plays a sound once.
class PlaySoundTask : public Task {
public:
    static void bind(Classes& classes);
    std::optional<bool> start() override;

    std::string sound;
};

/// The actor's looping sound starts (it has one at a time).
class LoopSoundTask : public Task {
public:
    static void bind(Classes& classes);
    std::optional<bool> start() override;

    std::string sound;
};

/// The actor's looping sound stops.
class StopLoopSoundTask : public Task {
public:
    static void bind(Classes& classes);
    std::optional<bool> start() override;
};

/// The level's music changes track and mood; the level's own are the defaults.
class PlayMusicTask : public Task {
public:
    static void bind(Classes& classes);
    std::optional<bool> start() override;

    Value music;
    Value mood;
    bool quickFade = true;
};

/// The music fades to `volume` over the duration. With `wait` the task does not hold its place: the fade goes on
/// by itself.
class FadeMusicTask : public Task {
public:
    static void bind(Classes& classes);
    std::optional<bool> start() override;

    double volume = 0;
};

} // namespace crumb
