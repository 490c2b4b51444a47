/*
 * Each call builds a fresh in-memory profile with nothing captured yet, numbered from the
 * environment's config and set to the given day.
 */
#include "game/memories/MemoryProfile.h"

#include "framework/Environment.h"

namespace crumb {

std::shared_ptr<MemoriesInMemory> memoriesForDay(const Environment& env, std::pair<int, int> roomAndShift) {
    auto memories = std::make_shared<MemoriesInMemory>(AlbumPlaces::from(env.global("memoriesConfig")));
    memories->setDay(roomAndShift.first, roomAndShift.second);
    return memories;
}

} // namespace crumb
