/*
 * Holds a picture's SDL textures and checks a weak pointer to the renderer's life before handing
 * out or destroying them.
 */
#include "platform/SdlTexture.h"

#include <SDL.h>

namespace crumb {

SdlTexture::SdlTexture(int width, int height, SDL_Texture* straight, SDL_Texture* premultiplied,
                       std::weak_ptr<void> rendererAlive)
    : width_(width), height_(height), straight_(straight), premultiplied_(premultiplied),
      rendererAlive_(std::move(rendererAlive)) {}

SdlTexture::~SdlTexture() {
    // Destroying the renderer destroyed its textures already.
    if (rendererAlive_.expired())
        return;
    if (straight_)
        SDL_DestroyTexture(straight_);
    if (premultiplied_)
        SDL_DestroyTexture(premultiplied_);
}

SDL_Texture* SdlTexture::forDrawing(bool premultipliedColours) const {
    if (rendererAlive_.expired())
        return nullptr;
    // This is null too when the picture was given no copy of that kind.
    return premultipliedColours ? premultiplied_ : straight_;
}

} // namespace crumb
