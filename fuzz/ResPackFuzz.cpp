// The resource pack as the game reads it from its data directory: a pack that parses has sorted
// indexes whose every entry lies inside the pack and its text block, and each member it lists
// inflates or is refused, within the announced size.
#include <cstring>
#include <vector>

#include "FuzzCheck.h"
#include "core/logic/GzipMember.h"
#include "core/logic/ResPack.h"

namespace {

void checkIndex(const std::vector<ResPackEntry>& index) {
    for (size_t i = 0; i < index.size(); ++i) {
        if (i > 0) FUZZ_CHECK(index[i - 1].id < index[i].id);
        FUZZ_CHECK(ResPack::find(index, index[i].id) == int(i));
        // An id between two neighbours is absent.
        if (i > 0 && index[i - 1].id + 1 < index[i].id) FUZZ_CHECK(ResPack::find(index, index[i].id - 1) == -1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ResPack pack;
    if (!ResPack::parse(data, size, pack)) {
        FUZZ_CHECK(pack.strIndex.empty() && pack.fileIndex.empty() && pack.textBlock.empty() && pack.nTrail == 0);
        return 0;
    }
    checkIndex(pack.strIndex);
    checkIndex(pack.fileIndex);
    for (const ResPackEntry& e : pack.strIndex) FUZZ_CHECK(uint64_t(e.offset) + e.length <= pack.textBlock.size());
    uint64_t previousEnd = 0;
    for (const ResPackEntry& e : pack.fileIndex) {
        FUZZ_CHECK(e.offset >= previousEnd && uint64_t(e.offset) + e.length <= size);
        previousEnd = uint64_t(e.offset) + e.length;
        std::vector<uint8_t> out;
        if (inflateGzipMember(data + e.offset, e.length, out)) FUZZ_CHECK(out.size() <= kMaxInflatedSize);
    }
    FUZZ_CHECK(pack.nTrail >= 0);
    FUZZ_CHECK(pack.trailRecords.size() == size_t(pack.nTrail) * ResPack::kTrailRecordSize);
    // The pack ends with its trailing records: one byte more and it is refused.
    std::vector<uint8_t> longer(data, data + size);
    longer.push_back(0);
    ResPack again;
    FUZZ_CHECK(!ResPack::parse(longer.data(), longer.size(), again));
    return 0;
}
