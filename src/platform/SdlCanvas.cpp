/*
 * Draws textured and filled boxes through an SDL renderer, in layout units that a letterbox maps
 * to pixels. Pictures arrive premultiplied; where the renderer lacks the custom blend modes, a
 * straight-alpha copy is uploaded as well and the choice is made per blend mode. Fills and
 * pictures all end in one quad routine, which cuts upright boxes to the current clip itself. That
 * clip is kept in pixels and worked out anew when a clip is pushed or popped and on clearing.
 */
#include "platform/SdlCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/SdlTexture.h"

namespace crumb {

namespace {

// Premultiplied source: the colour is already scaled by its alpha.
const SDL_BlendMode premultipliedNormal =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
// The target's alpha is left as it is: added light brightens what is there without covering more
// of it.
const SDL_BlendMode premultipliedAdd =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
// 1 - (1 - s)(1 - d) = s + d (1 - s)
const SDL_BlendMode premultipliedScreen =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

// `premultiplied` tells whether the renderer takes the custom modes, and the texture and vertex
// colours must be of the matching kind.
SDL_BlendMode sdlBlendMode(BlendMode blend, bool premultiplied) {
    switch (blend) {
    case BlendMode::Normal:
        return premultiplied ? premultipliedNormal : SDL_BLENDMODE_BLEND;
    case BlendMode::Add:
        return premultiplied ? premultipliedAdd : SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
        // s d + d (1 - sa): right for a premultiplied source on every renderer.
        return SDL_BLENDMODE_MUL;
    // Without custom modes, adding stands in for screen and comes out brighter: opaque 0.5 over
    // 0.5 gives 1 instead of 0.75.
    case BlendMode::Screen:
        return premultiplied ? premultipliedScreen : SDL_BLENDMODE_ADD;
    }
    return SDL_BLENDMODE_BLEND;
}

Uint8 channel(float f) {
    return static_cast<Uint8>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f));
}

// Half-transparent red becomes 128, 0, 0, 128 when premultiplied and 255, 0, 0, 128 when straight.
// The wrong kind for the blend mode would apply alpha twice or not at all.
SDL_Color vertexColor(Color c, bool premultiplied) {
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    const float k = premultiplied ? a : 1.0f;
    return {channel(c.r * k), channel(c.g * k), channel(c.b * k), channel(a)};
}

// Divides each colour by alpha, rounding to nearest: 64 at alpha 128 gives (64 * 255 + 64) / 128 =
// 128. Alpha 0 returns early, as it would divide by zero. The limit of 255 keeps a colour larger
// than its alpha from spilling into the neighbouring channel.
std::uint32_t unpremultiply(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 0)
        return 0;
    if (a == 255)
        return p;
    const auto part = [&](int shift) {
        const std::uint32_t c = (p >> shift) & 0xff;
        return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a) << shift;
    };
    return (a << 24) | part(16) | part(8) | part(0);
}

// SDL refuses a blend mode the renderer cannot do, so setting one is the test. The draw blend mode
// is put back afterwards.
bool supportsPremultiplied(SDL_Renderer* renderer) {
    SDL_BlendMode old = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer, &old);
    const bool ok = SDL_SetRenderDrawBlendMode(renderer, premultipliedNormal) == 0 &&
                    SDL_SetRenderDrawBlendMode(renderer, premultipliedScreen) == 0;
    SDL_SetRenderDrawBlendMode(renderer, old);
    return ok;
}

SDL_Rect pixelRect(double left, double top, double right, double bottom) {
    const int l = static_cast<int>(std::lround(left)), t = static_cast<int>(std::lround(top));
    const int r = static_cast<int>(std::lround(right)), b = static_cast<int>(std::lround(bottom));
    return {l, t, std::max(0, r - l), std::max(0, b - t)};
}

} // namespace

// With no surface the renderer stays the caller's, and the destructor leaves it alone. It must
// outlive the canvas.
SdlCanvas::SdlCanvas(SDL_Renderer* renderer) : SdlCanvas(renderer, nullptr) {}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, SDL_Surface* ownedSurface)
    : renderer_(renderer), surface_(ownedSurface), premultiplied_(supportsPremultiplied(renderer)),
      alive_(std::make_shared<char>()) {
    // SDL's software renderer blends untextured shapes in Normal mode when asked to add, so fills stretch a
    // white picture instead, which blends right in every mode on every renderer.
    white_ = upload({1, 1, {0xffffffffu}});
    // Sets the clip to the layout from the start, so that drawing before the first `clear` already
    // keeps off the bars.
    applyClip();
}

// Gives a canvas that draws into memory and owns both surface and renderer. Null for an empty size
// or when SDL cannot make either.
std::unique_ptr<SdlCanvas> SdlCanvas::offscreen(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0)
        return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return nullptr;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlCanvas>(new SdlCanvas(renderer, surface));
}

// The white picture goes while its renderer still exists, and the token shared with uploaded
// textures is let go before the renderer is destroyed. The surface is freed last because the
// software renderer draws into it.
SdlCanvas::~SdlCanvas() {
    white_.reset();
    alive_.reset();
    if (surface_) {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
}

// Asked of the renderer each time, so drawing follows a change of window size at once. The pixel
// clip follows when `applyClip` next runs, as it does in `clear`.
Letterbox SdlCanvas::letterbox() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0)
        return {};
    return Letterbox::fit(w, h);
}

// The scaling is applied first, then the shift: at scale 2 with the viewport at 10, 0, the layout
// point 5, 3 lands on 20, 6.
Affine SdlCanvas::layoutToPixels() const {
    const Letterbox box = letterbox();
    return Affine::translation(box.viewport.x, box.viewport.y) * Affine::scaling(box.scale, box.scale);
}

// The pixels passed in are premultiplied in either case; the flag says how the texture is to hold
// them. The caller owns the result, which is null on failure.
SDL_Texture* SdlCanvas::makeTexture(const Pixels& pixels, bool premultiplied) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (!texture)
        return nullptr;
    const int pitch = pixels.width * 4;
    int status = 0;
    if (premultiplied) {
        status = SDL_UpdateTexture(texture, nullptr, pixels.data.data(), pitch);
    } else {
        std::vector<std::uint32_t> straight(pixels.data.size());
        std::transform(pixels.data.begin(), pixels.data.end(), straight.begin(), unpremultiply);
        status = SDL_UpdateTexture(texture, nullptr, straight.data(), pitch);
    }
    if (status != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// The length is checked first because SDL reads width times height words without knowing how many
// there are. The premultiplied copy is made for every renderer, since multiplying needs it even
// where the custom modes are lacking. Both copies pass to the returned texture.
std::unique_ptr<Texture> SdlCanvas::upload(const Pixels& pixels) {
    if (pixels.empty() || pixels.data.size() != static_cast<std::size_t>(pixels.width) * pixels.height)
        return nullptr;
    SDL_Texture* premultipliedCopy = makeTexture(pixels, true);
    if (!premultipliedCopy)
        return nullptr;
    SDL_Texture* straightCopy = nullptr;
    if (!premultiplied_) {
        straightCopy = makeTexture(pixels, false);
        if (!straightCopy) {
            SDL_DestroyTexture(premultipliedCopy);
            return nullptr;
        }
    }
    return std::make_unique<SdlTexture>(pixels.width, pixels.height, straightCopy, premultipliedCopy, alive_);
}

// The whole target is blackened, bars included, and then the viewport is filled. The clip is
// lifted because it would limit the fill, and blending is off so that a translucent colour
// replaces the black instead of mixing with it.
void SdlCanvas::clear(Color color) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // What the target holds is a composite, so it is stored premultiplied whatever the blending.
    const SDL_Color c = vertexColor(color, true);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const Rect v = viewport();
    const SDL_Rect r = pixelRect(v.x, v.y, v.right(), v.bottom());
    SDL_RenderFillRect(renderer_, &r);
    applyClip();
}

void SdlCanvas::drawQuad(SDL_Texture* texture, const Affine& transform, double width, double height, const Rect& uv,
                         Color color, BlendMode blend) {
    if (clipEmpty_)
        return;
    const Affine m = layoutToPixels() * transform;
    // The part of the box (in its own units) to draw: all of it, or for an upright box only what is inside the
    // clip. SDL's software renderer draws an upright box as a stretched blit that rounds its clipped source to
    // whole texels, so a small picture stretched far (a fill) would otherwise vanish under a clip.
    Rect part{std::min(0.0, width), std::min(0.0, height), std::abs(width), std::abs(height)};
    // An upright box can be cut along each axis by itself; a turned or slanted one is left to
    // SDL's clip.
    if (m.b == 0 && m.c == 0) {
        if (m.a == 0 || m.d == 0)
            return;
        // Takes the clip's edges back into the box's units: with a scale of 2 and a shift of 100,
        // a right edge at pixel 300 becomes 100, so a box 400 wide is drawn from 0 to 100. A
        // mirrored box has a negative scale that swaps the edges, hence the minimum and the
        // absolute size below.
        const double x0 = (clipPixels_.left() - m.tx) / m.a, x1 = (clipPixels_.right() - m.tx) / m.a;
        const double y0 = (clipPixels_.top() - m.ty) / m.d, y1 = (clipPixels_.bottom() - m.ty) / m.d;
        part = part.intersect({std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)});
        if (part.empty())
            return;
    }
    // Measured against the full box, so cutting does not shift or squeeze the picture: the cut at
    // 100 of 400 falls a quarter of the way across `uv`. A negative width runs the picture the
    // other way.
    const auto texel = [&](double x, double y) -> SDL_FPoint {
        const double fx = width != 0 ? x / width : 0, fy = height != 0 ? y / height : 0;
        return {static_cast<float>(uv.x + fx * uv.width), static_cast<float>(uv.y + fy * uv.height)};
    };
    const SDL_Color c = vertexColor(color, usesPremultiplied(blend));
    // The corners go round the box, so the triangles 0, 1, 2 and 0, 2, 3 share a diagonal and
    // cover it without overlap.
    const std::array<Point, 4> corners{Point{part.left(), part.top()}, Point{part.right(), part.top()},
                                       Point{part.right(), part.bottom()}, Point{part.left(), part.bottom()}};
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point p = m.apply(corners[i]);
        vertices[i] = {{static_cast<float>(p.x), static_cast<float>(p.y)}, c, texel(corners[i].x, corners[i].y)};
    }
    static constexpr std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    // The blend mode belongs to the texture, which may last have been drawn with another one, so
    // it is set before every draw.
    SDL_SetTextureBlendMode(texture, sdlBlendMode(blend, premultiplied_));
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// `source` is in the picture's pixels and becomes fractions of it: 32 in a picture 128 wide is
// 0.25. A texture of another canvas type, or one with nothing to draw from, is skipped.
void SdlCanvas::drawTexture(const Texture& texture, const Rect& source, const Affine& transform, double width,
                            double height, Color tint, BlendMode blend) {
    const auto* own = dynamic_cast<const SdlTexture*>(&texture);
    if (!own)
        return;
    SDL_Texture* t = own->forDrawing(usesPremultiplied(blend));
    if (!t)
        return;
    const double tw = own->width(), th = own->height();
    const Rect uv{source.x / tw, source.y / th, source.width / tw, source.height / th};
    drawQuad(t, transform, width, height, uv, tint, blend);
}

// White times the vertex colour is that colour, so one white pixel stretched over the box fills
// it.
void SdlCanvas::fillRect(const Affine& transform, double width, double height, Color color, BlendMode blend) {
    if (white_)
        drawTexture(*white_, {0, 0, 1, 1}, transform, width, height, color, blend);
}

// Each entry is already cut by the one below it, so an inner clip cannot reach outside an outer
// one and `applyClip` need look at the top alone.
void SdlCanvas::pushClip(const Rect& layoutRect) {
    clips_.push_back(clips_.empty() ? layoutRect : clips_.back().intersect(layoutRect));
    applyClip();
}

// A pop with no clip left changes nothing, and the layout remains the clip.
void SdlCanvas::popClip() {
    if (!clips_.empty())
        clips_.pop_back();
    applyClip();
}

void SdlCanvas::applyClip() {
    // Nothing is drawn on the bars, so the layout itself is the outermost clip.
    Rect layout{0, 0, kLayoutWidth, kLayoutHeight};
    if (!clips_.empty())
        layout = layout.intersect(clips_.back());
    const Letterbox box = letterbox();
    const Point tl = box.toPixels({layout.left(), layout.top()});
    const Point br = box.toPixels({layout.right(), layout.bottom()});
    const SDL_Rect r = pixelRect(tl.x, tl.y, br.x, br.y);
    // SDL may read an empty clip rectangle as no clip at all, so nothing is drawn instead.
    clipPixels_ = {double(r.x), double(r.y), double(r.w), double(r.h)};
    clipEmpty_ = r.w <= 0 || r.h <= 0;
    // For an empty clip SDL keeps its former rectangle, so every drawing path has to test
    // `clipEmpty_` first, as `drawQuad` does.
    if (!clipEmpty_)
        SDL_RenderSetClipRect(renderer_, &r);
}

void SdlCanvas::present() {
    SDL_RenderPresent(renderer_);
}

// Call this before `present`, after which SDL no longer vouches for what the target holds. Empty
// when the size or the pixels cannot be read.
Pixels SdlCanvas::readPixels() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0)
        return {};
    Pixels out{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h)};
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data.data(), w * 4) != 0)
        return {};
    // A window is opaque: what shows is the composite over black.
    for (std::uint32_t& p : out.data)
        p |= 0xff000000u;
    return out;
}

} // namespace crumb
