#pragma once
// One map record of the resource pack (data file 100 + n): its head, its tile layers, and the
// objects and paths it carries (checked, kept but not used). Every count is checked against the bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TileDefs;

struct stuMapHead_tag {      // bytes 4..27 of the record
    uint32_t mapNumber = 0;  // record id - 100
    uint16_t width = 0;      // tiles
    uint16_t height = 0;     // tiles
    uint32_t layerOn[3] = {0, 0, 0};
    uint16_t leftGround = 0;  // 100 base level, 200 raised
    uint16_t rightGround = 0;
};

struct stuMapObject_tag {  // 8 bytes
    int32_t def = 0;
    uint16_t col = 0;
    uint16_t row = 0;
};

// One tile sprite of a drawn segment: where the tile comes from and where its centre stands.
struct MapTileSprite {
    int layer = 0;
    int row = 0;
    int col = 0;
    uint32_t imageId = 0;
    uint16_t srcX = 0;
    uint16_t srcY = 0;
    uint16_t size = 0;
    float x = 0;  // centre in the segment, y up
    float y = 0;
    float scaleX = 1;
    float scaleY = 1;
};

class MapRecord {
public:
    static constexpr size_t kHeadOffset = 4;
    static constexpr size_t kCellsOffset = 28;
    static constexpr size_t kMaxCells = 32767;
    static constexpr float kTileScale = 1.06f;

    // Reads a record. A zero width or height, more than kMaxCells cells, or any count that runs past
    // the end of the bytes refuses the whole record.
    [[nodiscard]] bool parse(const uint8_t* data, size_t size, std::string* error = nullptr);

    const stuMapHead_tag& head() const { return head_; }
    bool hasLayer(int layer) const { return layer >= 0 && layer < 3 && !layers_[size_t(layer)].empty(); }
    // The tile index in a cell, -1 for an absent layer or a cell outside the map.
    int cell(int layer, int row, int col) const;
    const std::vector<stuMapObject_tag>& objects() const { return objects_; }
    uint16_t pathCount() const { return pathCount_; }

    // The collision words, width x height, from layers 0 and 1.
    std::vector<uint16_t> collision(const TileDefs& defs) const;
    // The sprites that draw layers 0, 1 and 2, in drawing order.
    std::vector<MapTileSprite> tileSprites(const TileDefs& defs) const;

private:
    stuMapHead_tag head_;
    std::array<std::vector<int16_t>, 3> layers_;
    std::vector<stuMapObject_tag> objects_;
    uint16_t pathCount_ = 0;
};
