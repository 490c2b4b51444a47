#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/Millis.h"
#include "framework/Record.h"

namespace crumb {

/// A level's timeline: trigger records fired in list order, each `delay` ms after the one before it (a wait,
/// not a time from the start). It runs only while it is told to (the shift runs and no story holds it). The waits
/// before "spawn" records stretch by the level's `spawnDelay`, so that the difficulty sets how fast guests come.
class Timeline {
public:
    using Fire = std::function<void(const std::string& trigger, const RecordPtr& record)>;

    Timeline() = default;
    /// The timeline of a "TriggerSystem" descriptor: its `triggers` list.
    explicit Timeline(const Record& desc);

    void advance(Millis dt, const Fire& fire);
    /// The factor on the wait before each "spawn" record (1 leaves the file's delays as they are).
    void setSpawnDelay(double factor) { spawnDelay_ = factor > 0 ? factor : 1; }
    bool over() const { return next_ > triggers_.size(); }
    std::size_t count() const { return triggers_.size(); }
    /// How long is left until the last record fires, counting from now.
    Millis remaining() const;

private:
    Millis delayOf(const Record& record) const;

    std::vector<RecordPtr> triggers_;
    double spawnDelay_ = 1;
    std::size_t next_ = 1; ///< the record that fires next, from 1; past the end once all have fired
    Millis waited_ = 0;    ///< since the record before it
};

} // namespace crumb
