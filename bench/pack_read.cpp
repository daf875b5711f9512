// Reading the built pack's data members through the pack manager against inflating the same
// members with plain zlib from memory, pass by pass in turn (so both see the same machine load).
// Prints the median over the passes of the manager's time over zlib's, last.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "core/CCResManager.h"
#include "core/SingleTon.h"
#include "engine/Director.h"
#include "engine/testing/TestHarness.h"

namespace {

using Clock = std::chrono::steady_clock;

std::vector<double>& ratios() {
    static std::vector<double> r;
    return r;
}

// One gzip member inflated by zlib alone into out (sized from the member's trailer). Like the
// pack reader it inflates the raw DEFLATE body and leaves the CRC unchecked; a member with
// optional header parts goes through zlib's own gzip handling.
bool zlibInflate(const uint8_t* data, size_t length, std::vector<uint8_t>& out) {
    if (length < 18) return false;
    const uint32_t size = uint32_t(data[length - 4]) | uint32_t(data[length - 3]) << 8 |
                          uint32_t(data[length - 2]) << 16 | uint32_t(data[length - 1]) << 24;
    out.resize(size);
    z_stream z{};
    const bool plainHeader = data[3] == 0;
    const size_t skip = plainHeader ? 10 : 0;
    if (inflateInit2(&z, plainHeader ? -MAX_WBITS : 16 + MAX_WBITS) != Z_OK) return false;
    z.next_in = const_cast<Bytef*>(data + skip);
    z.avail_in = static_cast<uInt>(length - skip);
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    return result == Z_STREAM_END && z.avail_out == 0;
}

void BM_PackAgainstZlib(benchmark::State& state) {
    eng::Director::shared().setDesignSize(eng::Size(800, 480));
    eng::testing::TestHarness::Settings settings;
    settings.assetsDir = KWED_ASSETS_DIR;
    auto harness = std::make_unique<eng::testing::TestHarness>(settings);
    if (!harness->ok() || !CCResManager::Reload()) {
        state.SkipWithError("the built pack could not be loaded");
        return;
    }
    std::ifstream in(std::string(KWED_ASSETS_DIR) + "/" + CCResManager::kPackFile, std::ios::binary);
    const std::vector<uint8_t> pack((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const CCResManager* res = CCResManager::shared();
    const std::vector<ResPackEntry>& members = res->pack().fileIndex;
    std::vector<uint8_t> out;
    size_t bytes = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (const ResPackEntry& e : members) {
            if (!res->LoadFileData(e.id, out)) state.SkipWithError("a member could not be read");
            bytes += out.size();
        }
        const auto t1 = Clock::now();
        for (const ResPackEntry& e : members) {
            if (uint64_t(e.offset) + e.length > pack.size() || !zlibInflate(pack.data() + e.offset, e.length, out))
                state.SkipWithError("zlib could not inflate a member");
            bytes += out.size();
        }
        const auto t2 = Clock::now();
        const double zlibTime = std::chrono::duration<double>(t2 - t1).count();
        if (zlibTime > 0) ratios().push_back(std::chrono::duration<double>(t1 - t0).count() / zlibTime);
    }
    state.counters["members"] = static_cast<double>(members.size());
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    harness.reset();
    SingleTon<CCResManager>::destroy();
}
BENCHMARK(BM_PackAgainstZlib)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::vector<double>& r = ratios();
    if (!r.empty()) {
        std::nth_element(r.begin(), r.begin() + long(r.size() / 2), r.end());
        std::printf("pack read / raw zlib of the same members, median of %zu passes: %.3f (target 1.2)\n", r.size(),
                    r[r.size() / 2]);
    }
    benchmark::Shutdown();
    return 0;
}
