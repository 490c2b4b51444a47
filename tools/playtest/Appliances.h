#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace crumb {
class IngredientButton;
}

namespace crumb::playtest {

class Hands;
class RoomView;

// What a player does at the appliances whose work asks more than one tap: the taps that time a work, refilling
// shelves and plates, and calling the helpers that work a shelf. Each looks at the room and taps; true when it
// tapped.

/// Whether a work runs now that takes every tap on the room: the player keeps still but for the tap in time.
bool roomHeldByWork(const RoomView& view);
/// Whether a tap on the source now would go astray: its running work would take it, or a changer none of whose
/// stages fits the tray yet would refuse it.
bool tapLater(const RoomView& view, IngredientButton& source);
/// A jar that is full, a changer that shows a piece of what the guests want: tapped at once.
bool tapInTime(const RoomView& view, Hands& hands, const std::function<std::vector<std::string>()>& wanted);

/// Whether a shelf's work is queued or running: other work would break it off.
bool restocking(const RoomView& view);
/// A shelf with an empty item is tapped.
bool restockShelves(const RoomView& view, Hands& hands);
/// A helper that works a shelf when its sprite is tapped is tapped when the shelf has work.
bool callOperators(const RoomView& view, Hands& hands);
/// A pile that is smaller than one that the guests want gets another unit from its source.
bool fillStacks(const RoomView& view, Hands& hands, const std::vector<std::string>& wanted);
/// A pile that has grown past every one the guests want, while they want a smaller one, is taken onto the tray
/// to be thrown away: it could not shrink back otherwise. The product taken, or nothing.
std::optional<std::string> takeStuckPile(const RoomView& view, Hands& hands, const std::vector<std::string>& wanted);

} // namespace crumb::playtest
