// Draws the same 2,000 textured sprites headless, through the node tree and handed raw to SDL the
// cheapest way plain SDL draws them (SDL_RenderCopy for upright sprites, SDL_RenderCopyEx for
// turned ones), a frame of each in turn, so both see the same machine load; upright and turned,
// 32 and 4 pixels square. Prints, for each, the median over the frames of the tree's time over the
// raw time against its goal, last.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SdlDisplay.h"
#include "engine/SdlRenderer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace {

constexpr eng::Size kDesignSize(800, 480);
constexpr int kSprites = 2000;
constexpr double kGoal = 1.1;  // the tree at most this many times the raw calls

struct Placement {
    int x, y;        // centre, whole pixels
    float rotation;  // clockwise degrees
};

// One case: a texture of side x side pixels, and 2,000 sprites of it placed upright or turned.
struct Stage {
    int side = 0;
    bool turned = false;
    eng::Texture* texture = nullptr;
    eng::Scene* scene = nullptr;
    std::vector<Placement> placements;

    bool open(int sideInPixels, bool turnedSprites) {
        side = sideInPixels;
        turned = turnedSprites;
        std::vector<uint8_t> pixels(static_cast<size_t>(side) * side * 4);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                uint8_t* p = &pixels[(static_cast<size_t>(y) * side + x) * 4];
                p[0] = static_cast<uint8_t>(x * 256 / side);
                p[1] = static_cast<uint8_t>(y * 256 / side);
                p[2] = 128;
                p[3] = static_cast<uint8_t>((x + y) % 2 ? 255 : 160);  // blended, as sprites are
            }
        texture = eng::Texture::createWithPixels(pixels.data(), side, side);
        if (!texture) return false;
        texture->retain();
        scene = eng::Scene::create();
        scene->retain();
        for (int i = 0; i < kSprites; ++i) {
            const Placement p{(i * 37) % 800, (i * 53) % 480, turned ? static_cast<float>((i * 7) % 360 + 3) : 0.0f};
            placements.push_back(p);
            eng::Sprite* sprite = eng::Sprite::createWithTexture(texture);
            sprite->setPosition(eng::Vec2(static_cast<float>(p.x), static_cast<float>(p.y)));
            sprite->setRotation(p.rotation);
            scene->addChild(sprite);
        }
        eng::AutoreleasePool::shared().drain();
        return true;
    }
    ~Stage() {
        if (scene) scene->release();
        if (texture) texture->release();
    }
};

std::unique_ptr<eng::SdlDisplay>& display() {
    static std::unique_ptr<eng::SdlDisplay> d;
    return d;
}

using Clock = std::chrono::steady_clock;

std::map<std::string, std::vector<double>>& ratios() {
    static std::map<std::string, std::vector<double>> r;
    return r;
}

// One frame through the node tree.
void treeFrame(Stage& s) {
    eng::SdlRenderer& renderer = display()->renderer();
    renderer.beginFrame();
    s.scene->visit(renderer, eng::Affine::identity());
    renderer.flush();
    SDL_RenderFlush(renderer.sdlRenderer());
}

// The same sprites, one plain SDL call each.
void rawFrame(Stage& s) {
    eng::SdlRenderer& renderer = display()->renderer();
    SDL_Renderer* sdl = renderer.sdlRenderer();
    SDL_Texture* device = s.texture->deviceTexture(sdl);
    renderer.beginFrame();
    const int half = s.side / 2;
    for (const Placement& p : s.placements) {
        const SDL_Rect dst{p.x - half, 480 - p.y - half, s.side, s.side};
        if (s.turned) SDL_RenderCopyEx(sdl, device, nullptr, &dst, p.rotation, nullptr, SDL_FLIP_NONE);
        else
            SDL_RenderCopy(sdl, device, nullptr, &dst);
    }
    SDL_RenderFlush(sdl);
}

void BM_TreeAgainstRaw(benchmark::State& state, int side, bool turned) {
    Stage s;
    if (!s.open(side, turned)) {
        state.SkipWithError("no texture");
        return;
    }
    std::vector<double>& r =
        ratios()[std::string(turned ? "turned" : "upright") + " sprites of " + std::to_string(side) + " px"];
    double treeSeconds = 0, rawSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        treeFrame(s);
        const auto t1 = Clock::now();
        rawFrame(s);
        const auto t2 = Clock::now();
        const double tree = std::chrono::duration<double>(t1 - t0).count();
        const double raw = std::chrono::duration<double>(t2 - t1).count();
        treeSeconds += tree;
        rawSeconds += raw;
        if (raw > 0) r.push_back(tree / raw);
    }
    const double frames = static_cast<double>(state.iterations());
    if (frames > 0) {
        state.counters["tree_ms"] = treeSeconds * 1e3 / frames;
        state.counters["raw_ms"] = rawSeconds * 1e3 / frames;
    }
    state.counters["sprites"] = kSprites;
}

BENCHMARK_CAPTURE(BM_TreeAgainstRaw, upright_32px, 32, false)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_TreeAgainstRaw, upright_4px, 4, false)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_TreeAgainstRaw, turned_32px, 32, true)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_TreeAgainstRaw, turned_4px, 4, true)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    eng::Director::shared().setDesignSize(kDesignSize);
    display() = eng::SdlDisplay::open(true, "engine_draw", kDesignSize);
    if (!display()) {
        std::fprintf(stderr, "engine_draw: no headless display\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    for (auto& [name, r] : ratios()) {
        if (r.empty()) continue;
        std::nth_element(r.begin(), r.begin() + static_cast<long>(r.size() / 2), r.end());
        std::printf("node tree / raw SDL calls, %s, median of %zu frames: %.3f (goal at most %.1f)\n", name.c_str(),
                    r.size(), r[r.size() / 2], kGoal);
    }
    display().reset();
    benchmark::Shutdown();
    return 0;
}
