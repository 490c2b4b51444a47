#pragma once

#include <optional>

#include "framework/Point.h"
#include "game/objects/Object.h"

namespace crumb {

/// Someone who walks in the level: the heroine, the staff, customers, the story's cast and animals.
class Character : public LevelObject {
public:
    static void bind(Classes& classes);

    /// Whether the character takes work now: unless `workActive` is false, and for a stationary assistant only
    /// while `stationaryActive` is on.
    virtual bool isWorkActive() const;

    bool workActive = true;
    bool blockWork = false;
    /// An assistant's post; a character with one is stationary.
    std::optional<Point> waitPosition;
    bool stationaryActive = true;
};

} // namespace crumb
