#include "engine/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Texture.h"
#include "engine/Log.h"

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

Vec2 SdlRenderer::designToPixel(Vec2 design, Size designSize, int pixelWidth, int pixelHeight) {
    if (designSize.width <= 0 || designSize.height <= 0) return Vec2();
    return Vec2(design.x * pixelWidth / designSize.width,
                (designSize.height - design.y) * pixelHeight / designSize.height);
}

Vec2 SdlRenderer::pixelToDesign(Vec2 pixel, Size designSize, int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) return Vec2();
    return Vec2(pixel.x * designSize.width / pixelWidth,
                designSize.height - pixel.y * designSize.height / pixelHeight);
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
}

void SdlRenderer::flush() {
    if (batch_.empty()) return;
    // untextured triangles blend by the renderer's draw mode, textured ones by the texture's
    if (!batchTexture_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (SDL_RenderGeometry(renderer_, batchTexture_, batch_.data(), static_cast<int>(batch_.size()), nullptr,
                           0) != 0) {
        static bool reported = false;
        if (!reported) {
            log("renderer: SDL_RenderGeometry failed: %s", SDL_GetError());
            reported = true;
        }
    }
    ++drawCalls_;
    batch_.clear();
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
    }
    const float sx = target.points.width > 0 ? target.pixelWidth / target.points.width : 1.0f;
    const float sy = target.points.height > 0 ? target.pixelHeight / target.points.height : 1.0f;
    const float height = target.points.height;
    for (int i = 0; i < count; ++i) {
        const Vertex& in = vertices[i];
        SDL_Vertex out;
        out.position.x = in.pos.x * sx;
        out.position.y = (height - in.pos.y) * sy;
        out.color.r = in.color.r;
        out.color.g = in.color.g;
        out.color.b = in.color.b;
        out.color.a = in.color.a;
        out.tex_coord.x = in.uv.x;
        out.tex_coord.y = in.uv.y;
        batch_.push_back(out);
    }
    if (software_ && count == 6) splitTurnedQuad();
}

// The software renderer draws a pair of triangles that forms an upright rectangle as a rectangle
// copy, which mirrors a region stored turned in its sheet the wrong way. Such a quad is drawn as
// four triangles around its centre instead.
void SdlRenderer::splitTurnedQuad() {
    SDL_Vertex* q = &batch_[batch_.size() - 6];
    auto same = [](const SDL_Vertex& x, const SDL_Vertex& y) {
        return x.position.x == y.position.x && x.position.y == y.position.y && x.tex_coord.x == y.tex_coord.x &&
               x.tex_coord.y == y.tex_coord.y;
    };
    if (!same(q[0], q[3]) || !same(q[2], q[4])) return;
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
