#include "HeadlessGame.h"

namespace crumb::playtest {

HeadlessGame::HeadlessGame(Log& log, const RigOptions& options, std::uint64_t seed)
    : game_(log, Game::Options{options.data, options.language, seed}), canvas_(SdlCanvas::offscreen(1024, 768)) {
    Devices devices;
    devices.canvas = canvas_.get();
    devices.rasterizer = &rasterizer_;
    devices.text = &text_;
    devices.audio = &audio_;
    engine().setDevices(devices);
}

} // namespace crumb::playtest
