/*
 * Reads the album's layout from a config list into a flat vector and converts between a memory's
 * number and its room and shift.
 */
#include "game/memories/AlbumPlaces.h"

namespace crumb {

AlbumPlaces AlbumPlaces::from(const Value& config) {
    AlbumPlaces out;
    const Record* list = config.record();
    if (!list)
        return out;
    for (std::size_t i = 1, n = list->length(); i <= n; ++i) {
        AlbumPlace place;
        // Entries 1 to 5 get room 1; entry 6 gets (6 - 1) / 5 + 1 = 2.
        place.room = static_cast<int>((i - 1) / kPerRoom) + 1;
        if (const Record* entry = list->at(i).record()) {
            place.shift = static_cast<int>(entry->get(Key("shift")).asNumber(-1));
            place.at = toPoint(*entry);
        } else {
            // indexOf() refuses room 0, yet the entry keeps its slot so later numbers hold.
            place.room = 0;
        }
        out.places_.push_back(place);
    }
    return out;
}

int AlbumPlaces::indexOf(int room, int shift) const {
    for (std::size_t i = 0; i < places_.size(); ++i)
        if (places_[i].room == room && places_[i].shift == shift && room > 0)
            return static_cast<int>(i) + 1;
    return 0;
}

const AlbumPlace* AlbumPlaces::place(int index) const {
    if (index < 1 || index > size())
        return nullptr;
    return &places_[static_cast<std::size_t>(index) - 1];
}

} // namespace crumb
