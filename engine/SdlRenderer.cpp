#include "engine/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/AffineSpanFiller.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace eng {

namespace {
SdlRenderer* g_active = nullptr;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Size designSize) : renderer_(renderer), design_(designSize) {
    if (!g_active) g_active = this;
    SDL_RendererInfo info;
    software_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    Target window;
    window.points = design_;
    outputSize(window.pixelWidth, window.pixelHeight);
    targets_.push_back(window);
    batch_.reserve(6 * 1024);
}

SdlRenderer::~SdlRenderer() {
    flush();
    while (targets_.size() > 1) popTarget();
    if (g_active == this) {
        g_active = nullptr;
        Texture::dropAllDeviceTextures();
    }
}

SdlRenderer* SdlRenderer::active() { return g_active; }

void SdlRenderer::outputSize(int& width, int& height) const {
    width = 0;
    height = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &width, &height);
}

SDL_Texture* SdlRenderer::uploadPicture(SDL_Renderer* renderer, SDL_Surface* picture) {
    if (!renderer || !picture) return nullptr;
    // The software renderer copies and blends fastest between pixels of one channel order, so a
    // picture goes up in the window's order (with alpha) when the window's is one it has.
    SDL_RendererInfo info;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    const Uint32 windowFormat = window ? SDL_GetWindowPixelFormat(window) : Uint32(SDL_PIXELFORMAT_UNKNOWN);
    if (software && (windowFormat == SDL_PIXELFORMAT_RGB888 || windowFormat == SDL_PIXELFORMAT_ARGB8888)) {
        // streaming, so our own filler can read its pixels in place (the software renderer keeps
        // them in one surface either way)
        // The pixels are converted straight into the texture's own, with no copy between.
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, picture->w, picture->h);
        void* texels = nullptr;
        int pitch = 0;
        if (texture && SDL_LockTexture(texture, nullptr, &texels, &pitch) == 0) {
            const bool converted = SDL_ConvertPixels(picture->w, picture->h, picture->format->format, picture->pixels,
                                                     picture->pitch, SDL_PIXELFORMAT_ARGB8888, texels, pitch) == 0;
            SDL_UnlockTexture(texture);
            if (converted) return texture;
        }
        if (texture) SDL_DestroyTexture(texture);
    }
    return SDL_CreateTextureFromSurface(renderer, picture);
}

Vec2 SdlRenderer::designToPixel(Vec2 design, Size designSize, int pixelWidth, int pixelHeight) {
    if (designSize.width <= 0 || designSize.height <= 0) return Vec2();
    return Vec2(design.x * pixelWidth / designSize.width,
                (designSize.height - design.y) * pixelHeight / designSize.height);
}

Vec2 SdlRenderer::pixelToDesign(Vec2 pixel, Size designSize, int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) return Vec2();
    return Vec2(pixel.x * designSize.width / pixelWidth, designSize.height - pixel.y * designSize.height / pixelHeight);
}

void SdlRenderer::beginFrame(Color4B clearColor) {
    flush();
    while (targets_.size() > 1) popTarget();
    Target& window = top();
    window.clips.clear();
    outputSize(window.pixelWidth, window.pixelHeight);
    SDL_SetRenderTarget(renderer_, nullptr);
    applyClip();
    clear(clearColor);
    windowFillable_ = false;
    if (software_) {
        SDL_Window* sdlWindow = SDL_RenderGetWindow(renderer_);
        const SDL_Surface* pixels = sdlWindow ? SDL_GetWindowSurface(sdlWindow) : nullptr;
        windowFillable_ =
            pixels && pixels->pixels && !SDL_MUSTLOCK(pixels) &&
            (pixels->format->format == SDL_PIXELFORMAT_RGB888 || pixels->format->format == SDL_PIXELFORMAT_ARGB8888);
    }
}

void SdlRenderer::flush() {
    if (batch_.empty() && rects_.empty()) return;
    size_t done = 0;
    for (const RectCopy& copy : rects_) {
        drawGeometry(done, copy.at);
        if (copy.filled) {
            drawFill(copy);
        } else {
            drawRectCopy(copy);
        }
        done = copy.at;
    }
    drawGeometry(done, batch_.size());
    batch_.clear();
    rects_.clear();
}

void SdlRenderer::drawGeometry(size_t from, size_t to) {
    if (to <= from) return;
    // untextured triangles blend by the renderer's draw mode, textured ones by the texture's
    if (!batchTexture_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (SDL_RenderGeometry(renderer_, batchTexture_, batch_.data() + from, static_cast<int>(to - from), nullptr, 0) !=
        0) {
        static bool reported = false;
        if (!reported) {
            log("renderer: SDL_RenderGeometry failed: %s", SDL_GetError());
            reported = true;
        }
    }
}

void SdlRenderer::drawRectCopy(const RectCopy& copy) {
    const SDL_Rect dst{copy.dstX, copy.dstY, copy.dstW, copy.dstH};
    if (!batchTexture_) {
        // an opaque fill replaces what is under it, which needs no blending
        SDL_SetRenderDrawBlendMode(renderer_, copy.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, copy.r, copy.g, copy.b, copy.a);
        SDL_RenderFillRect(renderer_, &dst);
        return;
    }
    const SDL_Rect src{copy.srcX, copy.srcY, copy.srcW, copy.srcH};
    const bool tinted = copy.r != 255 || copy.g != 255 || copy.b != 255 || copy.a != 255;
    if (tinted) {
        SDL_SetTextureColorMod(batchTexture_, copy.r, copy.g, copy.b);
        SDL_SetTextureAlphaMod(batchTexture_, copy.a);
    }
    // each copy takes the texture's modes as they are when it is queued
    if (copy.opaque) SDL_SetTextureBlendMode(batchTexture_, SDL_BLENDMODE_NONE);
    if (copy.turned)
        SDL_RenderCopyEx(renderer_, batchTexture_, &src, &dst, copy.angle, nullptr,
                         static_cast<SDL_RendererFlip>(copy.flip));
    else
        SDL_RenderCopy(renderer_, batchTexture_, &src, &dst);
    if (copy.opaque) SDL_SetTextureBlendMode(batchTexture_, SDL_BLENDMODE_BLEND);
    // the copy took the tint with it; geometry keeps its colours in its vertices
    if (tinted) {
        SDL_SetTextureColorMod(batchTexture_, 255, 255, 255);
        SDL_SetTextureAlphaMod(batchTexture_, 255);
    }
}

void SdlRenderer::present() {
    flush();
    SDL_RenderPresent(renderer_);
}

void SdlRenderer::drawTriangles(Texture* texture, const Vertex* vertices, int count) {
    if (!vertices || count < 3) return;
    count -= count % 3;
    Target& target = top();
    if (!target.clips.empty() && target.clips.back().empty()) return;
    SDL_Texture* device = nullptr;
    if (texture) {
        device = texture->deviceTexture(renderer_);
        if (!device) return;
    }
    if (device != batchTexture_) {
        flush();
        batchTexture_ = device;
        batchTextureWidth_ = texture ? texture->getPixelsWide() : 0;
        batchTextureHeight_ = texture ? texture->getPixelsHigh() : 0;
        SDL_ScaleMode mode = SDL_ScaleModeNearest;
        batchTextureNearest_ = !device || (SDL_GetTextureScaleMode(device, &mode) == 0 && mode == SDL_ScaleModeNearest);
        Uint32 format = 0;
        int access = 0;
        batchTextureReadable_ = device && SDL_QueryTexture(device, &format, &access, nullptr, nullptr) == 0 &&
                                format == SDL_PIXELFORMAT_ARGB8888 && access == SDL_TEXTUREACCESS_STREAMING;
    }
    const float sx = target.points.width > 0 ? target.pixelWidth / target.points.width : 1.0f;
    const float sy = target.points.height > 0 ? target.pixelHeight / target.points.height : 1.0f;
    const float height = target.points.height;
    const size_t first = batch_.size();
    batch_.resize(first + static_cast<size_t>(count));
    SDL_Vertex* out = batch_.data() + first;
    for (int i = 0; i < count; ++i, ++out) {
        const Vertex& in = vertices[i];
        out->position.x = in.pos.x * sx;
        out->position.y = (height - in.pos.y) * sy;
        out->color.r = in.color.r;
        out->color.g = in.color.g;
        out->color.b = in.color.b;
        out->color.a = in.color.a;
        out->tex_coord.x = in.uv.x;
        out->tex_coord.y = in.uv.y;
    }
    if (software_ && count == 6 && !queueRectCopy(texture) && !queueFill() && !queueTurnedCopy()) splitTurnedQuad();
}

namespace {

bool sameCorner(const SDL_Vertex& x, const SDL_Vertex& y) {
    return x.position.x == y.position.x && x.position.y == y.position.y && x.tex_coord.x == y.tex_coord.x &&
           x.tex_coord.y == y.tex_coord.y;
}

// The two triangles of a quad as drawQuad makes them (a b c, a c d) give their corners a b c d
// when they are of one colour; false otherwise.
bool quadCorners(const SDL_Vertex* q, const SDL_Vertex* corners[4]) {
    if (!sameCorner(q[0], q[3]) || !sameCorner(q[2], q[4])) return false;
    corners[0] = &q[0];
    corners[1] = &q[1];
    corners[2] = &q[2];
    corners[3] = &q[5];
    for (int i = 1; i < 4; ++i)
        if (std::memcmp(&corners[i]->color, &q[0].color, sizeof(SDL_Color)) != 0) return false;
    return true;
}

// The least band of opaque rows (rows, and pixels) a copy is split for.
constexpr int kMinBandRows = 4;
constexpr int kMinBandPixels = 1024;
// How far (pixels) a quad's corners may be from a true rectangle for it to be copied as one.
constexpr double kCornerSlack = 0.01;
// How far (pixels) a corner may move when a slightly sheared quad is copied as a rectangle.
constexpr double kShearSlack = 0.25;

}  // namespace

// The texels of u0..u1 x v0..v1 as whole texel edges (they are, up to float error); false when the
// range is empty or reaches outside the texture.
bool SdlRenderer::texelRect(float u0, float v0, float u1, float v1, RectCopy& copy) const {
    if (u0 < 0 || v0 < 0 || u1 > 1 || v1 > 1) return false;
    auto texel = [](float x) { return static_cast<int>(std::lround(x)); };
    copy.srcX = texel(u0 * batchTextureWidth_);
    copy.srcY = texel(v0 * batchTextureHeight_);
    copy.srcW = texel(u1 * batchTextureWidth_) - copy.srcX;
    copy.srcH = texel(v1 * batchTextureHeight_) - copy.srcY;
    return copy.srcW > 0 && copy.srcH > 0;
}

// Takes the quad just added off the batch as a rectangle copy when the software renderer's copy
// draws what its triangles would: upright on screen and in the texture, not mirrored, one colour,
// a texture sampled at its nearest texel. Corners are cut down to whole pixels, as the triangle
// filler places them, so copies line up with the quads still drawn as triangles. Opaque texels
// copied in an opaque colour need no blending.
bool SdlRenderer::queueRectCopy(const Texture* texture) {
    if (!batchTextureNearest_) return false;
    const SDL_Vertex* corners[4];
    if (!quadCorners(&batch_[batch_.size() - 6], corners)) return false;
    const SDL_Vertex &a = *corners[0], &b = *corners[1], &c = *corners[2], &d = *corners[3];
    const bool rowsFirst = a.position.y == b.position.y && b.position.x == c.position.x &&
                           c.position.y == d.position.y && d.position.x == a.position.x;
    const bool columnsFirst = a.position.x == b.position.x && b.position.y == c.position.y &&
                              c.position.x == d.position.x && d.position.y == a.position.y;
    if (!rowsFirst && !columnsFirst) return false;
    // a and c are opposite corners; along a screen row only u may change, along a column only v
    const SDL_Vertex& rowFrom = rowsFirst ? a : b;
    const SDL_Vertex& rowTo = rowsFirst ? b : c;
    const SDL_Vertex& columnFrom = rowsFirst ? b : a;
    const SDL_Vertex& columnTo = rowsFirst ? c : b;
    if (rowFrom.tex_coord.y != rowTo.tex_coord.y || columnFrom.tex_coord.x != columnTo.tex_coord.x) return false;
    // not mirrored: u grows with x and v with y (screen y runs down, as v does)
    const float dx = c.position.x - a.position.x, dy = c.position.y - a.position.y;
    const float du = c.tex_coord.x - a.tex_coord.x, dv = c.tex_coord.y - a.tex_coord.y;
    if (dx == 0 || dy == 0) return false;
    if ((dx > 0) != (du > 0) || (dy > 0) != (dv > 0) || du == 0 || dv == 0) return false;
    const float u0 = std::min(a.tex_coord.x, c.tex_coord.x), u1 = std::max(a.tex_coord.x, c.tex_coord.x);
    const float v0 = std::min(a.tex_coord.y, c.tex_coord.y), v1 = std::max(a.tex_coord.y, c.tex_coord.y);
    if (u0 < 0 || v0 < 0 || u1 > 1 || v1 > 1) return false;
    auto edge = [](float x) { return static_cast<int>(std::floor(x)); };
    RectCopy copy;
    copy.at = batch_.size() - 6;
    copy.dstX = edge(std::min(a.position.x, c.position.x));
    copy.dstY = edge(std::min(a.position.y, c.position.y));
    copy.dstW = edge(std::max(a.position.x, c.position.x)) - copy.dstX;
    copy.dstH = edge(std::max(a.position.y, c.position.y)) - copy.dstY;
    if (batchTexture_ && !texelRect(u0, v0, u1, v1, copy)) return false;
    copy.r = a.color.r;
    copy.g = a.color.g;
    copy.b = a.color.b;
    copy.a = a.color.a;
    batch_.resize(batch_.size() - 6);
    // a quad that covers no pixel centre draws nothing
    if (copy.dstW <= 0 || copy.dstH <= 0) return true;
    if (!texture || copy.a != 255) {
        rects_.push_back(copy);
        return true;
    }
    const OpaqueRegions& opaque = texture->opaqueRegions();
    if (copy.srcW != copy.dstW || copy.srcH != copy.dstH) {
        copy.opaque = opaque.covers(copy.srcX, copy.srcY, copy.srcW, copy.srcH);
        rects_.push_back(copy);
        return true;
    }
    // at its own size, a picture's opaque rows are copied without blending and the rest above and
    // below them blended, when the opaque band is large enough to be worth a copy of its own
    const OpaqueRegions::Band band = opaque.opaqueBand(copy.srcX, copy.srcY, copy.srcW, copy.srcH);
    if (band.rows == copy.srcH || (band.rows >= kMinBandRows && band.rows * copy.srcW >= kMinBandPixels)) {
        const int bandEnd = band.firstRow + band.rows, end = copy.srcY + copy.srcH;
        const int parts[3][3] = {{copy.srcY, band.firstRow, 0}, {band.firstRow, bandEnd, 1}, {bandEnd, end, 0}};
        for (const auto& part : parts) {
            if (part[1] <= part[0]) continue;
            RectCopy piece = copy;
            piece.srcY = part[0];
            piece.dstY = copy.dstY + (part[0] - copy.srcY);
            piece.srcH = piece.dstH = part[1] - part[0];
            piece.opaque = part[2] != 0;
            rects_.push_back(piece);
        }
        return true;
    }
    rects_.push_back(copy);
    return true;
}

// Takes the quad just added off the batch for our own filler, which draws any parallelogram exactly
// (the triangle filler's two triangles, without its cost): a quad of one colour on the window,
// showing an upright rectangle of a texture whose pixels it can read.
bool SdlRenderer::queueFill() {
    if (!windowFillable_ || targets_.size() != 1 || !batchTexture_ || !batchTextureReadable_) return false;
    const SDL_Vertex* corners[4];
    if (!quadCorners(&batch_[batch_.size() - 6], corners)) return false;
    const SDL_Vertex &a = *corners[0], &b = *corners[1], &c = *corners[2], &d = *corners[3];
    auto meets = [](float ac, float bd) { return std::fabs(double(ac) - double(bd)) <= kCornerSlack; };
    if (!meets(a.position.x + c.position.x, b.position.x + d.position.x) ||
        !meets(a.position.y + c.position.y, b.position.y + d.position.y) ||
        a.tex_coord.x + c.tex_coord.x != b.tex_coord.x + d.tex_coord.x ||
        a.tex_coord.y + c.tex_coord.y != b.tex_coord.y + d.tex_coord.y)
        return false;
    // the texture's rectangle is upright: each side changes u only or v only
    const bool uFirst = b.tex_coord.y == a.tex_coord.y && d.tex_coord.x == a.tex_coord.x;
    const bool vFirst = b.tex_coord.x == a.tex_coord.x && d.tex_coord.y == a.tex_coord.y;
    if (!uFirst && !vFirst) return false;
    RectCopy fill;
    const float u0 = std::min(a.tex_coord.x, c.tex_coord.x), u1 = std::max(a.tex_coord.x, c.tex_coord.x);
    const float v0 = std::min(a.tex_coord.y, c.tex_coord.y), v1 = std::max(a.tex_coord.y, c.tex_coord.y);
    if (!texelRect(u0, v0, u1, v1, fill)) return false;
    fill.at = batch_.size() - 6;
    fill.filled = true;
    const SDL_Vertex* three[3] = {&a, &b, &d};
    for (int i = 0; i < 3; ++i) {
        fill.x[i] = three[i]->position.x;
        fill.y[i] = three[i]->position.y;
        fill.u[i] = three[i]->tex_coord.x;
        fill.v[i] = three[i]->tex_coord.y;
    }
    fill.r = a.color.r;
    fill.g = a.color.g;
    fill.b = a.color.b;
    fill.a = a.color.a;
    batch_.resize(batch_.size() - 6);
    rects_.push_back(fill);
    return true;
}

// Draws a queued fill into the window's pixels, after everything queued before it.
void SdlRenderer::drawFill(const RectCopy& fill) {
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface || !surface->pixels) return;
    SDL_RenderFlush(renderer_);
    void* texels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(batchTexture_, nullptr, &texels, &pitch) != 0) return;
    const PixelRows target{static_cast<uint8_t*>(surface->pixels), surface->w, surface->h, surface->pitch};
    const ConstPixelRows source{static_cast<const uint8_t*>(texels), batchTextureWidth_, batchTextureHeight_, pitch};
    SpanQuad quad;
    for (int i = 0; i < 3; ++i) {
        quad.x[i] = fill.x[i];
        quad.y[i] = fill.y[i];
        quad.u[i] = fill.u[i];
        quad.v[i] = fill.v[i];
    }
    quad.texelX = fill.srcX;
    quad.texelY = fill.srcY;
    quad.texelW = fill.srcW;
    quad.texelH = fill.srcH;
    quad.r = fill.r;
    quad.g = fill.g;
    quad.b = fill.b;
    quad.a = fill.a;
    SpanClip clip{0, 0, surface->w, surface->h};
    const Target& onWindow = top();
    if (!onWindow.clips.empty()) {
        const ClipRect& c = onWindow.clips.back();
        clip = SpanClip{c.x, c.y, c.w, c.h};
    }
    AffineSpanFiller::fill(target, surface->format->format == SDL_PIXELFORMAT_ARGB8888, clip, source, quad);
    SDL_UnlockTexture(batchTexture_);
}

// Takes the quad just added off the batch as a turned copy when it is a rectangle on screen, turned,
// mirrored or scaled on each axis any way, that shows an upright rectangle of the texture (or one
// stored turned in its sheet), in one colour, sampled at its nearest texel. The copy lands on whole
// pixels; SDL may pick a neighbouring texel where the triangles would not.
bool SdlRenderer::queueTurnedCopy() {
    if (!batchTexture_ || !batchTextureNearest_) return false;
    const SDL_Vertex* corners[4];
    if (!quadCorners(&batch_[batch_.size() - 6], corners)) return false;
    const SDL_Vertex &a = *corners[0], &b = *corners[1], &c = *corners[2], &d = *corners[3];
    // a parallelogram on screen and in the texture
    auto meets = [](float ac, float bd, double slack) { return std::fabs(double(ac) - double(bd)) <= slack; };
    if (!meets(a.position.x + c.position.x, b.position.x + d.position.x, kCornerSlack) ||
        !meets(a.position.y + c.position.y, b.position.y + d.position.y, kCornerSlack) ||
        a.tex_coord.x + c.tex_coord.x != b.tex_coord.x + d.tex_coord.x ||
        a.tex_coord.y + c.tex_coord.y != b.tex_coord.y + d.tex_coord.y)
        return false;
    // the texture's rectangle is upright: each side changes u only or v only
    const float du1 = b.tex_coord.x - a.tex_coord.x, dv1 = b.tex_coord.y - a.tex_coord.y;
    const float du2 = c.tex_coord.x - b.tex_coord.x, dv2 = c.tex_coord.y - b.tex_coord.y;
    double ab[2] = {double(b.position.x) - a.position.x, double(b.position.y) - a.position.y};
    double bc[2] = {double(c.position.x) - b.position.x, double(c.position.y) - b.position.y};
    double *uSide, *vSide;
    float du, dv;
    if (dv1 == 0 && du2 == 0 && du1 != 0 && dv2 != 0) {
        uSide = ab, vSide = bc, du = du1, dv = dv2;
    } else if (du1 == 0 && dv2 == 0 && dv1 != 0 && du2 != 0) {
        uSide = bc, vSide = ab, du = du2, dv = dv1;
    } else {
        return false;
    }
    // each side pointing the way its texture coordinate grows
    if (du < 0) uSide[0] = -uSide[0], uSide[1] = -uSide[1];
    if (dv < 0) vSide[0] = -vSide[0], vSide[1] = -vSide[1];
    const double width = std::hypot(uSide[0], uSide[1]), height = std::hypot(vSide[0], vSide[1]);
    if (width < 0.5 || height < 0.5) return false;
    // sheared more than a corner may move: not a rectangle
    const double dot = uSide[0] * vSide[0] + uSide[1] * vSide[1];
    if (std::fabs(dot) > kShearSlack * std::min(width, height)) return false;
    RectCopy copy;
    const float u0 = std::min(a.tex_coord.x, c.tex_coord.x), u1 = std::max(a.tex_coord.x, c.tex_coord.x);
    const float v0 = std::min(a.tex_coord.y, c.tex_coord.y), v1 = std::max(a.tex_coord.y, c.tex_coord.y);
    if (!texelRect(u0, v0, u1, v1, copy)) return false;
    // SDL turns the copy clockwise on screen (y down) about its centre, after mirroring it; the
    // texture's u runs along the turned x axis, and v along the turned y axis unless mirrored
    double angle = std::atan2(uSide[1], uSide[0]) * 180.0 / M_PI;
    int flip = uSide[0] * vSide[1] - uSide[1] * vSide[0] < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    // quarter turns exactly, which SDL turns without resampling; a half turn is both mirrors
    const double quarters = std::round(angle / 90.0);
    if (std::fabs(angle - quarters * 90.0) < 1e-3) angle = quarters * 90.0;
    if (std::fabs(angle) == 180.0) {
        angle = 0;
        flip ^= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
    }
    copy.at = batch_.size() - 6;
    copy.dstW = static_cast<int>(std::lround(width));
    copy.dstH = static_cast<int>(std::lround(height));
    const double centreX = (double(a.position.x) + c.position.x) * 0.5;
    const double centreY = (double(a.position.y) + c.position.y) * 0.5;
    // the corners cut down to whole pixels, as the triangle filler and the upright copies place them
    copy.dstX = static_cast<int>(std::floor(centreX - copy.dstW * 0.5));
    copy.dstY = static_cast<int>(std::floor(centreY - copy.dstH * 0.5));
    copy.r = a.color.r;
    copy.g = a.color.g;
    copy.b = a.color.b;
    copy.a = a.color.a;
    copy.turned = true;
    copy.angle = angle;
    copy.flip = flip;
    batch_.resize(batch_.size() - 6);
    rects_.push_back(copy);
    return true;
}

// The software renderer draws a pair of triangles that forms an upright rectangle as a rectangle
// copy, which mirrors a region stored turned in its sheet the wrong way. Such a quad is drawn as
// four triangles around its centre instead.
void SdlRenderer::splitTurnedQuad() {
    SDL_Vertex* q = &batch_[batch_.size() - 6];
    if (!sameCorner(q[0], q[3]) || !sameCorner(q[2], q[4])) return;
    const SDL_Vertex a = q[0], b = q[1], c = q[2], d = q[5];
    const bool rowsFirst = a.position.y == b.position.y && b.position.x == c.position.x &&
                           c.position.y == d.position.y && d.position.x == a.position.x;
    const bool columnsFirst = a.position.x == b.position.x && b.position.y == c.position.y &&
                              c.position.x == d.position.x && d.position.y == a.position.y;
    if (!rowsFirst && !columnsFirst) return;
    // along a screen row the texture must change in u only, else the region is turned
    const SDL_Vertex& rowFrom = rowsFirst ? a : b;
    const SDL_Vertex& rowTo = rowsFirst ? b : c;
    if (rowFrom.tex_coord.y == rowTo.tex_coord.y) return;
    SDL_Vertex centre = a;
    centre.position.x = (a.position.x + c.position.x) * 0.5f;
    centre.position.y = (a.position.y + c.position.y) * 0.5f;
    centre.tex_coord.x = (a.tex_coord.x + c.tex_coord.x) * 0.5f;
    centre.tex_coord.y = (a.tex_coord.y + c.tex_coord.y) * 0.5f;
    const SDL_Vertex corners[4] = {a, b, c, d};
    batch_.resize(batch_.size() - 6);
    for (int k = 0; k < 4; ++k) {
        batch_.push_back(corners[k]);
        batch_.push_back(corners[(k + 1) % 4]);
        batch_.push_back(centre);
    }
}

void SdlRenderer::pushClip(const Rect& worldRect) {
    flush();
    Target& target = top();
    const float sx = target.points.width > 0 ? target.pixelWidth / target.points.width : 1.0f;
    const float sy = target.points.height > 0 ? target.pixelHeight / target.points.height : 1.0f;
    ClipRect clip;
    const int x0 = static_cast<int>(std::floor(worldRect.minX() * sx));
    const int x1 = static_cast<int>(std::ceil(worldRect.maxX() * sx));
    const int y0 = static_cast<int>(std::floor((target.points.height - worldRect.maxY()) * sy));
    const int y1 = static_cast<int>(std::ceil((target.points.height - worldRect.minY()) * sy));
    clip.x = x0;
    clip.y = y0;
    clip.w = x1 - x0;
    clip.h = y1 - y0;
    if (!target.clips.empty()) {
        const ClipRect& outer = target.clips.back();
        const int ix0 = std::max(clip.x, outer.x), iy0 = std::max(clip.y, outer.y);
        const int ix1 = std::min(clip.x + clip.w, outer.x + outer.w);
        const int iy1 = std::min(clip.y + clip.h, outer.y + outer.h);
        clip = ClipRect{ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)};
    }
    target.clips.push_back(clip);
    applyClip();
}

void SdlRenderer::popClip() {
    flush();
    Target& target = top();
    if (target.clips.empty()) return;
    target.clips.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    const Target& target = top();
    if (target.clips.empty() || target.clips.back().empty()) {
        // an empty clip draws nothing (drawTriangles skips), so SDL needs no clip for it
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const ClipRect& c = target.clips.back();
    const SDL_Rect rect{c.x, c.y, c.w, c.h};
    SDL_RenderSetClipRect(renderer_, &rect);
}

bool SdlRenderer::pushTarget(Texture* texture) {
    if (!texture || !texture->isRenderTarget()) return false;
    SDL_Texture* device = texture->deviceTexture(renderer_);
    if (!device) return false;
    flush();
    if (SDL_SetRenderTarget(renderer_, device) != 0) {
        log("renderer: cannot draw into a texture: %s", SDL_GetError());
        applyClip();
        return false;
    }
    texture->retain();
    Target target;
    target.texture = texture;
    target.points = texture->getContentSize();
    target.pixelWidth = texture->getPixelsWide();
    target.pixelHeight = texture->getPixelsHigh();
    targets_.push_back(target);
    applyClip();
    return true;
}

void SdlRenderer::popTarget() {
    if (targets_.size() <= 1) return;
    flush();
    Texture* finished = top().texture;
    targets_.pop_back();
    SDL_Texture* previous = top().texture ? top().texture->deviceTexture(renderer_) : nullptr;
    SDL_SetRenderTarget(renderer_, previous);
    applyClip();
    finished->release();
}

void SdlRenderer::clear(Color4B color) {
    flush();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

Image SdlRenderer::readPixels() {
    flush();
    int width = 0, height = 0;
    outputSize(width, height);
    if (width <= 0 || height <= 0) return Image();
    SDL_Texture* current = SDL_GetRenderTarget(renderer_);
    if (current) SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    Image image(width, height);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), width * 4) != 0) {
        log("renderer: cannot read the frame back: %s", SDL_GetError());
        image = Image();
    }
    if (current) SDL_SetRenderTarget(renderer_, current);
    applyClip();
    return image;
}

Image SdlRenderer::readPixels(Texture* renderTarget) {
    if (!renderTarget || !renderTarget->isRenderTarget()) return Image();
    SDL_Texture* device = renderTarget->deviceTexture(renderer_);
    if (!device) return Image();
    flush();
    SDL_Texture* current = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, device) != 0) return Image();
    SDL_RenderSetClipRect(renderer_, nullptr);
    Image image(renderTarget->getPixelsWide(), renderTarget->getPixelsHigh());
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), image.width() * 4) != 0) {
        log("renderer: cannot read a render target back: %s", SDL_GetError());
        image = Image();
    }
    SDL_SetRenderTarget(renderer_, current);
    applyClip();
    return image;
}

}  // namespace eng
