#pragma once
// The layout of the resource pack "res.z": a string index with one gzip member holding every
// text, a file index of gzip data members at absolute positions, and trailing 40-byte records.
// parse() checks every count, offset and length against the file and inflates the text member;
// a pack that fails any check, or whose file goes on past its last trailing record, is refused as
// a whole.
#include <cstddef>
#include <cstdint>
#include <vector>

struct ResPackEntry {
    uint32_t id = 0;
    uint32_t length = 0;  // text length, or compressed size of a data member
    uint32_t offset = 0;  // offset in the text block, or absolute position of a data member
};

struct ResPack {
    static constexpr size_t kTrailRecordSize = 40;

    std::vector<ResPackEntry> strIndex;
    std::vector<uint8_t> textBlock;
    std::vector<ResPackEntry> fileIndex;
    std::vector<uint8_t> trailRecords;  // nTrail records of kTrailRecordSize bytes
    int32_t nTrail = 0;

    [[nodiscard]] static bool parse(const uint8_t* data, size_t size, ResPack& out);

    // Index of the entry with that id, or -1 (bisection over the sorted index).
    static int find(const std::vector<ResPackEntry>& index, uint32_t id);
};
