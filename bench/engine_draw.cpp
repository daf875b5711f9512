// Draws the same 2,000 textured, rotated sprites headless, once through the node tree and once as
// raw SDL_RenderGeometry calls, and prints the ratio of the two frame times.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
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

void BM_NodeTree(benchmark::State& state) {
    Stage& s = stage();
    eng::SdlRenderer& renderer = s.display->renderer();
    for (auto _ : state) {
        renderer.beginFrame();
        s.scene->visit(renderer, eng::Affine::identity());
        renderer.flush();
    }
    state.counters["sprites"] = kSprites;
}

void BM_RawGeometry(benchmark::State& state) {
    Stage& s = stage();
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
    for (auto _ : state) {
        renderer.beginFrame();
        for (const Placement& p : s.placements) {
            const float r = -p.rotation * 3.14159265f / 180.0f;
            const float cs = std::cos(r), sn = std::sin(r);
            SDL_Vertex v[6];
            for (int k = 0; k < 6; ++k) {
                const float* c = corners[order[k]];
                const float x = p.position.x + cs * c[0] - sn * c[1];
                const float y = p.position.y + sn * c[0] + cs * c[1];
                v[k].position = SDL_FPoint{x * sx, (480 - y) * sy};
                v[k].color = SDL_Color{255, 255, 255, 255};
                v[k].tex_coord = SDL_FPoint{uvs[order[k]][0], uvs[order[k]][1]};
            }
            SDL_RenderGeometry(sdl, device, v, 6, nullptr, 0);
        }
        SDL_RenderFlush(sdl);
    }
    state.counters["sprites"] = kSprites;
}

BENCHMARK(BM_NodeTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawGeometry)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per frame for the closing ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                seconds[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!stage().open()) {
        std::fprintf(stderr, "engine_draw: no headless display\n");
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto tree = reporter.seconds.find("BM_NodeTree");
    const auto raw = reporter.seconds.find("BM_RawGeometry");
    if (tree != reporter.seconds.end() && raw != reporter.seconds.end() && raw->second > 0) {
        std::printf("node tree / raw geometry frame time: %.3f (%.3f ms / %.3f ms)\n", tree->second / raw->second,
                    tree->second * 1e3, raw->second * 1e3);
    }
    stage().close();
    benchmark::Shutdown();
    return 0;
}
