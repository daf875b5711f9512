/*
 * Turns the tile table and map records into the pack's little binary layouts, and reads map
 * records back. encodeMapRecord and decodeMapRecord walk the same fields in the same order, so a
 * change to one needs the matching change in the other. The decoder checks the remaining length
 * before it takes each variable-sized block, and it accepts a file only when the last block ends
 * exactly at the last byte.
 */
#include "assets/tool/TrackRecords.h"

namespace {
constexpr size_t kMapObjectSize = 8;
constexpr size_t kPathHeadSize = 20;
constexpr size_t kPathPointSize = 32;
constexpr size_t kTileExtraHeader = 16;
}  // namespace

Bytes encodeTileDefs(const TileTable& table)
{
    Bytes b;
    putU32(b, 0);
    putU32(b, table.tileSize);
    putU16(b, static_cast<uint16_t>(table.tiles.size()));
    putU16(b, 0);
    putU16(b, 0);  // no animated tiles
    putU16(b, 0);
    for (const TileDef& t : table.tiles) {
        putU32(b, t.imageId);
        putI16(b, t.kind);
        putU16(b, t.flags);
        putU16(b, t.srcX);
        putU16(b, t.srcY);
    }
    return b;
}

Bytes encodeTileExtra() { return Bytes(kTileExtraHeader, 0); }

Bytes encodeMapRecord(const PackMapRecord& map)
{
    Bytes b;
    putU32(b, 0);
    putU32(b, map.mapNumber);
    putU16(b, map.width);
    putU16(b, map.height);
    for (bool on : map.layerOn) putU32(b, on ? 1 : 0);
    putU16(b, map.leftGround);
    putU16(b, map.rightGround);
    const size_t cells = size_t(map.width) * map.height;
    for (int l = 0; l < 3; ++l) {
        if (!map.layerOn[l]) continue;
        // The layer takes width * height cells whatever the vector holds: a short vector is padded
        // with -1, the empty cell, and a longer one is cut.
        for (size_t i = 0; i < cells; ++i) putI16(b, i < map.layers[l].size() ? map.layers[l][i] : int16_t(-1));
    }
    putU16(b, 0);  // objects: none, nothing reads them
    putU16(b, 0);  // paths: none
    return b;
}

bool decodeMapRecord(const Bytes& file, uint32_t id, PackMapRecord& out, std::string& error)
{
    auto fail = [&](const char* why) {
        error = "map " + std::to_string(id) + ": " + why;
        return false;
    };
    ByteReader r(file);
    out = PackMapRecord{};
    out.id = id;
    r.skip(4);
    out.mapNumber = r.u32();
    out.width = r.u16();
    out.height = r.u16();
    for (bool& on : out.layerOn) on = r.u32() != 0;
    out.leftGround = r.u16();
    out.rightGround = r.u16();
    if (!r.ok()) return fail("header cut short");
    const size_t cells = size_t(out.width) * out.height;
    // This limit also bounds the resize below and keeps 2 * cells small.
    if (cells == 0 || cells > size_t(kMaxMapCells)) return fail("cell count outside 1..32767");
    for (int l = 0; l < 3; ++l) {
        if (!out.layerOn[l]) continue;
        if (r.remaining() < 2 * cells) return fail("layer cut short");
        out.layers[l].resize(cells);
        for (size_t i = 0; i < cells; ++i) out.layers[l][i] = r.i16();
    }
    out.objectCount = r.u16();
    out.pathCount = r.u16();
    if (!r.ok()) return fail("object and path counts missing");
    if (!r.skip(kMapObjectSize * out.objectCount)) return fail("objects cut short");
    for (uint16_t p = 0; p < out.pathCount; ++p) {
        const unsigned char* head = r.take(kPathHeadSize);
        if (!head) return fail("path head cut short");
        ByteReader h(head, kPathHeadSize);
        h.skip(16);
        const uint32_t points = h.u32();
        // Dividing the bytes left avoids overflow from a huge count: with 70 bytes left, 70 / 32
        // allows 2 points and 3 are refused.
        if (points > r.remaining() / kPathPointSize) return fail("path points cut short");
        r.skip(kPathPointSize * points);
    }
    if (r.remaining() != 0) return fail("bytes after the paths");
    return true;
}
