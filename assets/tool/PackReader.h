#pragma once
// Reads a resource pack image back with every count, offset and length checked, for the
// tool's own check and for tests: strict about the layout the pack writer produces.
#include <cstdint>
#include <string>

#include "assets/tool/ByteBuffer.h"

class PackReader {
public:
    struct Entry {
        uint32_t id;
        uint32_t length;  // text length, or compressed member size for a data file
        uint32_t offset;  // offset in the text block, or absolute offset of the member
    };

    // Parses a whole pack; false with error() set on any fault. Texts are inflated here;
    // data files when asked for.
    [[nodiscard]] bool parse(const Bytes& image);
    [[nodiscard]] bool load(const std::string& path);

    const std::string& error() const { return error_; }
    const std::vector<Entry>& textIndex() const { return texts_; }
    const std::vector<Entry>& fileIndex() const { return files_; }
    int32_t trailCount() const { return trail_; }

    // The text of id; false when the id is not in the index.
    bool text(uint32_t id, std::string& out) const;
    // The inflated content of data file id; false when missing or broken.
    bool file(uint32_t id, Bytes& out) const;

private:
    bool fail(const std::string& why);
    static const Entry* find(const std::vector<Entry>& index, uint32_t id);

    Bytes image_;
    Bytes block_;
    std::vector<Entry> texts_;
    std::vector<Entry> files_;
    int32_t trail_ = 0;
    std::string error_;
};

// Reads a whole file; false when it cannot be opened or read.
[[nodiscard]] bool readWholeFile(const std::string& path, Bytes& out);
