#pragma once

#include <string>

#include "game/tasks/Task.h"

namespace crumb {

// How the actor looks: its emotion, the way it faces, its animation set, its default animation. Each ends at once.

class EmotionTask : public Task {
public:
    static void bind(Classes& classes);
    std::optional<bool> start() override;

    std::string emotion; ///< "" clears it
};

class DirectionTask : public Task {
public:
    static void bind(Classes& classes);
    std::optional<bool> start() override;

    std::string direction = "down";
};

class BaseAnimationTask : public Task {
public:
    static void bind(Classes& classes);
    std::optional<bool> start() override;

    std::string baseAnimation;
};

class PlayDefaultAnimationTask : public Task {
public:
    static void bind(Classes& classes);
    std::optional<bool> start() override;
};

} // namespace crumb
