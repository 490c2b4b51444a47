/*
 * Reads a level's ways in and out from its `room` record and picks exits by number. The record's
 * lists count from 1, the vectors from 0.
 */
#include "game/level/Room.h"

namespace crumb {

namespace {
// Entries that are not records are skipped, so later points move up a number.
std::vector<Point> pointsOf(const Record* list) {
    std::vector<Point> points;
    if (list)
        for (std::size_t i = 1, n = list->length(); i <= n; ++i)
            if (const Record* p = list->at(i).record())
                points.push_back(toPoint(*p));
    return points;
}
} // namespace

Room Room::from(const Record* desc) {
    Room room;
    if (!desc)
        return room;
    room.entrances = pointsOf(desc->get(Key("entrances")).record());
    room.exits = pointsOf(desc->get(Key("exits")).record());
    room.queueIn = WaitingLine::from(desc->get(Key("queueIn")).record());
    room.queueOut = WaitingLine::from(desc->get(Key("queueOut")).record());
    return room;
}

// Without exits, groups leave by the first entrance, or by a fixed point when there is none.
Point Room::exit(int index) const {
    if (exits.empty())
        return entrances.empty() ? Point{-80, 400} : entrances.front();
    if (index < 0 || index >= exitCount())
        index = 0;
    return exits[static_cast<std::size_t>(index)];
}

} // namespace crumb
