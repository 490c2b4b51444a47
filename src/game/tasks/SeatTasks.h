#pragma once

#include <string>

#include "game/tasks/Task.h"

namespace crumb {

/// Seats the actor on the chair of that name, which the level must hold.
class SitTask : public Task {
public:
    static void bind(Classes& classes);
    std::optional<bool> start() override;

    std::string chair;
};

/// Raises the actor from the place where it sits, if it sits anywhere.
class StandUpTask : public Task {
public:
    static void bind(Classes& classes);
    std::optional<bool> start() override;
};

} // namespace crumb
