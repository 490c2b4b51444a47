#pragma once

#include <optional>

#include "framework/Point.h"
#include "framework/Ref.h"
#include "game/tasks/Task.h"

namespace crumb {

class Memory;
class MemoryProfile;

/// A memory moment of a story: on a day that has a memory the player has not captured yet, a `Memory` over the
/// screen circles a spot of the room and waits for a photo; the task lasts until the moment is over. A `dummy`
/// makes no moment and records the day's memory as missed, and so does a skip before the photo.
class MemoryTask : public Task {
public:
    static void bind(Classes& classes);
    std::optional<bool> start() override;
    bool update(Millis dt) override;
    void skip() override;

    Memory* memory() const { return memory_.get(); }

    Value circleTarget; ///< a node, or the name of one of the level's children
    std::optional<Point> circleOffset;
    std::optional<Point> cameraOffset;
    int numStars = 5;
    double circleRadius = 200;
    std::optional<Millis> startDuration;
    Millis circleDuration = 2000;
    std::optional<Millis> memoryDuration;
    std::optional<Millis> endDuration;
    bool dummy = false;
    int memoryIdx = 0;

private:
    MemoryProfile* profile() const;

    Ref<Memory> memory_;
};

} // namespace crumb
