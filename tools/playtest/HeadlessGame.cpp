/*
 * Builds the game on an offscreen canvas of 1024 by 768 and hands the engine its devices, which
 * are members of this same object.
 */
#include "HeadlessGame.h"

#include "platform/TheoraVideoSource.h"

namespace crumb::playtest {

HeadlessGame::HeadlessGame(Log& log, const RigOptions& options, std::uint64_t seed)
    : game_(log, Game::Options{options.data, options.language, seed}), canvas_(SdlCanvas::offscreen(1024, 768)) {
    Devices devices;
    devices.canvas = canvas_.get();
    devices.rasterizer = &rasterizer_;
    devices.text = &text_;
    devices.audio = &audio_;
    // Captures `this` and a reference to `log`, so both must outlive every video the engine opens
    // through it.
    devices.openVideo = [this, &log](const std::filesystem::path& file) -> std::unique_ptr<VideoSource> {
        return std::make_unique<TheoraVideoSource>(file, audio_, log);
    };
    // No browser here: every page asked for is kept, and none opens.
    devices.openUrl = [this](const std::string& url) {
        pagesOpened_.push_back(url);
        return false;
    };
    engine().setDevices(devices);
}

} // namespace crumb::playtest
