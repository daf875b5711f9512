// Whole frames of two screens on the software renderer, headless, on the built content: the main
// menu standing, and a run that keeps going (a runner who dies is revived outside the timing).
// A frame is what the program does for one: clear, the director's step with its drawing, present.
// Prints milliseconds per frame of each, the two figures last.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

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
#include "engine/SdlRenderer.h"
#include "engine/testing/TestHarness.h"
#include "run/CGameLayer.h"
#include "toolkit/CGameScene.h"
#include "toolkit/ScreenRegistry.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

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

bool running(CGameLayer* run) { return BenchGame::running(run); }

// Plays a death out, frame by drawn frame, and revives the runner; false when the run cannot go on.
bool revive(Game& game, CGameLayer* run) { return BenchGame::revive(run, [&] { game.frame(); }); }

void BM_MainMenuFrame(benchmark::State& state) {
    Game game;
    if (!game.ok() || !game.show(GS_MAIN_MENU)) {
        state.SkipWithError("the main menu could not be shown");
        return;
    }
    for (auto _ : state) game.frame();
}

void BM_RunFrame(benchmark::State& state) {
    Game game;
    if (!game.ok() || !game.show(GS_RUN) || !running(CGameLayer::live())) {
        state.SkipWithError("a run could not be started");
        return;
    }
    CGameLayer* run = CGameLayer::live();
    long revives = 0;
    for (auto _ : state) {
        if (run->deathTicks > 0 || !running(run)) {
            state.PauseTiming();
            const bool revived = revive(game, run);
            state.ResumeTiming();
            if (!revived) {
                state.SkipWithError("the run could not be revived");
                break;
            }
            ++revives;
        }
        game.frame();
    }
    state.counters["revives"] = static_cast<double>(revives);
}

BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps each benchmark's time per frame for the closing lines.
class FrameReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred)
                ms[run.benchmark_name()] = run.real_accumulated_time * 1e3 / static_cast<double>(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> ms;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FrameReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [name, target] : {std::pair<std::string, double>("BM_MainMenuFrame/min_time:2.000", 4.0),
                                       std::pair<std::string, double>("BM_RunFrame/min_time:2.000", 8.0)}) {
        const auto it = reporter.ms.find(name);
        if (it != reporter.ms.end())
            std::printf("%s on the software renderer: %.2f ms a frame (target %.0f ms)\n",
                        name.find("Run") != std::string::npos ? "run screen" : "main menu", it->second, target);
    }
    benchmark::Shutdown();
    return 0;
}
