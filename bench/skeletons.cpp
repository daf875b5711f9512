// Frames per second of a scene with 30 animated role skeletons, headless, drawn through the
// software renderer: the figure count of a busy run screen, with room to spare.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "app/KwedApp.h"
#include "core/CCDefManager.h"
#include "core/CCResManager.h"
#include "engine/RepeatForever.h"
#include "engine/Scene.h"
#include "engine/testing/TestHarness.h"
#include "toolkit/CCRunSpine.h"
#include "toolkit/CCSpineNode.h"

namespace {

constexpr int kFigures = 30;

void BM_ThirtyRunningRoles(benchmark::State& state) {
    KwedApp::configureEngine();
    eng::testing::TestHarness::Settings settings;
    settings.assetsDir = KWED_ASSETS_DIR;
    auto harness = std::make_unique<eng::testing::TestHarness>(settings);
    if (!harness->ok() || !CCResManager::Reload()) {
        state.SkipWithError("no headless engine or no content");
        return;
    }
    CCDefManager::Reload();
    eng::Scene* scene = eng::Scene::create();
    for (int i = 0; i < kFigures; ++i) {
        CCSpineNode* figure = CCSpineNode::create(i % 4);
        if (!figure) {
            state.SkipWithError("role skeletons missing");
            return;
        }
        figure->setPosition(60 + (i % 10) * 75, 80 + (i / 10) * 140);
        figure->runAction(eng::RepeatForever::create(CCRunSpine::create("run")));
        scene->addChild(figure);
    }
    harness->show(scene);
    // The Time column is the time per frame.
    for (auto _ : state) harness->step();
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    harness.reset();
    SingleTon<CCDefManager>::destroy();
    SingleTon<CCResManager>::destroy();
}

}  // namespace

BENCHMARK(BM_ThirtyRunningRoles)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
