// The run's tick, logic and track together, on the built content, headless and without drawing:
// the game scene's run layer stepped frame by frame through the director with no renderer set.
// The distance is put into a band before the run starts and brought back into it whenever the
// run leaves it; a run that ends (the runner died) is replaced by a fresh one outside the timing.
// Prints microseconds per tick for bands 1, 5 and 10.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/KwedApp.h"
#include "toolkit/CGameScene.h"
#include "core/CCDefManager.h"
#include "core/CCResManager.h"
#include "core/CCTotalManager.h"
#include "core/logic/RandomSource.h"
#include "core/SingleTon.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/testing/TestHarness.h"
#include "run/CGameLayer.h"
#include "track/CMyMapLayer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Band {
    int number;
    int32_t first;  // metres
    int32_t last;
};
constexpr Band kBands[] = {{1, 0, 60}, {5, 1168, 1272}, {10, 3266, 3800}};

// The engine and the managers, as the game has them, with frames stepped without drawing.
class HeadlessGame {
public:
    HeadlessGame() {
        KwedApp::configureEngine();
        eng::testing::TestHarness::Settings settings;
        settings.assetsDir = KWED_ASSETS_DIR;
        harness_ = std::make_unique<eng::testing::TestHarness>(settings);
        ok_ = harness_->ok() && CCResManager::Reload();
        if (!ok_) return;
        CCDefManager::Reload();
        RandomSource::game().seed48(4242);
        eng::Director::shared().setRenderer(nullptr);
    }
    ~HeadlessGame() {
        harness_.reset();
        SingleTon<CCTotalManager>::destroy();
        SingleTon<CCDefManager>::destroy();
        SingleTon<CCResManager>::destroy();
    }
    bool ok() const { return ok_; }

    // A new single run at the start of the band; null when it could not be made.
    CGameLayer* startRun(const Band& band) {
        CCTotalManager::shared()->gameMode = MODE_SINGLE;
        CGameScene* scene = CGameScene::create(GS_RUN);
        if (!scene) return nullptr;
        eng::Director& d = eng::Director::shared();
        if (d.getRunningScene()) d.replaceScene(scene);
        else d.runWithScene(scene);
        d.mainLoop(kFrame);
        CGameLayer* run = CCTotalManager::shared()->liveRun;
        if (run) enterBand(run, band);
        return run;
    }
    static void enterBand(CGameLayer* run, const Band& band) {
        run->mapLayer->state().travel = band.first * 30;
        run->mapLayer->state().distanceM = band.first;
    }
    static bool running(CGameLayer* run) {
        return run && run->isScheduled(eng::updateSelector(&CGameLayer::myUpdate));
    }

private:
    std::unique_ptr<eng::testing::TestHarness> harness_;
    bool ok_ = false;
};

void BM_RunTick(benchmark::State& state) {
    const Band& band = kBands[state.range(0)];
    HeadlessGame game;
    if (!game.ok()) {
        state.SkipWithError("the engine or the built content could not start");
        return;
    }
    CGameLayer* run = game.startRun(band);
    long ticks = 0;
    std::chrono::duration<double, std::micro> spent{0};
    long restarts = 0;
    for (auto _ : state) {
        if (!HeadlessGame::running(run) || CCTotalManager::shared()->liveRun != run) {
            state.PauseTiming();
            run = game.startRun(band);
            ++restarts;
            state.ResumeTiming();
            if (!run) {
                state.SkipWithError("a run could not be started");
                break;
            }
        }
        if (run->distance > band.last) HeadlessGame::enterBand(run, band);
        const long before = run->ticksRun();
        const auto start = std::chrono::steady_clock::now();
        eng::Director::shared().mainLoop(kFrame);
        eng::Director::shared().mainLoop(kFrame);
        spent += std::chrono::steady_clock::now() - start;
        ticks += run->ticksRun() - before;
    }
    if (ticks > 0) state.counters["us_per_tick"] = spent.count() / static_cast<double>(ticks);
    state.counters["band"] = band.number;
    state.counters["restarts"] = static_cast<double>(restarts);
}
BENCHMARK(BM_RunTick)->DenseRange(0, 2)->ArgName("band_index")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
