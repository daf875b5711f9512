// The built program run headless, as tests and tools run it: the time from launch to the end of
// its first frame (a run of one frame, start-up and shut-down included) and the peak memory of a
// 3,000-frame run that taps its way from the title through the tutorial into a real run, each under
// SDL's offscreen and dummy video drivers in turn. Prints the medians of the launches and the peak
// memory against its goal, last.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

extern char** environ;

#ifndef KWED_PROGRAM
#define KWED_PROGRAM ""  // a build without the program
#endif

namespace {

const char* const kDrivers[] = {"offscreen", "dummy"};
constexpr double kPeakGoalMB = 60.0;

struct Outcome {
    bool ok = false;
    double seconds = 0;
    long peakKiB = 0;
};

std::string scratch() {
    static const std::string dir = [] {
        char name[] = "/tmp/kwed-launch-XXXXXX";
        const char* made = mkdtemp(name);
        return std::string(made ? made : "/tmp");
    }();
    return dir;
}

// Runs the program with the driver and the extra arguments; its wall time and peak resident size.
Outcome runProgram(const std::string& driver, const std::vector<std::string>& extra) {
    if (std::string(KWED_PROGRAM).empty()) return Outcome();
    const std::string dataDir = scratch() + "/data-" + driver;
    std::filesystem::create_directories(dataDir);
    std::vector<std::string> args = {KWED_PROGRAM, "--headless", "--assets", KWED_ASSETS_DIR,
                                     "--data-dir", dataDir,      "--seed",   "1"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = {"SDL_VIDEODRIVER=" + driver, "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("SDL_VIDEODRIVER=", 0) != 0 && entry.rfind("SDL_AUDIODRIVER=", 0) != 0) env.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Outcome out;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, KWED_PROGRAM, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return out;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return out;
    out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    out.peakKiB = usage.ru_maxrss;
    out.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return out;
}

std::map<std::string, std::vector<double>>& launches() {
    static std::map<std::string, std::vector<double>> l;
    return l;
}
std::map<std::string, long>& peaks() {
    static std::map<std::string, long> p;
    return p;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// One launch of each driver per iteration, in turn.
void BM_LaunchToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        for (const char* driver : kDrivers) {
            const Outcome o = runProgram(driver, {"--frames", "1"});
            if (!o.ok) {
                state.SkipWithError("the program did not run");
                return;
            }
            launches()[driver].push_back(o.seconds);
        }
    }
    for (const char* driver : kDrivers) state.counters[std::string(driver) + "_ms"] = median(launches()[driver]) * 1e3;
}
BENCHMARK(BM_LaunchToFirstFrame)->Iterations(15)->Unit(benchmark::kMillisecond);

// Taps the title away and presses start, which opens the tutorial; swipes through its four lessons
// as each stops the world (jump, slide, attack, then a double jump), so the tutorial ends in a
// real run by itself; then leaves the run to itself (it is still going at frame 3,000).
std::string inputScript() {
    const std::string path = scratch() + "/taps.txt";
    std::ofstream out(path);
    for (int frame = 200; frame <= 600; frame += 100) out << frame << " down 400 240\n" << frame + 2 << " up 400 240\n";
    for (int frame = 700; frame <= 900; frame += 100) out << frame << " down 324 90\n" << frame + 2 << " up 324 90\n";
    const char* const up = " swipe 300 200 300 330 3\n";
    out << 1000 << up;                              // the jump lesson
    out << 1400 << " swipe 300 200 300 80 3\n";     // the slide lesson
    out << 1750 << " swipe 300 200 430 205 3\n";    // the attack lesson
    out << 2200 << up << 2212 << up << 2216 << up;  // the double jump: two jumps in the air, then one more
    return path;
}

void BM_PeakOf3000Frames(benchmark::State& state) {
    const std::string script = inputScript();
    for (auto _ : state) {
        for (const char* driver : kDrivers) {
            const Outcome o = runProgram(driver, {"--frames", "3000", "--input", script});
            if (!o.ok) {
                state.SkipWithError("the program did not run");
                return;
            }
            peaks()[driver] = std::max(peaks()[driver], o.peakKiB);
        }
    }
    for (const char* driver : kDrivers) state.counters[std::string(driver) + "_MiB"] = peaks()[driver] / 1024.0;
}
BENCHMARK(BM_PeakOf3000Frames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (const char* driver : kDrivers) {
        if (!launches()[driver].empty())
            std::printf("%s driver: launch to first frame %.1f ms (median of %zu; target 80 ms)\n", driver,
                        median(launches()[driver]) * 1e3, launches()[driver].size());
    }
    for (const char* driver : kDrivers) {
        if (peaks()[driver] > 0)
            std::printf("%s driver: 3,000-frame headless run peaks at %.1f MB (goal %.0f MB)\n", driver,
                        peaks()[driver] * 1024.0 / 1e6, kPeakGoalMB);
    }
    std::error_code ec;
    std::filesystem::remove_all(scratch(), ec);
    benchmark::Shutdown();
    return 0;
}
