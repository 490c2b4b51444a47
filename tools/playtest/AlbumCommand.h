#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "RigOptions.h"

namespace CLI {
class App;
}

namespace crumb::playtest {

struct AlbumRequest {
    std::string level;
    std::string player = "good";
    std::uint64_t seed = 1;
    std::filesystem::path shots;
};

CLI::App* addAlbumCommand(CLI::App& app, RigOptions& options, AlbumRequest& request);

/// `album LEVEL`: plays the level as the player would, then opens the memories album over it, turns its pages,
/// asks to replay a captured memory and replays it, and closes it, by pointer; prints one line of what it saw.
int showAlbum(const RigOptions& options, const AlbumRequest& request);

} // namespace crumb::playtest
