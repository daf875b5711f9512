// Draws the same 2,000 textured, rotated sprites headless, through the node tree and as the same
// vertices handed raw to SDL in one SDL_RenderGeometry call, a frame of each in turn, so both see
// the same machine load. Prints the median over the frames of the tree's time over the raw time,
// last.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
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
constexpr int kSide = 32;

struct Placement {
    eng::Vec2 position;
    float rotation;
};

// Everything both runs share: the display, one texture and where each sprite goes.
struct Stage {
    std::unique_ptr<eng::SdlDisplay> display;
    eng::Texture* texture = nullptr;
    eng::Scene* scene = nullptr;
    std::vector<Placement> placements;

    bool open() {
        eng::Director::shared().setDesignSize(kDesignSize);
        display = eng::SdlDisplay::open(true, "engine_draw", kDesignSize);
        if (!display) return false;
        std::vector<uint8_t> pixels(kSide * kSide * 4);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                uint8_t* p = &pixels[(y * kSide + x) * 4];
                p[0] = static_cast<uint8_t>(x * 8);
                p[1] = static_cast<uint8_t>(y * 8);
                p[2] = 128;
                p[3] = 255;
            }
        texture = eng::Texture::createWithPixels(pixels.data(), kSide, kSide);
        texture->retain();
        scene = eng::Scene::create();
        scene->retain();
        for (int i = 0; i < kSprites; ++i) {
            const Placement p{eng::Vec2(static_cast<float>((i * 37) % 800), static_cast<float>((i * 53) % 480)),
                              static_cast<float>((i * 7) % 360)};
            placements.push_back(p);
            eng::Sprite* sprite = eng::Sprite::createWithTexture(texture);
            sprite->setPosition(p.position);
            sprite->setRotation(p.rotation);
            scene->addChild(sprite);
        }
        eng::AutoreleasePool::shared().drain();
        return true;
    }
    void close() {
        if (scene) scene->release();
        if (texture) texture->release();
        scene = nullptr;
        texture = nullptr;
        display.reset();
    }
};

Stage& stage() {
    static Stage s;
    return s;
}

using Clock = std::chrono::steady_clock;

std::vector<double>& ratios() {
    static std::vector<double> r;
    return r;
}

// One frame through the node tree.
void treeFrame(Stage& s) {
    eng::SdlRenderer& renderer = s.display->renderer();
    renderer.beginFrame();
    s.scene->visit(renderer, eng::Affine::identity());
    renderer.flush();
    SDL_RenderFlush(renderer.sdlRenderer());
}

// The same quads, corners in the engine's order, worked out and handed to SDL in one call.
void rawFrame(Stage& s, std::vector<SDL_Vertex>& batch) {
    eng::SdlRenderer& renderer = s.display->renderer();
    SDL_Renderer* sdl = renderer.sdlRenderer();
    SDL_Texture* device = s.texture->deviceTexture(sdl);
    int width = 0, height = 0;
    renderer.outputSize(width, height);
    const float sx = width / 800.0f, sy = height / 480.0f;
    const float half = kSide * 0.5f;
    const float corners[4][2] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    const float uvs[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    renderer.beginFrame();
    batch.clear();
    for (const Placement& p : s.placements) {
        const float r = -p.rotation * 3.14159265f / 180.0f;
        const float cs = std::cos(r), sn = std::sin(r);
        for (int k = 0; k < 6; ++k) {
            const float* c = corners[order[k]];
            const float x = p.position.x + cs * c[0] - sn * c[1];
            const float y = p.position.y + sn * c[0] + cs * c[1];
            SDL_Vertex v;
            v.position = SDL_FPoint{x * sx, (480 - y) * sy};
            v.color = SDL_Color{255, 255, 255, 255};
            v.tex_coord = SDL_FPoint{uvs[order[k]][0], uvs[order[k]][1]};
            batch.push_back(v);
        }
    }
    SDL_RenderGeometry(sdl, device, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
    SDL_RenderFlush(sdl);
}

void BM_TreeAgainstRaw(benchmark::State& state) {
    Stage& s = stage();
    std::vector<SDL_Vertex> batch;
    batch.reserve(6 * kSprites);
    double treeSeconds = 0, rawSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        treeFrame(s);
        const auto t1 = Clock::now();
        rawFrame(s, batch);
        const auto t2 = Clock::now();
        const double tree = std::chrono::duration<double>(t1 - t0).count();
        const double raw = std::chrono::duration<double>(t2 - t1).count();
        treeSeconds += tree;
        rawSeconds += raw;
        if (raw > 0) ratios().push_back(tree / raw);
    }
    const double frames = static_cast<double>(state.iterations());
    if (frames > 0) {
        state.counters["tree_ms"] = treeSeconds * 1e3 / frames;
        state.counters["raw_ms"] = rawSeconds * 1e3 / frames;
    }
    state.counters["sprites"] = kSprites;
}

BENCHMARK(BM_TreeAgainstRaw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!stage().open()) {
        std::fprintf(stderr, "engine_draw: no headless display\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    std::vector<double>& r = ratios();
    if (!r.empty()) {
        std::nth_element(r.begin(), r.begin() + static_cast<long>(r.size() / 2), r.end());
        std::printf("node tree / the same vertices drawn raw, median of %zu frames: %.3f (target 1.1)\n", r.size(),
                    r[r.size() / 2]);
    }
    stage().close();
    benchmark::Shutdown();
    return 0;
}
