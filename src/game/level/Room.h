#pragma once

#include <optional>
#include <vector>

#include "framework/Point.h"
#include "framework/Record.h"
#include "game/level/WaitingLine.h"

namespace crumb {

/// The room's ways in and out: where groups come in and leave, the line where they wait for a place, and the
/// line where they wait to pay.
class Room {
public:
    /// From the level's `room` record: `entrances`, `exits`, `queueIn`, `queueOut` (lists of points).
    static Room from(const Record* desc);

    int exitCount() const { return static_cast<int>(exits.size()); }
    /// The exit of that number from 0; the first one for a number the room lacks.
    Point exit(int index) const;

    std::vector<Point> entrances;
    std::vector<Point> exits;
    WaitingLine queueIn;
    WaitingLine queueOut;
};

} // namespace crumb
