// The track core's update alone (what the track layer runs once per tick, without its nodes), on
// the built content of each theme, driven the way the run drives it. Prints microseconds per tick.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "unit/track/RealContentTrack.h"

namespace {

realtrack::BuiltContent& content() {
    static realtrack::BuiltContent c(KWED_ASSETS_DIR);
    return c;
}

void BM_TrackUpdate(benchmark::State& state) {
    if (!content().ok()) {
        state.SkipWithError("the built pack cannot be read");
        return;
    }
    std::vector<std::string> log;
    realtrack::Track t(log, static_cast<int>(state.range(0)), 77);
    // Past the set-up's base segments, so every tick is on generated track.
    for (int i = 0; i < 2000; ++i) t.tick();
    t.core.takeEvents();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const TrackOutput out = t.tick();
        benchmark::DoNotOptimize(out);
        TrackEvents events = t.core.takeEvents();
        benchmark::DoNotOptimize(events.data());
    }
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    state.counters["us_per_tick"] = spent.count() / static_cast<double>(state.iterations());
    state.counters["distance_m"] = t.st().distanceM;
    if (!log.empty()) state.SkipWithError(log.front().c_str());
}
BENCHMARK(BM_TrackUpdate)->Arg(THEME_0)->Arg(THEME_1)->Arg(THEME_2)->Arg(THEME_3)->ArgName("theme");

}  // namespace

BENCHMARK_MAIN();
