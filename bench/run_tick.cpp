// The run's tick, logic and track together, on the built content, headless and without drawing:
// the game scene's run layer stepped frame by frame through the director with no renderer set.
// The distance is put into a band before the run starts and brought back into it whenever the
// run leaves it. The run keeps going: when the runner dies, the death plays out and the runner is
// revived (as a player who buys the revive) outside the timing, so every timed tick belongs to a
// run that has been going for a while. Only a run that cannot be revived is replaced by a fresh
// one. Prints microseconds per tick at bands 1, 5 and 10 and at 10 km, band 10's figure last.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

#include "BenchGame.h"
#include "app/KwedApp.h"
#include "app/ScreenTable.h"
#include "core/CCDefManager.h"
#include "core/CCResManager.h"
#include "core/CCTotalManager.h"
#include "core/SingleTon.h"
#include "core/logic/RandomSource.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/testing/TestHarness.h"
#include "run/CGameLayer.h"
#include "toolkit/CGameScene.h"
#include "toolkit/ScreenRegistry.h"
#include "track/CMyMapLayer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Band {
    int number;
    int32_t first;  // metres
    int32_t last;
};
constexpr Band kBands[] = {{1, 0, 60}, {5, 1168, 1272}, {10, 3266, 3800}, {10, 10000, 10600}};
constexpr int kBandTen = 2;

// The engine and the managers, as the game has them, with frames stepped without drawing.
class HeadlessGame : public BenchGame {
public:
    HeadlessGame() { eng::Director::shared().setRenderer(nullptr); }

    // A new single run at the start of the band; null when it could not be made.
    CGameLayer* startRun(const Band& band) {
        CCTotalManager::shared()->gameMode = MODE_SINGLE;
        eng::Scene* scene = ScreenRegistry::makeScene(GS_RUN);
        if (!scene) return nullptr;
        eng::Director& d = eng::Director::shared();
        if (d.getRunningScene()) d.replaceScene(scene);
        else
            d.runWithScene(scene);
        d.mainLoop(kFrame);
        CGameLayer* run = CGameLayer::live();
        if (run) enterBand(run, band);
        return run;
    }
    static void enterBand(CGameLayer* run, const Band& band) {
        run->mapLayer->state().travel = band.first * 30;
        run->mapLayer->state().distanceM = band.first;
    }
    // A dying runner's death is played out and the runner revived; false when the run could not
    // be revived (it ended, or no revive offer came).
    static bool revive(CGameLayer* run) {
        return BenchGame::revive(run, [] { eng::Director::shared().mainLoop(kFrame); });
    }
    static bool dying(CGameLayer* run) { return run->deathTicks > 0 || !running(run); }
};

std::map<int, double>& figures() {
    static std::map<int, double> f;
    return f;
}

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
    long restarts = 0, revives = 0;
    for (auto _ : state) {
        if (!run || CCTotalManager::shared()->liveRun != run || HeadlessGame::dying(run)) {
            state.PauseTiming();
            if (run && CCTotalManager::shared()->liveRun == run && HeadlessGame::revive(run)) {
                ++revives;
            } else {
                run = game.startRun(band);
                ++restarts;
            }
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
    const double perTick = ticks > 0 ? spent.count() / static_cast<double>(ticks) : 0;
    state.counters["us_per_tick"] = perTick;
    state.counters["metres"] = band.first;
    state.counters["revives"] = static_cast<double>(revives);
    state.counters["restarts"] = static_cast<double>(restarts);
    figures()[static_cast<int>(state.range(0))] = perTick;
}
BENCHMARK(BM_RunTick)->DenseRange(0, 3)->ArgName("band_index")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (const auto& [index, perTick] : figures())
        if (index != kBandTen)
            std::printf("continuing run tick, band %d from %d m: %.1f us\n", kBands[index].number, kBands[index].first,
                        perTick);
    const auto ten = figures().find(kBandTen);
    if (ten != figures().end()) std::printf("continuing run tick at band 10: %.1f us (target 40 us)\n", ten->second);
    benchmark::Shutdown();
    return 0;
}
