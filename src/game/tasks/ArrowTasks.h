#pragma once

#include <string>

#include "game/tasks/Task.h"

namespace crumb {

/// A hint arrow on the actor at `position` in the actor's units. With `wait` the task runs for its duration;
/// otherwise it ends at once, and the arrow stays either way.
class ArrowTask : public Task {
public:
    static void bind(Classes& classes);
    std::optional<bool> start() override;

    Value position;
    std::string arrowType;
    std::string id;
    Value arrow; ///< the arrow placed
};

/// Takes down the arrows of `id` ("" every arrow), by default with their fade, and runs for its duration.
/// Skipped, it takes down the arrow it was given in `arrow` at once.
class RemoveArrowTask : public Task {
public:
    static void bind(Classes& classes);
    std::optional<bool> start() override;
    void skip() override;

    std::string id;
    bool animated = true;
    Value arrow;
};

} // namespace crumb
