#pragma once
// The image table of data file 2: sprite sheets (groups) and images (a frame name in a sheet),
// both sorted by id.
#include <cstdint>
#include <string>
#include <vector>

struct stuImageGroup_tag {
    int32_t id = 0;
    std::string name;  // sheet name without extension
};

struct stuImageDef_tag {
    int32_t id = 0;
    int32_t groupId = 0;
    std::string frameName;
};

struct ImageTable {
    std::vector<stuImageGroup_tag> groups;
    std::vector<stuImageDef_tag> images;

    // Index by id (bisection over the sorted table), -1 when absent.
    int imageIndex(int32_t id) const;
    int groupIndex(int32_t id) const;
};

// Reads the table. Counts that run past the data keep only the records that are there; records
// are sorted by id and duplicate ids dropped (the first wins), each fault with a log line.
ImageTable parseImageTable(const uint8_t* data, size_t size, void (*logLine)(const char*) = nullptr);
