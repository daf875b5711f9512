#pragma once
// Writes the resource pack "res.z": the string index and one gzip member holding every text,
// then the file index and one gzip member per data file, then the trailing record count.
// Both indexes are sorted by id; ids must be unique.
#include <cstdint>
#include <map>
#include <string>

#include "assets/tool/ByteBuffer.h"

class PackWriter {
public:
    // False (and logged) when the id is already taken.
    [[nodiscard]] bool addText(uint32_t id, const std::string& text);
    [[nodiscard]] bool addFile(uint32_t id, const Bytes& content);

    size_t textCount() const { return texts_.size(); }
    size_t fileCount() const { return files_.size(); }

    // The whole pack image; false when compression fails or the pack outgrows 32-bit offsets.
    [[nodiscard]] bool build(Bytes& out) const;
    // Builds and writes the pack to path through a temporary file renamed over it.
    [[nodiscard]] bool writeFile(const std::string& path) const;

private:
    std::map<uint32_t, std::string> texts_;
    std::map<uint32_t, Bytes> files_;
};

// Writes bytes to path through "<path>.tmp" and a rename, checking every step.
[[nodiscard]] bool writeFileAtomically(const std::string& path, const Bytes& bytes);
