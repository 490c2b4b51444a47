#pragma once

#include <memory>

#include "engine/Canvas.h"

struct SDL_Texture;

namespace crumb {

/// A picture held by an SDL renderer. Renderers that blend premultiplied colours keep one copy; the software
/// renderer, which knows only SDL's fixed blend modes, keeps a straight-alpha copy for most modes and a
/// premultiplied one for multiplying.
class SdlTexture final : public Texture {
public:
    /// `rendererAlive` expires when the renderer goes, and with it every texture it made.
    SdlTexture(int width, int height, SDL_Texture* straight, SDL_Texture* premultiplied,
               std::weak_ptr<void> rendererAlive);
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;
    ~SdlTexture() override;

    int width() const override { return width_; }
    int height() const override { return height_; }
    /// The copy to draw with, or nullptr once the renderer is gone.
    SDL_Texture* forDrawing(bool premultipliedColours) const;

private:
    int width_;
    int height_;
    SDL_Texture* straight_;
    SDL_Texture* premultiplied_;
    std::weak_ptr<void> rendererAlive_;
};

} // namespace crumb
