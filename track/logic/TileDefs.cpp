/*
 * Parses the tile definitions and resolves map cell values to static tiles. Cell values share one
 * number range: static tiles come first and animated tiles follow directly after them. Drawing and
 * collision resolve a cell differently, so each has its own lookup.
 */
#include "track/logic/TileDefs.h"

#include "core/logic/LeBytes.h"

namespace {
bool fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}
}  // namespace

bool TileDefs::parse(const uint8_t* data, size_t size, std::string* error) {
    // Clearing first means a failed parse leaves no tiles from an earlier one.
    tileSize_ = 0;
    staticDefs_.clear();
    animDefs_.clear();
    if (!data || size < kHeadSize) return fail(error, "tile definitions shorter than their head");
    LeReader r(data, size);
    r.skip(4);
    uint16_t tileSize = static_cast<uint16_t>(r.u32() & 0xffff);
    uint16_t staticCount = r.u16();
    r.skip(2);
    uint16_t animCount = r.u16();
    r.skip(2);
    // Checking the total size before the vectors are allocated keeps false counts from reserving
    // memory for entries the file does not hold.
    size_t need = kHeadSize + kStaticSize * size_t(staticCount) + kAnimSize * size_t(animCount);
    if (!r.ok() || need > size) return fail(error, "tile definitions shorter than their counts");

    std::vector<stuTileDef_tag> statics(staticCount);
    for (stuTileDef_tag& d : statics) {
        d.imageId = r.u32();
        d.kind = r.i16();
        d.flags = r.u16();
        d.srcX = r.u16();
        d.srcY = r.u16();
    }
    std::vector<stuAnimTileDef_tag> anims(animCount);
    for (stuAnimTileDef_tag& a : anims) {
        a.kind = r.u16();
        r.skip(2);
        a.staticIndex = r.u16();
        r.skip(kAnimSize - 6);
    }
    if (!r.ok()) return fail(error, "tile definitions truncated");
    tileSize_ = tileSize;
    staticDefs_ = std::move(statics);
    animDefs_ = std::move(anims);
    return true;
}

const stuTileDef_tag* TileDefs::drawnTile(int cell) const {
    if (cell < 0 || cell >= staticTileCount()) return nullptr;
    const stuTileDef_tag& d = staticDefs_[static_cast<size_t>(cell)];
    return d.kind == 0 ? &d : nullptr;
}

// With 100 static tiles, cell 103 is animated tile 3; if its kind is 2 and its staticIndex is 7,
// the result is static tile 7. The static tile's kind is not tested, so an undrawn tile can still
// collide.
const stuTileDef_tag* TileDefs::collisionTile(int cell) const {
    int s = staticTileCount();
    if (cell >= s && cell - s < animTileCount()) {
        const stuAnimTileDef_tag& a = animDefs_[static_cast<size_t>(cell - s)];
        if (a.kind != 2) return nullptr;
        cell = a.staticIndex;
    }
    if (cell < 0 || cell >= s) return nullptr;
    return &staticDefs_[static_cast<size_t>(cell)];
}

uint16_t TileDefs::collisionBits(uint16_t flags) {
    // Flags 0x55 give 0x15: the mirror bit 0x10 is masked off first, and the result's 0x10 comes
    // from 0x40.
    uint16_t bits = flags & 0x0f;
    if (flags & 0x40) bits |= 0x10;
    return bits;
}
