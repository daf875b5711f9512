#pragma once
// The drawing backend on an SDL renderer (windowed, or headless on the software renderer).
// Design points (y up) are stretched to the current target on both axes. Triangles that share a
// texture and a clip are handed to SDL in one SDL_RenderGeometry call. On the software renderer a
// quad of one colour is copied instead wherever a copy draws it: an upright, unflipped one as a
// rectangle (without blending where its texels are all opaque). A quad that is not upright (turned,
// mirrored, scaled unevenly or sheared) is drawn into the window's pixels by our own affine span
// filler, or, where those pixels cannot be reached (render targets), as a turned copy when it is
// still a rectangle on screen. Both are far faster than SDL's triangle filler, which is left only
// what neither can draw.
#include <cstdint>
#include <vector>

#include "engine/Image.h"
#include "engine/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace eng {

class Texture;

class SdlRenderer : public Renderer {
public:
    // Borrows the SDL renderer, which must outlive this object. The first one made becomes the
    // active backend (render textures are made on it).
    SdlRenderer(SDL_Renderer* renderer, Size designSize);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    static SdlRenderer* active();
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    Size designSize() const { return design_; }

    // --- frame
    // Targets the window and clears it.
    void beginFrame(Color4B clear = Color4B(0, 0, 0, 255));
    // Hands every pending triangle to SDL.
    void flush();
    void present();

    // --- Renderer
    void drawTriangles(Texture* texture, const Vertex* vertices, int count) override;
    void pushClip(const Rect& worldRect) override;
    void popClip() override;

    // --- render targets: drawing goes into target (sized in points) until popTarget.
    [[nodiscard]] bool pushTarget(Texture* target);
    void popTarget();
    // Clears the current target (the whole of it, whatever the clip).
    void clear(Color4B color);

    // --- read-back of the window (call before present), or of a render target
    Image readPixels();
    Image readPixels(Texture* renderTarget);
    // The pixel size of the window's drawing surface.
    void outputSize(int& width, int& height) const;

    // A device texture of the picture's pixels for renderer, in the format it draws fastest from;
    // null on failure. The surface is only read.
    static SDL_Texture* uploadPicture(SDL_Renderer* renderer, SDL_Surface* picture);

    // Design point -> pixel of a surface of pixelWidth x pixelHeight, and back. The same mapping
    // serves drawing, input and pixel reads.
    static Vec2 designToPixel(Vec2 design, Size designSize, int pixelWidth, int pixelHeight);
    static Vec2 pixelToDesign(Vec2 pixel, Size designSize, int pixelWidth, int pixelHeight);

private:
    struct ClipRect {
        int x = 0, y = 0, w = 0, h = 0;
        bool empty() const { return w <= 0 || h <= 0; }
    };
    struct Target {
        Texture* texture = nullptr;  // retained; null for the window
        Size points;
        int pixelWidth = 0, pixelHeight = 0;
        std::vector<ClipRect> clips;
    };
    // A rectangle copy (or flat fill, without a texture) that goes before batch_[at]. A turned
    // copy is mirrored first (flip: 1 across its vertical axis, 2 across its horizontal one), then
    // turned clockwise by angle degrees about the centre of dst.
    struct RectCopy {
        size_t at = 0;
        int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
        int dstX = 0, dstY = 0, dstW = 0, dstH = 0;
        uint8_t r = 255, g = 255, b = 255, a = 255;
        bool opaque = false;  // every texel copied is opaque and so is the colour: no blending
        bool turned = false;
        double angle = 0;
        int flip = 0;
        // drawn by our own filler into the window's pixels: corners a, b, d (pixels) and their
        // texture coordinates; src is the texel rectangle
        bool filled = false;
        float x[3] = {}, y[3] = {}, u[3] = {}, v[3] = {};
    };
    Target& top() { return targets_.back(); }
    void applyClip();
    void splitTurnedQuad();
    bool queueRectCopy(const Texture* texture);
    bool queueTurnedCopy();
    bool queueFill();
    void drawFill(const RectCopy& fill);
    bool texelRect(float u0, float v0, float u1, float v1, RectCopy& copy) const;
    void drawGeometry(size_t from, size_t to);
    void drawRectCopy(const RectCopy& copy);

    SDL_Renderer* renderer_;
    Size design_;
    std::vector<Target> targets_;
    std::vector<SDL_Vertex> batch_;
    std::vector<RectCopy> rects_;
    SDL_Texture* batchTexture_ = nullptr;
    int batchTextureWidth_ = 0, batchTextureHeight_ = 0;
    bool batchTextureNearest_ = false;
    bool batchTextureReadable_ = false;  // its pixels can be read in place, 0xAARRGGBB
    bool windowFillable_ = false;        // the window's pixels can be drawn into directly
    bool software_ = false;
};

}  // namespace eng
