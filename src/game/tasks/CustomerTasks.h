#pragma once

#include <optional>

#include "game/tasks/Task.h"

namespace crumb {

/// A guest waits its group's turn: the group finds a place or joins the entrance queue. The group's first guest's
/// queueing ends when the group's patience has run out; being given a place cancels it instead.
class QueueTask : public Task {
public:
    static void bind(Classes& classes);
    std::optional<bool> start() override;
    bool update(Millis dt) override;
};

/// A guest walks out by an exit of the room (`exit`, from 0) and leaves the level.
class ExitTask : public Task {
public:
    static void bind(Classes& classes);
    std::optional<bool> start() override;
    bool update(Millis dt) override;
    void finish() override;
    void skip() override;

    int exit = 0;
};

/// Every character that a story made walks out and leaves; the staff and the guests stay.
class ExitAllCharactersTask : public Task {
public:
    static void bind(Classes& classes);
    std::optional<bool> start() override;
};

/// The actor is a customer group: it is on its way, and leaves the place it was at.
class LeaveStationTask : public Task {
public:
    static void bind(Classes& classes);
    std::optional<bool> start() override;

    Value station;
};

/// The actor, a customer group, is placed at the station `target`.
class PlaceCustomerTask : public Task {
public:
    static void bind(Classes& classes);
    std::optional<bool> start() override;

    Value target;
};

} // namespace crumb
