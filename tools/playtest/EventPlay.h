#pragma once

#include <string>
#include <vector>

namespace crumb::playtest {

class Hands;
class RoomView;

/// How a serving player sees to the day's event, by what the room shows: the bars over what must be kept going,
/// the things that want taps or show up for a while, what a party calls for over its table, a treat to hand out.
class EventPlay {
public:
    struct Pace {
        double topUpBelow; ///< a draining bar is topped up once it shows less than this
    };
    explicit EventPlay(Pace pace) : pace_(pace) {}

    /// One tap that the event wants now; false when it wants none.
    bool act(const RoomView& view, Hands& hands) const;
    /// What the event wants made beyond the guests' orders and not on the tray yet: the party's shouted order.
    std::vector<std::string> wanted(const RoomView& view) const;
    /// Whether the tray keeps this product for the event rather than for a guest (a treat).
    bool keeps(const RoomView& view, const std::string& product) const;

private:
    Pace pace_;
};

} // namespace crumb::playtest
