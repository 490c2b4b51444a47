#pragma once

#include <memory>
#include <string>
#include <vector>

namespace crumb {

class CruLevel;

/// A picture of a restaurant's art.
struct RoomPicture {
    std::string name;    ///< its animation set
    std::string res;     ///< its resource name
    std::string section; ///< the resource section it is in
};

/// That many different pictures of the restaurant, chosen at random with the game's generator: the pictures of
/// its resource section ("rest" and its number), or of the level's own room when the lists have no such
/// section. The room's background and long strips of furniture are none of them, and two entries of one drawing
/// count as one picture. Fewer come back when the section has fewer.
std::vector<std::shared_ptr<const RoomPicture>> randomRoomPictures(CruLevel& level, int count, int restaurant);

} // namespace crumb
