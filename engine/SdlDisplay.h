#pragma once
// The window and its drawing backend. Headless runs use SDL's offscreen video driver and the
// software renderer (and the dummy audio driver unless one is chosen); windowed runs open a
// resizable window. This is the one place where that choice is made.
#include <memory>
#include <string>

#include "engine/Geometry.h"

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

class SdlRenderer;

class SdlDisplay {
public:
    // The window opens at the design size (one pixel a point) with that title. Null (and a log
    // line) when SDL or the window cannot be started, or the design size is empty.
    static std::unique_ptr<SdlDisplay> open(bool headless, const std::string& title, Size designSize);
    ~SdlDisplay();
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    SdlRenderer& renderer() { return *backend_; }
    SDL_Window* window() const { return window_; }
    // The window's size in the units of mouse events.
    void windowSize(int& width, int& height) const;

private:
    SdlDisplay() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> backend_;
    bool headless_ = false;
};

}  // namespace eng
