#pragma once

#include "game/tasks/Task.h"

namespace crumb {

/// The story begins: the bars slide in. Waits for them unless `wait` is false.
class StartStoryTask : public Task {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    std::optional<bool> start() override;
};

/// The story ends: the bars slide out, unless `barsAnimated` is false. Waits for them unless `wait` is false.
class EndStoryTask : public Task {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;
    std::optional<bool> start() override;

    bool barsAnimated = true;
};

} // namespace crumb
