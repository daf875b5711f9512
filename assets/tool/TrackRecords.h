#pragma once
// The track's data files in the pack: the tile definitions (data file 4), the unused companion
// file (data file 5) and the map records (data file 100 + map number). Encoders write exactly
// what the track reads; the decoders check every length and are used to verify built content.
#include <cstdint>
#include <string>
#include <vector>

#include "assets/tool/ByteBuffer.h"

constexpr uint32_t kMapRecordBase = 100;
constexpr int kMaxMapCells = 32767;

struct TileDef {
    uint32_t imageId = 0;
    int16_t kind = 0;    // 0: drawn
    uint16_t flags = 0;  // collision bits 0x01-0x08, 0x10/0x20 mirror, 0x40 collision 0x10
    uint16_t srcX = 0;   // the tile's square inside its image, in points, y down
    uint16_t srcY = 0;
};

struct TileTable {
    uint16_t tileSize = 0;
    std::vector<TileDef> tiles;
    uint16_t animCount = 0;  // animated definitions: read back only, never written
};

struct PackMapRecord {
    uint32_t id = 0;         // data file id
    uint32_t mapNumber = 0;  // id - 100
    uint16_t width = 0;      // tiles
    uint16_t height = 0;
    uint16_t leftGround = 100;
    uint16_t rightGround = 100;
    bool layerOn[3] = {true, false, false};
    std::vector<int16_t> layers[3];  // width * height cells each, rows from the top
    uint16_t objectCount = 0;
    uint16_t pathCount = 0;
};

Bytes encodeTileDefs(const TileTable& table);
// Data file 5: its header with no entries.
Bytes encodeTileExtra();
Bytes encodeMapRecord(const PackMapRecord& map);

// Strict readers: false with a reason when a length, count or size does not fit the bytes.
[[nodiscard]] bool decodeMapRecord(const Bytes& file, uint32_t id, PackMapRecord& out, std::string& error);
