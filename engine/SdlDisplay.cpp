#include "engine/SdlDisplay.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>

#include "engine/FontCache.h"
#include "engine/Log.h"
#include "engine/SdlRenderer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace eng {

std::unique_ptr<SdlDisplay> SdlDisplay::open(bool headless, const std::string& title, Size designSize) {
    if (designSize.width < 1 || designSize.height < 1) {
        log("display: no design size given");
        return nullptr;
    }
    if (headless) {
        // an explicit choice in the environment wins (tests set the same values)
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // The software renderer draws into the window's own surface. Left to itself, SDL would put
        // that surface on a GL texture and load the GL and EGL drivers that headless runs do without.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        log("display: cannot start video: %s", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlDisplay> display(new SdlDisplay());
    display->headless_ = headless;
    const Uint32 flags = headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    display->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(designSize.width), static_cast<int>(designSize.height), flags);
    if (!display->window_) {
        log("display: cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    if (headless) {
        display->sdlRenderer_ = SDL_CreateRenderer(display->window_, -1, SDL_RENDERER_SOFTWARE);
    } else {
        display->sdlRenderer_ =
            SDL_CreateRenderer(display->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!display->sdlRenderer_) display->sdlRenderer_ = SDL_CreateRenderer(display->window_, -1, 0);
    }
    if (!display->sdlRenderer_) {
        log("display: cannot make a renderer: %s", SDL_GetError());
        return nullptr;
    }
    IMG_Init(IMG_INIT_PNG);
    display->backend_.reset(new SdlRenderer(display->sdlRenderer_, designSize));
    return display;
}

SdlDisplay::~SdlDisplay() {
    // frames and textures made on this renderer go first, then the fonts and the device
    SpriteFrameCache::shared().removeSpriteFrames();
    TextureCache::shared().removeAllTextures();
    FontCache::shared().clear();
    if (TTF_WasInit()) TTF_Quit();
    backend_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

void SdlDisplay::windowSize(int& width, int& height) const {
    width = 0;
    height = 0;
    if (window_) SDL_GetWindowSize(window_, &width, &height);
}

}  // namespace eng
