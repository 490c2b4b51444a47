#pragma once

#include <optional>
#include <vector>

#include "framework/Point.h"
#include "framework/Record.h"
#include "framework/Ref.h"

namespace crumb {

class Character;

/// A line of spots where people wait their turn, front first: the entrance queue of groups waiting for a place,
/// the checkout queue of groups waiting to pay. Each spot holds at most one character; when one leaves, those
/// behind move up.
class WaitingLine {
public:
    struct Spot {
        Point at;
        Ref<Character> inQueueCharacter;
    };

    WaitingLine() = default;
    /// The spots of a list of points.
    static WaitingLine from(const Record* points);

    /// Takes the first free spot for the character; nothing when the line is full (it then waits behind the last).
    std::optional<std::size_t> join(Character& character);
    /// Frees the character's spot; everyone behind moves up one spot.
    void leave(const Character& character);
    /// The spot the character holds, or nothing.
    std::optional<std::size_t> spotOf(const Character& character) const;
    /// Where a character waits: its spot, or behind the last spot when the line is full.
    Point placeFor(std::optional<std::size_t> spot) const;

    std::vector<Spot>& spots() { return spots_; }
    const std::vector<Spot>& spots() const { return spots_; }
    bool empty() const { return spots_.empty(); }

private:
    std::vector<Spot> spots_;
};

} // namespace crumb
