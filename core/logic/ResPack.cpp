/*
 * Reads the pack from front to back with one cursor: the string index and its text, the file index
 * and its data members, then the trailing records. The result is built in a local pack and moved
 * out at the end, so a refused file leaves an empty result. Only the text is inflated; data
 * members stay as positions, and a caller needs the file's bytes to reach them.
 */
#include "core/logic/ResPack.h"

#include "core/logic/GzipMember.h"
#include "core/logic/LeBytes.h"

namespace {

constexpr size_t kEntrySize = 12;
constexpr size_t kMemberMin = 18;  // fixed gzip header and trailer

bool readIndex(LeReader& r, uint32_t count, std::vector<ResPackEntry>& out) {
    // Checked in 64 bits before the resize, so a false count allocates nothing. In 32 bits,
    // 0x15555556 * 12 would wrap to 8 and pass.
    if (uint64_t(count) * kEntrySize > r.left()) return false;
    out.resize(count);
    for (auto& e : out) {
        e.id = r.u32();
        e.length = r.u32();
        e.offset = r.u32();
    }
    for (size_t i = 1; i < out.size(); ++i)
        if (out[i - 1].id >= out[i].id) return false;  // bisection needs strictly ascending ids
    return r.ok();
}

// Tests the length before touching the bytes, then the gzip signature and method 8 (deflate); the
// contents are not inflated.
bool looksLikeMember(const uint8_t* d, size_t n) {
    return n >= kMemberMin && d[0] == 0x1F && d[1] == 0x8B && d[2] == 8;
}

}  // namespace

bool ResPack::parse(const uint8_t* data, size_t size, ResPack& out) {
    out = ResPack();
    if (!data) return false;
    LeReader r(data, size);
    ResPack p;

    const uint32_t nStr = r.u32();
    if (!r.ok()) return false;
    // With a count of zero neither an index nor a text size follows, and the file count comes
    // next.
    if (nStr != 0) {
        if (!readIndex(r, nStr, p.strIndex)) return false;
        const uint32_t textSize = r.u32();
        if (!r.ok() || textSize > r.left()) return false;
        if (!inflateGzipMember(data + r.pos(), textSize, p.textBlock)) return false;
        // Inflating reads straight from data, so the cursor has to be moved past the member
        // separately.
        r.skip(textSize);
        for (const auto& e : p.strIndex)
            if (uint64_t(e.offset) + e.length > p.textBlock.size()) return false;
    }

    const uint32_t nFile = r.u32();
    if (!r.ok()) return false;
    if (nFile != 0) {
        if (!readIndex(r, nFile, p.fileIndex)) return false;
        uint64_t previousEnd = r.pos();
        for (const auto& e : p.fileIndex) {
            uint64_t end = uint64_t(e.offset) + e.length;
            // Gaps between members are allowed, overlaps are not: after an end at 500, an offset
            // of 500 passes and 499 fails.
            if (e.offset < previousEnd || end > size) return false;  // in index order, inside the file
            if (!looksLikeMember(data + e.offset, e.length)) return false;
            previousEnd = end;
        }
        // The loop did not move the cursor; the trailing count follows the last member.
        if (!r.seek(size_t(previousEnd))) return false;
    }

    const int32_t nTrail = r.i32();
    if (!r.ok()) return false;
    if (nTrail > 0) {
        if (uint64_t(nTrail) * kTrailRecordSize > r.left()) return false;
        p.trailRecords.resize(size_t(nTrail) * kTrailRecordSize);
        r.bytes(p.trailRecords.data(), p.trailRecords.size());
        p.nTrail = nTrail;
    }
    // The trailing records end the pack: a file longer than its indexes account for (a copy
    // with something written after it) is as broken as a shorter one.
    if (!r.ok() || r.pos() != size) return false;
    out = std::move(p);
    return true;
}

// The bounds are signed so that hi can reach -1, which ends the loop for an empty index or an id
// below the first.
int ResPack::find(const std::vector<ResPackEntry>& index, uint32_t id) {
    long lo = 0;
    long hi = long(index.size()) - 1;
    while (lo <= hi) {
        long mid = (lo + hi) / 2;
        if (index[mid].id == id) return int(mid);
        if (id < index[mid].id) hi = mid - 1;
        else
            lo = mid + 1;
    }
    return -1;
}
