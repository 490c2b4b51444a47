#pragma once

#include <memory>
#include <string>
#include <vector>

#include "RigOptions.h"
#include "engine/AudioDevice.h"
#include "game/Game.h"
#include "platform/PangoTextShaper.h"
#include "platform/RsvgRasterizer.h"
#include "platform/SdlCanvas.h"

namespace crumb::playtest {

/// The real game without a window: the same start-up, pictures and text measures, no sound, and a canvas in
/// memory for screenshots. The component list's window and sound device are not opened: no one registers them here.
class HeadlessGame {
public:
    HeadlessGame(Log& log, const RigOptions& options, std::uint64_t seed = 1);

    Game& game() { return game_; }
    Engine& engine() { return game_.engine(); }
    SdlCanvas& canvas() { return *canvas_; }
    RsvgRasterizer& rasterizer() { return rasterizer_; }
    /// The web pages that the game asked to open.
    const std::vector<std::string>& pagesOpened() const { return pagesOpened_; }

private:
    Game game_;
    RsvgRasterizer rasterizer_;
    PangoTextShaper text_;
    NullAudioDevice audio_;
    std::unique_ptr<SdlCanvas> canvas_;
    std::vector<std::string> pagesOpened_;
};

} // namespace crumb::playtest
