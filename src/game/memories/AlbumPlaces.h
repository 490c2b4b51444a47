#pragma once

#include <vector>

#include "framework/Point.h"
#include "framework/Value.h"

namespace crumb {

/// One memory of the album: the day it belongs to and where its photo lies on its restaurant's page.
struct AlbumPlace {
    int room = 0;
    int shift = 0;
    Point at;
};

/// The album's memories, numbered from 1 in restaurant order, five to a restaurant, as `memoriesConfig` lists them.
class AlbumPlaces {
public:
    static constexpr int kPerRoom = 5;

    AlbumPlaces() = default;
    /// Reads a list of `{ shift, x, y }` records; entries that are no records keep their number and belong to no day.
    static AlbumPlaces from(const Value& config);

    /// The number of the day's memory, or 0 when the day has none.
    int indexOf(int room, int shift) const;
    /// The memory of a number, or nullptr outside the list.
    const AlbumPlace* place(int index) const;
    int size() const { return static_cast<int>(places_.size()); }
    /// How many pages the album has: one for each restaurant.
    int pages() const { return (size() + kPerRoom - 1) / kPerRoom; }

private:
    std::vector<AlbumPlace> places_;
};

} // namespace crumb
