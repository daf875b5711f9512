/*
 * Runs the program from start-up to teardown. Each pass of the loop drains SDL events into the
 * router, feeds scripted input, steps the director by a fixed time and presents what was drawn.
 * Failures before the display opens return at once; later ones go through the common teardown at
 * the end.
 */
#include "engine/Application.h"

#include <SDL.h>

#include <utility>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/InputRouter.h"
#include "engine/InputScript.h"
#include "engine/Log.h"
#include "engine/SdlDisplay.h"
#include "engine/SdlRenderer.h"

namespace eng {

namespace {
Application* g_instance = nullptr;
}

Application::Application(std::string windowTitle) : windowTitle_(std::move(windowTitle)) {}

Application::~Application() {
    if (g_instance == this) g_instance = nullptr;
}

int Application::run(const AppOptions& options) {
    options_ = options;
    framesRun_ = 0;
    InputScript script;
    // Read before any window opens, so a bad script leaves nothing to tear down.
    if (!options.inputFile.empty()) {
        std::string error;
        if (!script.load(options.inputFile, error)) {
            log("input script: %s", error.c_str());
            return 2;
        }
    }
    if (!options.assetsDir.empty()) FileUtils::shared().setAssetsPath(options.assetsDir);
    if (!options.dataDir.empty()) FileUtils::shared().setWritablePath(options.dataDir);

    std::unique_ptr<SdlDisplay> display =
        SdlDisplay::open(options.headless, windowTitle_, Director::shared().getWinSize());
    if (!display) return 1;
    g_instance = this;
    Director& director = Director::shared();
    SdlRenderer& renderer = display->renderer();
    director.setRenderer(&renderer);
    director.setAnimationInterval(kFrameStep);

    int code = 0;
    if (!applicationDidFinishLaunching()) {
        log("application: start-up failed");
        code = 1;
    }
    InputRouter router(renderer.designSize());
    const bool wantShot = !options.screenshot.empty();
    Image lastFrame;
    // A failed start-up skips the loop but still reaches the teardown below.
    bool quit = code != 0;
    Uint64 nextTick = SDL_GetPerformanceCounter();
    const Uint64 ticksPerFrame = SDL_GetPerformanceFrequency() / 60;
    while (!quit) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            int w = 0, h = 0;
            display->windowSize(w, h);
            switch (router.handleEvent(event, w, h)) {
                case InputRouter::WindowChange::Quit: quit = true; break;
                case InputRouter::WindowChange::Background:
                    // The flag lets each callback run once per change, even if the router reports
                    // the same state repeatedly.
                    if (!inBackground_) {
                        inBackground_ = true;
                        router.cancelAll();
                        applicationDidEnterBackground();
                    }
                    break;
                case InputRouter::WindowChange::Foreground:
                    if (inBackground_) {
                        inBackground_ = false;
                        applicationWillEnterForeground();
                    }
                    break;
                case InputRouter::WindowChange::None: break;
            }
        }
        if (quit) break;
        // The script is given the number of frames completed, 0 before the first step, and not a
        // clock time.
        script.feed(framesRun_, router);
        // Sampled once before the step, which may change the answer, so that beginFrame and
        // present stay paired.
        const bool drawing = director.isAnimating();
        if (drawing) renderer.beginFrame();
        director.mainLoop(kFrameStep);
        ++framesRun_;
        const bool last = (options.frames > 0 && framesRun_ >= options.frames) || director.hasEnded();
        // With a frame limit only the final frame is copied. Without one each drawn frame is,
        // because a quit event can end the loop before another is drawn.
        if (drawing && wantShot && (last || options.frames == 0)) lastFrame = renderer.readPixels();
        if (drawing) renderer.present();
        if (last) break;
        if (!options.headless) {
            // fixed steps at 60 a second; a long stall is not caught up
            nextTick += ticksPerFrame;
            const Uint64 now = SDL_GetPerformanceCounter();
            if (nextTick > now) {
                // Converts ticks to whole milliseconds: 8,500,000 ticks at 1 GHz give 8. The lost
                // fraction does not add up, because nextTick advances independently of the actual
                // wake-up time.
                SDL_Delay(static_cast<Uint32>((nextTick - now) * 1000 / SDL_GetPerformanceFrequency()));
            } else if (now - nextTick > ticksPerFrame * 5) {
                // Up to five frames behind (about 83 ms), nextTick is kept and the next frames run
                // without delay until the schedule is met.
                nextTick = now;
            }
        }
    }
    router.cancelAll();
    if (wantShot && code == 0) {
        if (!lastFrame.savePng(options.screenshot)) code = 2;
    }
    // The renderer comes from the display, so the director must let go of it before the display is
    // destroyed.
    director.reset();
    director.setRenderer(nullptr);
    display.reset();
    g_instance = nullptr;
    return code;
}

}  // namespace eng
