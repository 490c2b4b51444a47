/*
 * Puts test files and descriptions before a real engine: `write` saves text under the folder the
 * engine is given, and `build` turns a description into an object.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "framework/Log.h"

namespace crumb {

/// An engine on a data folder of its own, made fresh for each test.
struct EngineFixture {
    EngineFixture() : dataRoot(makeRoot()), engine(log, Environment::Options{dataRoot, "English", true}) {}
    ~EngineFixture() { std::filesystem::remove_all(dataRoot); }

    void write(const std::string& path, const std::string& text) {
        const auto file = dataRoot / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    template <class T = Node>
    std::shared_ptr<T> build(Record desc) {
        // Null when the built object is no T.
        return std::dynamic_pointer_cast<T>(engine.build(desc));
    }

    static std::filesystem::path makeRoot() {
        static int counter = 0;
        // The process number keeps test programs running side by side apart, the counter the
        // fixtures within one.
        auto dir = std::filesystem::temp_directory_path() /
                   ("crumbella-engine-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(dir);
        return dir;
    }

    // Log and folder stand before the engine, whose constructor takes both.
    RecordingLog log;
    std::filesystem::path dataRoot;
    Engine engine;
};

} // namespace crumb
