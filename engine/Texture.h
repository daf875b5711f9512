#pragma once
// A picture that sprites draw from: loaded from a PNG file, made from RGBA pixels, or a render
// target. The drawing backend uploads the pixels on first use. A picture from a file is held once:
// its decoded pixels are let go once the device has its copy, and decoded again from the file
// when a new renderer needs them. Pixels made in memory have no file to come back from, so they
// stay. Sampling is nearest-neighbour unless asked otherwise.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/OpaqueRegions.h"
#include "engine/Ref.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace eng {

class Texture : public Ref {
public:
    // Null (and a log line) when the file is missing or not a picture.
    static Texture* createWithFile(const std::string& fullPath);
    // rgba: width * height * 4 bytes, rows top to bottom.
    static Texture* createWithPixels(const uint8_t* rgba, int width, int height);
    // A texture that can be drawn into. pointSize is its size in design points; the pixel size
    // may be larger when the window is. Null when no drawing backend is active.
    static Texture* createRenderTarget(int pixelWidth, int pixelHeight, Size pointSize);
    ~Texture() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // Size in design points (texture coordinates are rect / this size).
    Size getContentSize() const { return pointSize_; }
    bool isRenderTarget() const { return renderTarget_; }

    // Nearest-neighbour ("alias") or linear sampling.
    void setAliasTexParameters();
    void setAntiAliasTexParameters();

    // RGBA of one pixel (x right, y down from the top-left), for tests; zero outside. Read from
    // the pixels in memory, else back from the device copy, else from the file.
    Color4B pixelAt(int x, int y);
    // Whether decoded pixels are held in memory (beside the device copy, if there is one).
    bool holdsPixels() const { return surface_ != nullptr; }
    // Where the picture is fully opaque, as read from it at load; nowhere for render targets.
    const OpaqueRegions& opaqueRegions() const { return opaque_; }

    // --- for the drawing backend
    // The device texture for this renderer, uploading on first use; null on failure.
    SDL_Texture* deviceTexture(SDL_Renderer* renderer);
    // Forgets the device texture (the renderer is going away).
    void dropDeviceTexture();
    // Every live texture; the backend drops their device copies when it shuts down.
    static void dropAllDeviceTextures();

private:
    Texture() = default;
    bool initWithSurface(SDL_Surface* surface, const std::string& path);
    // Decodes the file again when its pixels were let go; false when there are none to be had.
    bool restorePixels();
    Color4B readBack(int x, int y) const;

    // The pixels (RGBA32): until the first upload for a picture from a file, for a picture made
    // in memory always; null for render targets.
    SDL_Surface* surface_ = nullptr;
    OpaqueRegions opaque_;
    SDL_Texture* device_ = nullptr;
    SDL_Renderer* deviceOwner_ = nullptr;
    int width_ = 0, height_ = 0;
    Size pointSize_;
    std::string path_;
    bool renderTarget_ = false;
    bool linear_ = false;
};

}  // namespace eng
