/*
 * Packs and unpacks single gzip members in memory with zlib. gzipMember lets zlib write header and
 * trailer, while gunzipMember walks the header itself, takes the expected length from the trailer
 * and inflates the bare data between them. Both clear out first and report success only for a
 * finished stream.
 */
#include "assets/tool/Gzip.h"

#include <zlib.h>

#include <climits>

namespace {
constexpr int kGzipWindowBits = 15 + 16;  // zlib: window 2^15 with a gzip header and trailer
constexpr int kRawWindowBits = -15;       // zlib: bare DEFLATE data
constexpr size_t kGzipFixedHeader = 10;
constexpr size_t kGzipTrailer = 8;
// DEFLATE never expands data by more than about 1032 to 1; a larger ISIZE is a damaged member.
constexpr uint64_t kMaxInflateRatio = 1032;
}  // namespace

bool gzipMember(const unsigned char* data, size_t size, Bytes& out)
{
    out.clear();
    // zlib counts input in an unsigned int, so a larger size would be cut short by the cast below.
    if (size > UINT_MAX) return false;
    z_stream zs{};
    if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    // Room for the worst case lets a single deflate call with Z_FINISH complete the stream.
    out.resize(deflateBound(&zs, static_cast<uLong>(size)) + 32);
    zs.next_in = const_cast<Bytef*>(data);
    zs.avail_in = static_cast<uInt>(size);
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&zs, Z_FINISH);
    size_t written = zs.total_out;
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) {
        out.clear();
        return false;
    }
    out.resize(written);
    return true;
}

bool gunzipMember(const unsigned char* data, size_t size, Bytes& out)
{
    out.clear();
    // 10 bytes of header and 8 of trailer: fewer than 18 cannot be a member.
    if (!data || size < kGzipFixedHeader + kGzipTrailer) return false;
    // The two gzip magic bytes, then method 8 for DEFLATE.
    if (data[0] != 0x1F || data[1] != 0x8B || data[2] != 8) return false;
    const unsigned flags = data[3];
    ByteReader r(data, size);
    r.skip(kGzipFixedHeader);
    if (flags & 0x02) r.skip(2);
    // The extra field starts with its own length. On short data u16 gives 0 and the reader stays
    // failed, so the one test after the header covers all these steps.
    if (flags & 0x04) r.skip(r.u16());
    for (unsigned flag : {0x08u, 0x10u}) {
        if (!(flags & flag)) continue;
        // Name and comment run to a zero byte; the loop also ends when the data does.
        while (r.ok()) {
            const unsigned char* c = r.take(1);
            if (c && *c == 0) break;
        }
    }
    if (flags & 0x20) r.skip(12);
    if (!r.ok() || r.remaining() < 4) return false;
    ByteReader tail(data + size - 4, 4);
    const uint32_t isize = tail.u32();
    // Checked before resize, so a damaged length cannot ask for a huge buffer: a 100-byte member
    // may claim at most 100 * 1032 + 1024 = 104224 bytes.
    if (isize > uint64_t(size) * kMaxInflateRatio + 1024) return false;

    out.resize(isize);
    z_stream zs{};
    if (inflateInit2(&zs, kRawWindowBits) != Z_OK) return false;
    zs.next_in = const_cast<Bytef*>(data + r.pos());
    zs.avail_in = static_cast<uInt>(size - r.pos());
    // One spare byte of room shows whether the stream wants to write past ISIZE.
    unsigned char spare = 0;
    // For an expected length of 0 the spare byte is the whole buffer; a byte written there makes
    // total_out 1 and fails the final comparison.
    zs.next_out = isize ? out.data() : &spare;
    zs.avail_out = isize ? isize : 1;
    int rc = inflate(&zs, Z_FINISH);
    // The buffer is full but the end of the stream has not been seen. A second call may finish
    // without output; if it fills the spare byte, the data is longer than ISIZE.
    if (rc == Z_BUF_ERROR && zs.avail_out == 0 && isize) {
        zs.next_out = &spare;
        zs.avail_out = 1;
        rc = inflate(&zs, Z_FINISH);
        if (zs.avail_out == 0) rc = Z_DATA_ERROR;
    }
    const bool complete = rc == Z_STREAM_END && zs.total_out == isize;
    inflateEnd(&zs);
    if (!complete) out.clear();
    return complete;
}
