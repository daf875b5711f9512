/*
 * Builds gzip members and whole resource packs in memory. A pack is laid out front to back: text
 * index, one member holding all texts, file index, one member per file, then the trailing records.
 * The positions of some count and size fields are noted on the way, so a caller can overwrite them
 * later with putU32. Integers are written little-endian.
 */
#include "TestPackWriter.h"

#include <zlib.h>

#include <cstring>

namespace testpack {

namespace {

void le32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

Bytes deflateRaw(const Bytes& data) {
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    // Negative window bits give a bare DEFLATE stream, since the gzip header and trailer are added
    // separately.
    deflateInit2(&zs, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The bound leaves room for the whole result, so a single deflate call with Z_FINISH can end
    // the stream.
    Bytes out(deflateBound(&zs, uLong(data.size())) + 16);
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = uInt(data.size());
    zs.next_out = out.data();
    zs.avail_out = uInt(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

Bytes header(uint8_t flags, const std::string& name) {
    Bytes h = {0x1F, 0x8B, 0x08, flags, 0, 0, 0, 0, 0, 3};
    if (flags & 0x02) {
        h.push_back(0xAA);
        h.push_back(0xBB);
    }
    if (flags & 0x04) {
        h.push_back(3);
        h.push_back(0);
        h.push_back('x');
        h.push_back('y');
        h.push_back('z');
    }
    if (flags & 0x08) {
        h.insert(h.end(), name.begin(), name.end());
        h.push_back(0);
    }
    if (flags & 0x10) {
        const char* c = "a comment";
        h.insert(h.end(), c, c + std::strlen(c) + 1);
    }
    if (flags & 0x20) h.insert(h.end(), 12, 0x5A);
    return h;
}

}  // namespace

Bytes toBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Overwrites four bytes in place and never grows the buffer, so pos + 3 must lie inside it.
void putU32(Bytes& b, size_t pos, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[pos + size_t(i)] = uint8_t(v >> (8 * i));
}

Bytes gzip(const Bytes& data, const GzipOptions& opt) {
    Bytes m = header(opt.flags, opt.name);
    Bytes body = deflateRaw(data);
    m.insert(m.end(), body.begin(), body.end());
    uint32_t crc = uint32_t(crc32(0, data.data(), uInt(data.size())));
    le32(m, opt.wrongCrc ? ~crc : crc);
    // Zero can be announced as a length; only a negative isize selects the real one.
    le32(m, opt.isize < 0 ? uint32_t(data.size()) : uint32_t(opt.isize));
    return m;
}

Bytes gzipRaw(const Bytes& deflate, uint32_t isize) {
    Bytes m = header(0, "");
    m.insert(m.end(), deflate.begin(), deflate.end());
    le32(m, 0);
    le32(m, isize);
    return m;
}

Built build(const Pack& pack) {
    Built out;
    Bytes& b = out.bytes;
    le32(b, uint32_t(pack.texts.size()));
    if (!pack.texts.empty()) {
        Bytes block;
        for (const auto& t : pack.texts) {
            le32(b, t.first);
            le32(b, uint32_t(t.second.size()));
            // Text offsets count within the uncompressed block: texts "ab" and "cde" get 0 and 2.
            le32(b, uint32_t(block.size()));
            block.insert(block.end(), t.second.begin(), t.second.end());
        }
        Bytes member = gzip(block);
        out.textSizePos = b.size();
        le32(b, uint32_t(member.size()));
        b.insert(b.end(), member.begin(), member.end());
    }
    out.nFilePos = b.size();
    le32(b, uint32_t(pack.files.size()));
    out.fileIndexPos = b.size();
    std::vector<Bytes> members;
    for (const auto& f : pack.files) members.push_back(gzip(f.second));
    // File offsets count from the start of the pack, past the index still to be written: with no
    // texts and two files the first member is at 8 + 24 = 32.
    size_t offset = b.size() + 12 * pack.files.size();
    for (size_t i = 0; i < pack.files.size(); ++i) {
        le32(b, pack.files[i].first);
        le32(b, uint32_t(members[i].size()));
        le32(b, uint32_t(offset));
        offset += members[i].size();
    }
    for (const auto& m : members) b.insert(b.end(), m.begin(), m.end());
    out.nTrailPos = b.size();
    le32(b, uint32_t(pack.nTrail));
    // Each record's 40 bytes count up from its own index, so neighbouring records differ.
    for (int32_t i = 0; i < pack.nTrail; ++i)
        for (int k = 0; k < 40; ++k) b.push_back(uint8_t(i + k));
    return out;
}

}  // namespace testpack
