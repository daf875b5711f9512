/*
 * Keeps a picture as tightly packed rows of four bytes per pixel and moves it between memory and
 * PNG files through SDL surfaces. Loading converts the file's own format to R, G, B, A byte order,
 * which the pixel accessors and saving rely on. A failed load yields an empty image, and saving
 * refuses an empty one.
 */
#include "engine/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"

namespace eng {

Color4B Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B(0, 0, 0, 0);
    // Widening y first makes the whole product size_t. In a picture 10 wide, (3, 2) starts at byte
    // (2 * 10 + 3) * 4 = 92.
    const uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

void Image::setPixel(int x, int y, Color4B c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

bool Image::savePng(const std::string& path) const {
    if (empty()) {
        log("image: nothing to write to \"%s\"", path.c_str());
        return false;
    }
    // The surface borrows pixels_ instead of copying it, so freeing the surface later leaves the
    // vector's memory alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels_.data()), width_, height_, 32,
                                                              width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log("image: %s", SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) log("image: cannot write \"%s\": %s", path.c_str(), IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

Image Image::loadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return Image();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return Image();
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one by one because the surface's pitch may exceed w * 4, while the image
        // has no padding.
        SDL_memcpy(image.data() + size_t(y) * rgba->w * 4,
                   static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch, size_t(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace eng
