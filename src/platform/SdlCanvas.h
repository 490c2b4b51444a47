#pragma once

#include <memory>
#include <vector>

#include "engine/Canvas.h"
#include "platform/Letterbox.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace crumb {

/// The canvas on an SDL renderer: the window's, or the software renderer on a surface in memory. Both take the
/// same path, so a screenshot shows what the window shows.
///
/// Blending: where the renderer takes custom blend modes, pictures stay premultiplied and every mode is exact.
/// The software renderer has only SDL's fixed modes, so pictures are kept with straight alpha for Normal and Add,
/// and premultiplied for Multiply (SDL's multiply mode is the premultiplied formula). Screen there falls back to
/// Add, which brightens the same way but saturates sooner over light colours.
class SdlCanvas final : public Canvas {
public:
    /// Draws through a renderer that the caller keeps alive for the canvas's lifetime.
    explicit SdlCanvas(SDL_Renderer* renderer);
    /// A canvas in memory of that many pixels, drawn by the software renderer; needs no video device.
    /// Nothing when the size is not positive or memory runs out.
    static std::unique_ptr<SdlCanvas> offscreen(int pixelWidth, int pixelHeight);
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;
    ~SdlCanvas() override;

    double pixelScale() const override { return letterbox().scale; }
    Rect viewport() const override { return letterbox().viewport; }
    /// Nothing when the pixels are empty, inconsistent or too large for the renderer.
    std::unique_ptr<Texture> upload(const Pixels& pixels) override;

    /// Paints the bars black and the layout in `color`.
    void clear(Color color) override;
    void drawTexture(const Texture& texture, const Rect& source, const Affine& transform, double width, double height,
                     Color tint, BlendMode blend) override;
    void fillRect(const Affine& transform, double width, double height, Color color, BlendMode blend) override;
    void pushClip(const Rect& layoutRect) override;
    void popClip() override;
    void present() override;
    /// The whole drawable, bars included, opaque. Read it before `present`: after it the contents are undefined.
    Pixels readPixels() override;

    /// Whether this renderer blends premultiplied pictures with custom modes.
    bool blendsPremultiplied() const { return premultiplied_; }

private:
    SdlCanvas(SDL_Renderer* renderer, SDL_Surface* ownedSurface);

    Letterbox letterbox() const;
    /// Layout units to the renderer's pixels.
    Affine layoutToPixels() const;
    bool usesPremultiplied(BlendMode blend) const { return premultiplied_ || blend == BlendMode::Multiply; }
    SDL_Texture* makeTexture(const Pixels& pixels, bool premultiplied);
    void drawQuad(SDL_Texture* texture, const Affine& transform, double width, double height, const Rect& uv,
                  Color color, BlendMode blend);
    /// Sets the renderer's clip from the top of the stack, always within the layout.
    void applyClip();

    SDL_Renderer* renderer_;
    SDL_Surface* surface_ = nullptr; ///< owned, with the renderer, by an offscreen canvas
    bool premultiplied_ = false;
    Rect clipPixels_; ///< the clip in force, in pixels
    bool clipEmpty_ = false;
    std::vector<Rect> clips_; ///< in layout units, each within the one below
    std::shared_ptr<void> alive_;
    std::unique_ptr<Texture> white_; ///< what fills are drawn with
};

} // namespace crumb
