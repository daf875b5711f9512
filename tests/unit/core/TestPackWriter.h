#pragma once
// A small writer of gzip members and resource packs for the tests, independent of the content
// tool, with knobs to produce broken members and packs.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testpack {

using Bytes = std::vector<uint8_t>;

Bytes toBytes(const std::string& s);

struct GzipOptions {
    uint8_t flags = 0;          // optional header parts, written in the reader's order
    std::string name = "data";  // for flag 0x08
    bool wrongCrc = false;
    long long isize = -1;  // announced length; -1 = the real one
};

// A gzip member of the data, compressed with raw DEFLATE.
Bytes gzip(const Bytes& data, const GzipOptions& opt = {});
// A gzip member around a hand-made raw DEFLATE body.
Bytes gzipRaw(const Bytes& deflate, uint32_t isize);

struct Pack {
    std::vector<std::pair<uint32_t, std::string>> texts;  // in id order
    std::vector<std::pair<uint32_t, Bytes>> files;        // in id order
    int32_t nTrail = 0;
};

struct Built {
    Bytes bytes;
    size_t textSizePos = 0;  // the L field (when there are texts)
    size_t nFilePos = 0;
    size_t fileIndexPos = 0;
    size_t nTrailPos = 0;
};

Built build(const Pack& pack);

void putU32(Bytes& b, size_t pos, uint32_t v);

}  // namespace testpack
