#pragma once

#include <optional>
#include <vector>

#include "game/objects/Station.h"

namespace crumb {

/// The counter, where single guests stand, order and are served across it. Each spot holds one guest.
class Counter : public Station {
public:
    static void bind(Classes& classes);
    void init(const Record& desc) override;

    /// With a waiting guest picked, a tap sends it to a free spot.
    bool onClick() override;
    bool canPlace(CustomerGroup& group) const override;
    int maxOccupants() const override { return static_cast<int>(spots_.size()); }
    void comeIn(CustomerGroup& group) override;
    void leave(CustomerGroup& group) override;
    std::vector<Point> placesFor(const CustomerGroup& group) const override;
    void settle(Character& customer, std::size_t k) override;
    Point balloonPoint(const CustomerGroup& group) const override;
    Point workPointFor(const CustomerGroup& group) const override;
    /// The register's checkout closes the bags of the guests served here; the counter keeps none.
    void setBagsInactive() {}

private:
    struct Spot {
        Point at;
        std::optional<Point> workPos;
        Ref<CustomerGroup> group;
    };
    std::optional<std::size_t> spotOf(const CustomerGroup& group) const;

    std::vector<Spot> spots_;
};

} // namespace crumb
