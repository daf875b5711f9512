// Whole frames of two screens on the software renderer, headless, on the built content, each set
// against one full-screen blended copy (an 800x480 picture through SDL_RenderCopy) timed in the
// same process, a frame of the screen and a copy in turn, so both see the same machine load: the
// main menu standing, and 3,000 frames of a run that keeps going (a runner who dies is revived
// outside the timing). A frame is what the program does for one: clear, the director's step with
// its drawing, present. Prints each screen's time over the copy's, against its goal, last.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "BenchGame.h"
#include "core/CCTotalManager.h"
#include "engine/Director.h"
#include "engine/SdlRenderer.h"
#include "engine/testing/TestHarness.h"
#include "run/CGameLayer.h"
#include "toolkit/CGameScene.h"
#include "toolkit/ScreenRegistry.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRunFrames = 3000;
constexpr int kMenuFrames = 1000;
constexpr int kRepetitions = 3;
constexpr double kRunGoal = 3.0;   // at most this many full-screen copies a run frame
constexpr double kMenuGoal = 1.0;  // and a main menu frame

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

class Game : public BenchGame {
public:
    bool show(GameStateType state) {
        CCTotalManager::shared()->gameMode = MODE_SINGLE;
        eng::Scene* scene = ScreenRegistry::makeScene(state);
        if (!scene) return false;
        harness().show(scene);
        harness().step(30);  // past any entrance
        return true;
    }
    void frame() {
        eng::SdlRenderer& renderer = *harness().renderer();
        renderer.beginFrame();
        eng::Director::shared().mainLoop(kFrame);
        renderer.present();
    }
};

// The unit of the figures, in plain SDL: an 800x480 texture of varied colours and partial alpha,
// so every pixel is blended, copied over the whole window.
class FullScreenCopy {
public:
    explicit FullScreenCopy(eng::SdlRenderer& renderer) : renderer_(renderer) {
        constexpr int w = 800, h = 480;
        std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint32_t r = static_cast<uint8_t>(x * 7 + y), g = static_cast<uint8_t>(y * 5 + x / 3);
                const uint32_t b = static_cast<uint8_t>(x ^ y), a = static_cast<uint32_t>(96 + (x + y) % 128);
                pixels[static_cast<size_t>(y) * w + x] = a << 24 | r << 16 | g << 8 | b;
            }
        picture_ = SDL_CreateTexture(renderer_.sdlRenderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!picture_) return;
        SDL_UpdateTexture(picture_, nullptr, pixels.data(), w * 4);
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_BLEND);
    }
    ~FullScreenCopy() {
        if (picture_) SDL_DestroyTexture(picture_);
    }
    FullScreenCopy(const FullScreenCopy&) = delete;
    FullScreenCopy& operator=(const FullScreenCopy&) = delete;

    bool ok() const { return picture_ != nullptr; }
    // Seconds for one copy, handed to SDL and carried out.
    double time() {
        renderer_.beginFrame();
        SDL_Renderer* sdl = renderer_.sdlRenderer();
        const auto t0 = Clock::now();
        SDL_RenderCopy(sdl, picture_, nullptr, nullptr);
        SDL_RenderFlush(sdl);
        const auto t1 = Clock::now();
        return seconds(t0, t1);
    }

private:
    eng::SdlRenderer& renderer_;
    SDL_Texture* picture_ = nullptr;
};

// Each repetition's ratio of screen time to copy time, by benchmark.
std::vector<double>& runRatios() {
    static std::vector<double> r;
    return r;
}
std::vector<double>& menuRatios() {
    static std::vector<double> r;
    return r;
}

void report(benchmark::State& state, double screen, double copies, std::vector<double>& ratios) {
    const double frames = static_cast<double>(state.iterations());
    if (frames <= 0 || copies <= 0) return;
    state.counters["frame_ms"] = screen * 1e3 / frames;
    state.counters["copy_ms"] = copies * 1e3 / frames;
    state.counters["copies"] = screen / copies;
    ratios.push_back(screen / copies);
}

void BM_MainMenuFrameOverCopy(benchmark::State& state) {
    Game game;
    if (!game.ok() || !game.show(GS_MAIN_MENU)) {
        state.SkipWithError("the main menu could not be shown");
        return;
    }
    FullScreenCopy copy(*game.harness().renderer());
    if (!copy.ok()) {
        state.SkipWithError("no full-screen picture");
        return;
    }
    double screen = 0, copies = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        game.frame();
        screen += seconds(t0, Clock::now());
        copies += copy.time();
    }
    report(state, screen, copies, menuRatios());
}

void BM_RunFrameOverCopy(benchmark::State& state) {
    Game game;
    if (!game.ok() || !game.show(GS_RUN) || !BenchGame::running(CGameLayer::live())) {
        state.SkipWithError("a run could not be started");
        return;
    }
    FullScreenCopy copy(*game.harness().renderer());
    if (!copy.ok()) {
        state.SkipWithError("no full-screen picture");
        return;
    }
    CGameLayer* run = CGameLayer::live();
    long revives = 0;
    double screen = 0, copies = 0;
    for (auto _ : state) {
        if (run->deathTicks > 0 || !BenchGame::running(run)) {
            // outside the timing: the death played out and the runner revived
            if (!BenchGame::revive(run, [&] { game.frame(); })) {
                state.SkipWithError("the run could not be revived");
                break;
            }
            ++revives;
        }
        const auto t0 = Clock::now();
        game.frame();
        screen += seconds(t0, Clock::now());
        copies += copy.time();
    }
    state.counters["revives"] = static_cast<double>(revives);
    report(state, screen, copies, runRatios());
}

BENCHMARK(BM_MainMenuFrameOverCopy)->Iterations(kMenuFrames)->Repetitions(kRepetitions)->UseRealTime();
BENCHMARK(BM_RunFrameOverCopy)->Iterations(kRunFrames)->Repetitions(kRepetitions)->UseRealTime();

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (!menuRatios().empty())
        std::printf("main menu frame / full-screen blended copy, median of %zu x %d frames: %.2f (goal at most %.1f)\n",
                    menuRatios().size(), kMenuFrames, median(menuRatios()), kMenuGoal);
    if (!runRatios().empty())
        std::printf("run frame / full-screen blended copy, median of %zu runs of %d frames: %.2f (goal at most %.1f)\n",
                    runRatios().size(), kRunFrames, median(runRatios()), kRunGoal);
    benchmark::Shutdown();
    return 0;
}
