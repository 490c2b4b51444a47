#pragma once

#include <optional>
#include <vector>

#include "game/objects/Station.h"

namespace crumb {

/// A station where guests stand rather than sit: one group at a time, each guest on a spot of its own (`spots`,
/// each `{ x, y }`), facing the room. The dance floor is one.
class Desk : public Station {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;

    /// With a waiting group selected, a tap sends it here.
    bool onClick() override;

    bool canPlace(CustomerGroup& group) const override;
    int maxOccupants() const override { return static_cast<int>(spots_.size()); }
    std::vector<Point> placesFor(const CustomerGroup& group) const override;
    void settle(Character& customer, std::size_t k) override;
    Point balloonPoint(const CustomerGroup& group) const override;

    /// Where the tip of the group's order balloon points; above the first spot when not given.
    std::optional<Point> balloonPos;

private:
    std::vector<Point> spots_;
};

} // namespace crumb
