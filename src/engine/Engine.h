#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Millis.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Sound.h"
#include "engine/Texts.h"
#include "framework/Environment.h"
#include "framework/Random.h"

namespace crumb {

class Node;
class Canvas;
class Rasterizer;
class TextShaper;
class AudioDevice;
class VideoSource;

/// A time of day on the device's clock.
struct LocalTime {
    int hour = 0;   ///< 0 to 23
    int minute = 0; ///< 0 to 59
};

/// The devices that the platform lends the engine. Any may be absent: without a canvas nothing is drawn.
struct Devices {
    Canvas* canvas = nullptr;
    Rasterizer* rasterizer = nullptr;
    TextShaper* text = nullptr;
    AudioDevice* audio = nullptr;
    /// Opens a video file; absent: videos end at once.
    std::function<std::unique_ptr<VideoSource>(const std::filesystem::path&)> openVideo;
    /// Puts the window in full screen or back; absent: there is no window to change.
    std::function<void(bool)> setFullScreen{};
    /// Opens a web page in the device's browser; false when it could not. Absent: no page can be opened.
    std::function<bool(const std::string&)> openUrl{};
    /// Ends the game; absent: the game cannot be left from its menu.
    std::function<void()> quit{};
};

/// The engine's context: everything that a node, a scene or a game class reaches, handed in rather than global,
/// so that two games can run in one process.
class Engine {
public:
    Engine(Log& log, Environment::Options options, std::uint64_t seed = 1);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    Log& log() const { return env_.log(); }
    Environment& env() { return env_; }
    Classes& classes() { return env_.classes(); }
    /// The game's one generator: the same seed and taps replay the same game.
    Random& random() { return random_; }
    Resources& resources() { return resources_; }
    /// The text lookup of the current language.
    const Texts& texts() const { return texts_; }
    SceneManager& scenes() { return scenes_; }
    Sound& sound() { return sound_; }
    const Devices& devices() const { return devices_; }
    void setDevices(Devices devices) { devices_ = devices; }

    /// Builds an object from a descriptor; a node is attached to this engine before its `init` runs.
    std::shared_ptr<Object> build(const Record& desc);

    /// Runs a handler; a failure in it is logged and counted, and the frame goes on.
    template <class F>
    void guard(std::string_view where, F&& handler) {
        try {
            handler();
        } catch (const std::exception& e) {
            reportError(where, e.what());
        }
    }
    void reportError(std::string_view where, std::string_view what);
    /// Every failure reported so far, as "where: what".
    const std::vector<std::string>& errors() const { return errors_; }

    /// Game time since start-up.
    Millis time() const { return time_; }
    /// The time of day on the device, for what shows it (a clock on the wall); play never depends on it.
    LocalTime localTime() const;
    /// Where the time of day comes from; without one, the system's clock in its own time zone.
    void setLocalTimeSource(std::function<LocalTime()> source) { localTime_ = std::move(source); }
    /// One frame of the game: time moves on, the scene runs, removals take effect.
    void frame(Millis dt);
    /// Draws what the game shows on the engine's canvas, if it has one.
    void render();
    /// Runs the removals that the frame asked for. Called once at the end of every frame.
    void endFrame();
    void removeAtFrameEnd(std::shared_ptr<Node> node);
    void advanceTime(Millis dt) { time_ += dt; }

    /// The generator of particles and other looks: apart from the game's own, so that they never change the game.
    Random& effectsRandom() { return effectsRandom_; }

private:
    Environment env_;
    Random random_;
    Random effectsRandom_;
    Resources resources_{*this};
    Sound sound_{*this}; // before the scenes, whose nodes stop their loops as they go
    Texts texts_{env_};
    SceneManager scenes_{*this};
    Devices devices_;
    std::function<LocalTime()> localTime_;
    Millis time_ = 0;
    std::vector<std::shared_ptr<Node>> removals_;
    std::vector<std::string> errors_;
};

} // namespace crumb
