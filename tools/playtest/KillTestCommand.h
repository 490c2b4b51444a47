#pragma once

#include <cstdint>
#include <filesystem>

namespace CLI {
class App;
}

namespace crumb::playtest {

struct KillTestRequest {
    std::filesystem::path saveDir;
    int kills = 200;
    std::uint64_t seed = 1;
};

CLI::App* addKillTestCommand(CLI::App& app, KillTestRequest& request);

/// `kill-test`: a child process saves the profile over and over and is killed at a random moment of it, again and
/// again; after each kill the profile must load whole, with at most the save that was under way lost.
int killTest(const KillTestRequest& request);

} // namespace crumb::playtest
