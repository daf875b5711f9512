// One gzip member of the pack: a member that inflates gives exactly the length its trailer
// announces, both ways in agree, and what came out goes through zlib and back unchanged.
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzCheck.h"
#include "core/logic/GzipMember.h"

namespace {

// Window bits 31 are zlib's largest window, 15, plus 16 for a gzip wrapper. The single deflate()
// call with Z_FINISH must end the stream, so the buffer is sized from deflateBound() and cut to
// total_out afterwards.
std::vector<uint8_t> gzipOf(const std::vector<uint8_t>& plain) {
    z_stream z{};
    FUZZ_CHECK(deflateInit2(&z, 6, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY) == Z_OK);
    std::vector<uint8_t> out(deflateBound(&z, uLong(plain.size())) + 32);
    z.next_in = const_cast<Bytef*>(plain.data());
    z.avail_in = uInt(plain.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    FUZZ_CHECK(deflate(&z, Z_FINISH) == Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> out;
    const bool ok = inflateGzipMember(data, size, out);

    std::vector<uint8_t> copy(data, data + size);
    unsigned long length = 0;
    unsigned char* buffer = Unzip_Data(copy.data(), size, &length);
    FUZZ_CHECK((buffer != nullptr) == ok);
    if (buffer) {
        FUZZ_CHECK(length == out.size());
        // Empty output skips memcmp, as an empty vector's data() may be null.
        FUZZ_CHECK(length == 0 || std::memcmp(buffer, out.data(), length) == 0);
        std::free(buffer);
    }
    if (!ok) return 0;

    // 18 bytes are gzip's 10-byte header and 8-byte trailer; the check also keeps size - 4 below
    // from wrapping.
    FUZZ_CHECK(size >= 18);
    // Little-endian: last bytes 05 01 00 00 announce 5 + 256 = 261.
    const uint32_t announced = uint32_t(data[size - 4]) | uint32_t(data[size - 3]) << 8 |
                               uint32_t(data[size - 2]) << 16 | uint32_t(data[size - 1]) << 24;
    FUZZ_CHECK(out.size() == announced);
    FUZZ_CHECK(out.size() <= kMaxInflatedSize);

    std::vector<uint8_t> member = gzipOf(out);
    std::vector<uint8_t> back;
    // Only the inflated bytes are compared, since zlib may compress them differently from the
    // input member.
    FUZZ_CHECK(inflateGzipMember(member.data(), member.size(), back));
    FUZZ_CHECK(back == out);
    return 0;
}
