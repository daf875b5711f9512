/*
 * Parses a map record from little-endian bytes and derives collision words and tile sprites from
 * its layers. parse must succeed first, since the other methods read the members it fills. Cells
 * are stored row by row, and the meaning of each cell value comes from the TileDefs passed in.
 */
#include "track/logic/MapRecord.h"

#include "core/logic/LeBytes.h"
#include "track/logic/TileDefs.h"

namespace {
constexpr size_t kPathHeadSize = 20;
constexpr size_t kPathPointSize = 32;

bool fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}
}  // namespace

// Works on local copies and assigns the members only at the end, so a refused record is left empty
// rather than half filled.
bool MapRecord::parse(const uint8_t* data, size_t size, std::string* error) {
    *this = MapRecord();
    if (!data || size < kCellsOffset) return fail(error, "map record shorter than its head");
    LeReader r(data, size);
    r.skip(kHeadOffset);
    stuMapHead_tag h;
    h.mapNumber = r.u32();
    h.width = r.u16();
    h.height = r.u16();
    for (uint32_t& on : h.layerOn) on = r.u32();
    h.leftGround = r.u16();
    h.rightGround = r.u16();
    size_t cells = size_t(h.width) * h.height;
    // Refusing zero cells also lets hasLayer treat an empty vector as an absent layer, because a
    // layer that is present has at least one cell.
    if (cells == 0) return fail(error, "map record of zero width or height");
    if (cells > kMaxCells) return fail(error, "map record with too many cells");

    std::array<std::vector<int16_t>, 3> layers;
    for (size_t l = 0; l < 3; ++l) {
        // A layer that is switched off takes up no bytes, so the reader must not advance for it.
        if (h.layerOn[l] == 0) continue;
        if (r.left() < 2 * cells) return fail(error, "map record truncated in a layer");
        layers[l].resize(cells);
        for (int16_t& c : layers[l]) c = r.i16();
    }
    if (r.left() < 4) return fail(error, "map record truncated before its counts");
    uint16_t objectCount = r.u16();
    uint16_t pathCount = r.u16();
    if (r.left() < 8 * size_t(objectCount)) return fail(error, "map record truncated in its objects");
    std::vector<stuMapObject_tag> objects(objectCount);
    for (stuMapObject_tag& o : objects) {
        o.def = r.i32();
        o.col = r.u16();
        o.row = r.u16();
    }
    for (uint16_t p = 0; p < pathCount; ++p) {
        if (r.left() < kPathHeadSize) return fail(error, "map record truncated in a path head");
        r.skip(16);
        uint64_t points = r.u32();
        // Dividing the bytes left, instead of multiplying the count, keeps a huge count from
        // overflowing. With 100 bytes left, at most 3 points of 32 bytes pass.
        if (points > r.left() / kPathPointSize) return fail(error, "map record truncated in a path");
        r.skip(size_t(points) * kPathPointSize);
    }
    if (!r.ok()) return fail(error, "map record truncated");
    head_ = h;
    layers_ = std::move(layers);
    objects_ = std::move(objects);
    pathCount_ = pathCount;
    return true;
}

int MapRecord::cell(int layer, int row, int col) const {
    if (!hasLayer(layer) || row < 0 || col < 0 || row >= head_.height || col >= head_.width) return -1;
    return layers_[size_t(layer)][size_t(row) * head_.width + size_t(col)];
}

// Layers 0 and 1 are merged by OR, so a cell blocked in either layer keeps its bits. Layer 2 adds
// nothing to collision.
std::vector<uint16_t> MapRecord::collision(const TileDefs& defs) const {
    std::vector<uint16_t> words(size_t(head_.width) * head_.height, 0);
    for (int layer = 0; layer < 2; ++layer) {
        if (!hasLayer(layer)) continue;
        const std::vector<int16_t>& cells = layers_[size_t(layer)];
        for (size_t i = 0; i < cells.size(); ++i) {
            if (const stuTileDef_tag* t = defs.collisionTile(cells[i])) words[i] |= TileDefs::collisionBits(t->flags);
        }
    }
    return words;
}

std::vector<MapTileSprite> MapRecord::tileSprites(const TileDefs& defs) const {
    std::vector<MapTileSprite> out;
    const float ts = defs.tileSize();
    for (int layer = 0; layer < 3; ++layer) {
        if (!hasLayer(layer)) continue;
        for (int row = 0; row < head_.height; ++row) {
            for (int col = 0; col < head_.width; ++col) {
                // cell gives a plain index, and drawnTile returns null for negative, animated or
                // undrawn values, which leaves no sprite.
                const stuTileDef_tag* t = defs.drawnTile(cell(layer, row, col));
                if (!t) continue;
                MapTileSprite s;
                s.layer = layer;
                s.row = row;
                s.col = col;
                s.imageId = t->imageId;
                s.srcX = t->srcX;
                s.srcY = t->srcY;
                s.size = defs.tileSize();
                s.x = col * ts;
                // Row 0 is the top row while y grows upward. With 8 rows of 50-point tiles, row 0
                // lands at y 400 and row 7 at y 50.
                s.y = (head_.height - row) * ts;
                s.scaleX = (t->flags & TileDefs::kFlagMirrorX) ? -kTileScale : kTileScale;
                s.scaleY = (t->flags & TileDefs::kFlagMirrorY) ? -kTileScale : kTileScale;
                out.push_back(s);
            }
        }
    }
    return out;
}
