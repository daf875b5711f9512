/*
 * Moves a picture between a file, an SDL surface in memory and an SDL texture on the renderer. The
 * file and pixel factories pass an RGBA32 surface to initWithSurface, while the render target
 * factory fills in the fields itself and has no surface. deviceTexture turns the surface into a
 * device copy on demand, and restorePixels decodes the file again once the surface has been freed.
 * Each finished texture sits in one shared set until its destructor runs, which lets
 * dropAllDeviceTextures reach them before a renderer goes away.
 */
#include "engine/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <set>

#include "engine/Log.h"
#include "engine/SdlRenderer.h"

namespace eng {

namespace {

// Holds plain pointers and takes no reference, so being listed does not keep a texture alive. The
// destructor has to take its own entry out.
std::set<Texture*>& liveTextures() {
    static std::set<Texture*> textures;
    return textures;
}

void initImageLoader() {
    static bool done = false;
    if (!done) {
        IMG_Init(IMG_INIT_PNG);
        done = true;
    }
}

// The picture in the file as RGBA32 pixels; null and a log line when it cannot be had.
SDL_Surface* decodeFile(const std::string& path) {
    initImageLoader();
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        log("texture: cannot load \"%s\": %s", path.c_str(), IMG_GetError());
        return nullptr;
    }
    // The caller owns the returned surface. When a conversion is needed, the first surface is
    // freed whether or not the conversion worked.
    if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) log("texture: cannot convert \"%s\": %s", path.c_str(), SDL_GetError());
    return rgba;
}

}  // namespace

Texture* Texture::createWithFile(const std::string& fullPath) {
    SDL_Surface* rgba = decodeFile(fullPath);
    if (!rgba) return nullptr;
    Texture* texture = new Texture();
    // From this call on the texture owns the surface, so deleting the texture also frees the
    // pixels.
    if (!texture->initWithSurface(rgba, fullPath)) {
        delete texture;
        return nullptr;
    }
    // Up to the renderer at once, so the decoded pixels go now rather than at the first draw: a
    // sheet loaded for pictures not drawn yet is not held twice meanwhile.
    if (SdlRenderer* backend = SdlRenderer::active()) (void)texture->deviceTexture(backend->sdlRenderer());
    texture->autorelease();
    return texture;
}

Texture* Texture::createWithPixels(const uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_LockSurface(surface);
    for (int y = 0; y < height; ++y) {
        // Rows are copied one at a time because the surface's pitch may be larger than the packed
        // source row. With width 3 the source advances 12 bytes a row and the destination advances
        // by pitch. Widening to size_t before multiplying keeps large offsets from overflowing
        // int.
        SDL_memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                   rgba + static_cast<size_t>(y) * width * 4, static_cast<size_t>(width) * 4);
    }
    SDL_UnlockSurface(surface);
    Texture* texture = new Texture();
    if (!texture->initWithSurface(surface, std::string())) {
        delete texture;
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

Texture* Texture::createRenderTarget(int pixelWidth, int pixelHeight, Size pointSize) {
    SdlRenderer* backend = SdlRenderer::active();
    SDL_Renderer* renderer = backend ? backend->sdlRenderer() : nullptr;
    if (!renderer || pixelWidth <= 0 || pixelHeight <= 0) return nullptr;
    SDL_Texture* device =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pixelWidth, pixelHeight);
    if (!device) {
        log("texture: cannot make a %dx%d render target: %s", pixelWidth, pixelHeight, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(device, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(device, SDL_ScaleModeNearest);
    Texture* texture = new Texture();
    texture->device_ = device;
    texture->deviceOwner_ = renderer;
    texture->width_ = pixelWidth;
    texture->height_ = pixelHeight;
    texture->pointSize_ = pointSize;
    texture->renderTarget_ = true;
    // initWithSurface is not used here, so the texture has to be registered by hand or
    // dropAllDeviceTextures would miss it.
    liveTextures().insert(texture);
    texture->autorelease();
    return texture;
}

// Takes ownership of a non-null RGBA32 surface. The opaque regions are worked out now because the
// pixels may be freed after the first upload. One design point equals one pixel for these
// textures.
bool Texture::initWithSurface(SDL_Surface* surface, const std::string& path) {
    surface_ = surface;
    width_ = surface->w;
    height_ = surface->h;
    pointSize_ = Size(static_cast<float>(width_), static_cast<float>(height_));
    path_ = path;
    opaque_ = OpaqueRegions::fromPixels(static_cast<const uint8_t*>(surface->pixels), width_, height_, surface->pitch);
    liveTextures().insert(this);
    return true;
}

Texture::~Texture() {
    liveTextures().erase(this);
    dropDeviceTexture();
    if (surface_) SDL_FreeSurface(surface_);
}

// The choice is kept in linear_ as well as applied to the current device copy, so a later upload
// to another renderer samples the same way.
void Texture::setAliasTexParameters() {
    linear_ = false;
    if (device_) SDL_SetTextureScaleMode(device_, SDL_ScaleModeNearest);
}

void Texture::setAntiAliasTexParameters() {
    linear_ = true;
    if (device_) SDL_SetTextureScaleMode(device_, SDL_ScaleModeLinear);
}

Color4B Texture::pixelAt(int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B(0, 0, 0, 0);
    // Decoding the file is the last resort. If it fails too, readBack finds no device copy and
    // returns zeros.
    if (!surface_ && !device_) restorePixels();
    if (!surface_) return readBack(x, y);
    const uint8_t* p = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch +
                       static_cast<size_t>(x) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

// A render target is read where it stands; an uploaded picture is first copied, unblended and
// unscaled, into a one-pixel target.
Color4B Texture::readBack(int x, int y) const {
    if (!device_ || !deviceOwner_) return Color4B(0, 0, 0, 0);
    // Drawing may be in progress on another target, so the current one is remembered and put back
    // after the read.
    SDL_Texture* previous = SDL_GetRenderTarget(deviceOwner_);
    SDL_Texture* scratch = nullptr;
    SDL_Rect one{x, y, 1, 1};
    bool ready = false;
    if (renderTarget_) {
        ready = SDL_SetRenderTarget(deviceOwner_, device_) == 0;
    } else {
        scratch = SDL_CreateTexture(deviceOwner_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 1, 1);
        if (scratch && SDL_SetRenderTarget(deviceOwner_, scratch) == 0) {
            const SDL_Rect origin{0, 0, 1, 1};
            SDL_RenderSetClipRect(deviceOwner_, nullptr);
            // With blending off the four channels arrive unchanged, where blending would mix them
            // with whatever the scratch texture holds. Blending is switched on again afterwards
            // because normal drawing relies on it.
            SDL_SetTextureBlendMode(device_, SDL_BLENDMODE_NONE);
            ready = SDL_RenderCopy(deviceOwner_, device_, &one, &origin) == 0;
            SDL_SetTextureBlendMode(device_, SDL_BLENDMODE_BLEND);
            // The wanted pixel now lies at the scratch texture's origin. Asking for (5, 7) copies
            // the source rectangle {5, 7, 1, 1} to {0, 0, 1, 1}, and the read below must use the
            // latter.
            one = origin;
        }
    }
    uint8_t p[4] = {0, 0, 0, 0};
    if (ready) SDL_RenderReadPixels(deviceOwner_, &one, SDL_PIXELFORMAT_RGBA32, p, 4);
    SDL_SetRenderTarget(deviceOwner_, previous);
    if (scratch) SDL_DestroyTexture(scratch);
    return Color4B(p[0], p[1], p[2], p[3]);
}

// A copy belonging to the same renderer is returned as it is. Otherwise the old copy is destroyed,
// the pixels are fetched if necessary and a new copy is uploaded.
SDL_Texture* Texture::deviceTexture(SDL_Renderer* renderer) {
    if (device_ && deviceOwner_ == renderer) return device_;
    // A render target's content exists only on its device. Once that copy is dropped, this returns
    // null for every renderer.
    if (renderTarget_) return nullptr;  // made for another renderer
    dropDeviceTexture();
    if (!renderer || !restorePixels()) return nullptr;
    device_ = SdlRenderer::uploadPicture(renderer, surface_);
    if (!device_) {
        log("texture: cannot upload \"%s\": %s", path_.c_str(), SDL_GetError());
        return nullptr;
    }
    deviceOwner_ = renderer;
    SDL_SetTextureBlendMode(device_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(device_, linear_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // The device holds the picture now; the file gives it again when another renderer needs it.
    if (!path_.empty()) {
        // This comes after the upload has succeeded, so a failed upload keeps the pixels for
        // another try.
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
    return device_;
}

bool Texture::restorePixels() {
    if (surface_) return true;
    if (renderTarget_ || path_.empty()) return false;
    SDL_Surface* again = decodeFile(path_);
    if (!again) return false;
    // Width, height, design size and opaque regions date from the first load, and pixelAt checks
    // its bounds against them. A picture of another size would not match, so it is refused.
    if (again->w != width_ || again->h != height_) {
        log("texture: \"%s\" changed size since it was loaded", path_.c_str());
        SDL_FreeSurface(again);
        return false;
    }
    surface_ = again;
    return true;
}

void Texture::dropDeviceTexture() {
    if (device_) SDL_DestroyTexture(device_);
    device_ = nullptr;
    deviceOwner_ = nullptr;
}

void Texture::dropAllDeviceTextures() {
    // Dropping a device copy leaves the set itself unchanged, so the iteration stays valid.
    for (Texture* texture : liveTextures()) texture->dropDeviceTexture();
}

}  // namespace eng
