/*
 * Unpacks one gzip member held in memory. The header walk finds where the compressed body starts,
 * the trailer gives the output length, and zlib then inflates the body in a single call into a
 * buffer of that size. Unzip_Data wraps the same path for callers that want a malloc buffer.
 */
#include "core/logic/GzipMember.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t kFixedHeader = 10;
constexpr size_t kTrailer = 8;  // CRC-32, ISIZE

enum : uint8_t {
    kFlagTwoBytes = 0x02,
    kFlagExtra = 0x04,
    kFlagName = 0x08,
    kFlagComment = 0x10,
    kFlagTwelveBytes = 0x20,
};

// Position of the DEFLATE data, or 0 when the header does not fit before the trailer.
size_t bodyStart(const uint8_t* d, size_t end) {
    // The caller has checked for at least 18 bytes, so end is 10 or more and end - p cannot wrap
    // below zero.
    size_t p = kFixedHeader;
    uint8_t flags = d[3];
    if (flags & kFlagTwoBytes) {
        if (end - p < 2) return 0;
        p += 2;
    }
    if (flags & kFlagExtra) {
        if (end - p < 2) return 0;
        // Low byte first: 0x04 0x01 means 260 bytes to skip.
        size_t xlen = size_t(d[p]) | (size_t(d[p + 1]) << 8);
        p += 2;
        if (end - p < xlen) return 0;
        p += xlen;
    }
    for (uint8_t flag : {kFlagName, kFlagComment}) {
        if (!(flags & flag)) continue;
        const void* zero = std::memchr(d + p, 0, end - p);
        if (!zero) return 0;
        p = size_t(static_cast<const uint8_t*>(zero) - d) + 1;
    }
    if (flags & kFlagTwelveBytes) {
        if (end - p < 12) return 0;
        p += 12;
    }
    // At least 10 on success, which leaves 0 free to mean failure.
    return p;
}

}  // namespace

bool inflateGzipMember(const uint8_t* data, size_t length, std::vector<uint8_t>& out) {
    out.clear();
    if (!data || length < kFixedHeader + kTrailer) return false;
    if (data[0] != 0x1F || data[1] != 0x8B || data[2] != 8) return false;
    const size_t end = length - kTrailer;
    const size_t start = bodyStart(data, end);
    if (start == 0) return false;

    const uint8_t* t = data + length - 4;
    const uint32_t isize = uint32_t(t[0]) | (uint32_t(t[1]) << 8) | (uint32_t(t[2]) << 16) | (uint32_t(t[3]) << 24);
    // Checked before the allocation, so a broken length cannot ask for a huge buffer.
    if (isize > kMaxInflatedSize) return false;

    // One spare byte: a stream that writes into it makes more than it announced.
    std::vector<uint8_t> buf(size_t(isize) + 1);
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    // Negative window bits make zlib expect raw DEFLATE data, without a header or checksum of its
    // own.
    if (inflateInit2(&zs, -MAX_WBITS) != Z_OK) return false;
    zs.next_in = const_cast<Bytef*>(data + start);
    zs.avail_in = static_cast<uInt>(end - start);
    zs.next_out = buf.data();
    zs.avail_out = static_cast<uInt>(buf.size());
    int rc = inflate(&zs, Z_FINISH);
    const uLong produced = zs.total_out;
    inflateEnd(&zs);
    if (rc != Z_STREAM_END || produced != isize) return false;
    buf.resize(isize);
    out.swap(buf);
    return true;
}

unsigned char* Unzip_Data(unsigned char* data, unsigned long length, unsigned long* size) {
    std::vector<uint8_t> out;
    if (!inflateGzipMember(data, length, out)) return nullptr;
    // malloc(0) may return null, which the caller would take for a failure.
    unsigned char* p = static_cast<unsigned char*>(std::malloc(out.empty() ? 1 : out.size()));
    if (!p) return nullptr;
    if (!out.empty()) std::memcpy(p, out.data(), out.size());
    if (size) *size = out.size();
    return p;
}
