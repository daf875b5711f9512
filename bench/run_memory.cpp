// The memory of a real run on the built content, headless, in this process and nothing before it:
// the peak resident size after 3,000 drawn frames of a run that keeps going (a runner who dies is
// played out and revived, as a player who buys the revive), then how far the resident size moves
// over a million further ticks of the same run without drawing (about five hours of play). Prints
// both against their goals, the peak last.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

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
constexpr int kDrawnFrames = 3000;
constexpr long kTicks = 1000000;
constexpr double kPeakGoalMB = 60.0;
constexpr double kGrowthGoalMiB = 1.0;  // flat: what a million ticks may add

struct Figures {
    double peakMB = 0;
    double growthMiB = 0;
    bool peakDone = false, growthDone = false;
};
Figures& figures() {
    static Figures f;
    return f;
}

double peakMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0 / 1e6;
}

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

class Game : public BenchGame {
public:
    CGameLayer* startRun() {
        CCTotalManager::shared()->gameMode = MODE_SINGLE;
        eng::Scene* scene = ScreenRegistry::makeScene(GS_RUN);
        if (!scene) return nullptr;
        harness().show(scene);
        return CGameLayer::live();
    }
    // What the program does for a frame: clear, the director's step with its drawing, present.
    void frame() {
        eng::SdlRenderer& renderer = *harness().renderer();
        renderer.beginFrame();
        eng::Director::shared().mainLoop(kFrame);
        renderer.present();
    }
    static void tick() { eng::Director::shared().mainLoop(kFrame); }
};

// Runs the run frame by frame through step until done(), reviving the runner whenever it dies;
// false when the run could not go on.
template <class Step, class Done>
bool keepRunning(CGameLayer* run, Step step, Done done) {
    while (!done()) {
        if (CGameLayer::live() != run) return false;
        if ((run->deathTicks > 0 || !BenchGame::running(run)) && !BenchGame::revive(run, step)) return false;
        step();
    }
    return true;
}

void BM_RunMemory(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        CGameLayer* run = game.ok() ? game.startRun() : nullptr;
        if (!run) {
            state.SkipWithError("a run could not be started");
            return;
        }
        int drawn = 0;
        auto drawFrame = [&] {
            game.frame();
            ++drawn;
        };
        if (!keepRunning(run, drawFrame, [&] { return drawn >= kDrawnFrames; })) {
            state.SkipWithError("the drawn run could not be kept going");
            return;
        }
        figures().peakMB = peakMB();
        figures().peakDone = true;
        eng::Director::shared().setRenderer(nullptr);
        const double before = residentMiB();
        const long first = run->ticksRun();
        if (!keepRunning(run, &Game::tick, [&] { return run->ticksRun() - first >= kTicks; })) {
            state.SkipWithError("the run could not be kept going for a million ticks");
            return;
        }
        figures().growthMiB = residentMiB() - before;
        figures().growthDone = true;
    }
    state.counters["peak_MB"] = figures().peakMB;
    state.counters["growth_MiB"] = figures().growthMiB;
}
BENCHMARK(BM_RunMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const Figures& f = figures();
    if (f.growthDone)
        std::printf("a million more ticks of the run move the resident size by %+.2f MiB (goal: within %.0f MiB)\n",
                    f.growthMiB, kGrowthGoalMiB);
    if (f.peakDone)
        std::printf("3,000 frames of a run that keeps going peak at %.1f MB (goal %.0f MB)\n", f.peakMB, kPeakGoalMB);
    benchmark::Shutdown();
    return 0;
}
