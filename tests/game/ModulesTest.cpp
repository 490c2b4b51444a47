/*
 * Runs the main script on a temporary data folder and checks which modules it loads, and in what
 * order, by a global string that each module adds its name to.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/Engine.h"
#include "game/Modules.h"

namespace crumb {
namespace {

TEST(ModulesTest, MainLoadsItsModulesInOrderAndSkipsThoseThatAreNowhere) {
    // The process id keeps test runs at the same time out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("crumbella-modules-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "script/objects");
    std::filesystem::create_directories(root / "English.lproj/script");
    std::ofstream(root / "English.lproj/script/Constants.desc") << "order = 'Constants'";
    std::ofstream(root / "script/Values.desc") << "order = order .. ' Values'";
    std::ofstream(root / "script/objects/Cooker.desc") << "order = order .. ' Cooker'";
    std::ofstream(root / "script/Memories.desc") << "order = order .. ' Memories'";
    RecordingLog log;
    {
        // Scoped so that the engine is gone before its folder is removed.
        Engine engine(log, Environment::Options{root, "English", true});
        registerMainModule(engine);
        engine.env().dofile("script/Main", true);
        EXPECT_EQ(engine.env().global("order"), Value("Constants Values Cooker Memories"));
    }
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace crumb
