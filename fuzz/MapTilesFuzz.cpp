// Map records (data files 100 + n) with the tile definitions (data file 4) they are drawn with.
// The input is the definitions as one part (16-bit length first), then the record. A record that
// parses has cells within its limit and answers -1 outside itself; its collision words cover the
// map; every sprite stands on a cell of the map and comes from a drawn static tile.
#include <string>

#include "FuzzCheck.h"
#include "track/logic/MapRecord.h"
#include "track/logic/TileDefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    std::vector<uint8_t> defsBytes = in.part(in.u16());
    std::vector<uint8_t> recordBytes = in.rest();

    TileDefs defs;
    std::string error;
    if (!defs.parse(defsBytes.data(), defsBytes.size(), &error)) {
        FUZZ_CHECK(!error.empty());
        defs = TileDefs();
    } else {
        FUZZ_CHECK(TileDefs::kHeadSize + size_t(defs.staticTileCount()) * TileDefs::kStaticSize +
                       size_t(defs.animTileCount()) * TileDefs::kAnimSize <=
                   defsBytes.size());
    }
    for (int c = -2; c < defs.staticTileCount() + defs.animTileCount() + 2; ++c) {
        if (const stuTileDef_tag* t = defs.drawnTile(c)) {
            FUZZ_CHECK(c >= 0 && c < defs.staticTileCount() && t->kind == 0);
        }
        if (const stuTileDef_tag* t = defs.collisionTile(c)) {
            FUZZ_CHECK(t >= defs.staticDefs().data() && t < defs.staticDefs().data() + defs.staticTileCount());
        }
    }

    MapRecord map;
    if (!map.parse(recordBytes.data(), recordBytes.size(), &error)) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    const stuMapHead_tag& h = map.head();
    const size_t cells = size_t(h.width) * h.height;
    FUZZ_CHECK(cells > 0 && cells <= MapRecord::kMaxCells);
    FUZZ_CHECK(map.objects().size() * 8 <= recordBytes.size());
    for (int layer = -1; layer <= 3; ++layer) {
        FUZZ_CHECK(map.cell(layer, -1, 0) == -1 && map.cell(layer, 0, -1) == -1);
        FUZZ_CHECK(map.cell(layer, 0, h.width) == -1);
        FUZZ_CHECK(map.cell(layer, h.height, 0) == -1);
        if (!map.hasLayer(layer)) FUZZ_CHECK(map.cell(layer, 0, 0) == -1);
    }
    FUZZ_CHECK(map.collision(defs).size() == cells);
    for (const MapTileSprite& s : map.tileSprites(defs)) {
        FUZZ_CHECK(map.hasLayer(s.layer));
        FUZZ_CHECK(s.row >= 0 && s.row < h.height && s.col >= 0 && s.col < h.width);
        const stuTileDef_tag* t = defs.drawnTile(map.cell(s.layer, s.row, s.col));
        FUZZ_CHECK(t != nullptr && t->imageId == s.imageId);
    }
    return 0;
}
