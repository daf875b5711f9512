// Tile definitions and map records: what is drawn and collides, and refusal of broken data.
#include <gtest/gtest.h>

#include "SyntheticTrack.h"
#include "track/logic/MapRecord.h"
#include "track/logic/TileDefs.h"

namespace {

// EXPECT is used because a helper that returns a value cannot hold ASSERT: a refused file is
// reported, and the test goes on with whatever parse left in d.
TileDefs defsOf(const std::vector<uint8_t>& bytes) {
    TileDefs d;
    EXPECT_TRUE(d.parse(bytes.data(), bytes.size()));
    return d;
}

// The bytes are gone once this returns, so the record handed back must not depend on them.
MapRecord recordOf(const synth::RecordShape& s) {
    MapRecord r;
    auto bytes = synth::mapRecord(s);
    EXPECT_TRUE(r.parse(bytes.data(), bytes.size()));
    return r;
}

stuTileDef_tag tile(uint32_t image, int16_t kind, uint16_t flags) {
    stuTileDef_tag t;
    t.imageId = image;
    t.kind = kind;
    t.flags = flags;
    return t;
}

TEST(MapRecordTest, AbsentLayerTakesNoBytes) {
    synth::RecordShape s;
    s.width = 2;
    s.height = 1;
    s.layerOn = {1, 0, 1};
    s.cells = {7, 8, 9, 10};  // layer 0, then layer 2
    MapRecord r = recordOf(s);
    EXPECT_TRUE(r.hasLayer(0));
    EXPECT_FALSE(r.hasLayer(1));
    EXPECT_TRUE(r.hasLayer(2));
    // The last argument is the column. Layer 2's first cell is the third value stored, 9, because
    // layer 1 takes no room, and reading the absent layer gives -1, the same number as an empty
    // cell.
    EXPECT_EQ(r.cell(0, 0, 1), 8);
    EXPECT_EQ(r.cell(2, 0, 0), 9);
    EXPECT_EQ(r.cell(1, 0, 0), -1);
}

TEST(MapRecordTest, TileCentresAndMirrors) {
    TileDefs defs = defsOf(synth::tileFile(40, {tile(1, 0, 0), tile(2, 0, 0x30), tile(3, 0, 0x40)}));
    synth::RecordShape s;
    s.width = 20;
    s.height = 6;
    s.cells.assign(120, 0);
    s.cells[1] = 1;
    s.cells[2] = 2;
    MapRecord r = recordOf(s);
    auto sprites = r.tileSprites(defs);
    ASSERT_EQ(sprites.size(), 120u);
    // With 40-point tiles, x is 40 times the column and y counts up from the bottom: row 0 of 6
    // gives 6 * 40 = 240, row 5 gives 40, and column 19 gives 760.
    EXPECT_FLOAT_EQ(sprites.front().x, 0);
    EXPECT_FLOAT_EQ(sprites.front().y, 240);
    EXPECT_FLOAT_EQ(sprites.back().x, 760);
    EXPECT_FLOAT_EQ(sprites.back().y, 40);
    EXPECT_FLOAT_EQ(sprites[1].scaleX, -1.06f);  // flags 0x30: mirrored both ways
    EXPECT_FLOAT_EQ(sprites[1].scaleY, -1.06f);
    EXPECT_FLOAT_EQ(sprites[2].scaleX, 1.06f);  // 0x40 alone: not mirrored
    EXPECT_FLOAT_EQ(sprites[2].scaleY, 1.06f);
    // 0x40 mirrors nothing, yet it comes out as the collision value 0x10.
    EXPECT_EQ(r.collision(defs)[2], 0x10);
}

TEST(MapRecordTest, DrawingAndCollisionByCell) {
    stuAnimTileDef_tag standsFor0{2, 0};
    stuAnimTileDef_tag other{1, 0};
    // Cell numbers run through the static tiles and then on into the animated ones: with two
    // static tiles, cell 2 is the first animated entry and cell 3 the second.
    TileDefs defs = defsOf(synth::tileFile(50, {tile(1, 0, 0x01), tile(2, 1, 0x02)}, {standsFor0, other}));
    struct Case {
        int16_t cell;
        bool drawn;
        uint16_t collision;
    } cases[] = {
        {0, true, 0x01},    // plain tile
        {1, false, 0x02},   // kind 1: not drawn, still collides
        {2, false, 0x01},   // animated of kind 2: collides as its static tile
        {3, false, 0x00},   // animated of another kind
        {-1, false, 0x00},  // empty
        {99, false, 0x00},  // out of range
    };
    for (const Case& c : cases) {
        synth::RecordShape s;
        s.width = 1;
        s.height = 1;
        s.layerOn = {1, 0, 0};
        s.cells = {c.cell};
        MapRecord r = recordOf(s);
        EXPECT_EQ(r.tileSprites(defs).size(), c.drawn ? 1u : 0u) << c.cell;
        EXPECT_EQ(r.collision(defs)[0], c.collision) << c.cell;
        // The one cell value now goes to layer 2, as that is the only layer present.
        s.layerOn = {0, 0, 1};  // layer 2 draws but never collides
        MapRecord r2 = recordOf(s);
        EXPECT_EQ(r2.collision(defs)[0], 0) << c.cell;
    }
}

TEST(MapRecordTest, BrokenRecordsAreRefused) {
    auto good = [] {
        synth::RecordShape s;
        s.width = 2;
        s.height = 2;
        s.layerOn = {1, 1, 0};
        s.objectCount = 2;
        s.pathCount = 1;
        s.pathPoints = {2};
        return s;
    };
    std::vector<uint8_t> whole = synth::mapRecord(good());
    MapRecord r;
    ASSERT_TRUE(r.parse(whole.data(), whole.size()));
    EXPECT_EQ(r.objects().size(), 2u);

    // Every cut inside the record (head, layers, counts, objects, path head, path points) is refused.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        // The prefix gets its own vector and a fresh message, so neither the cut-off bytes nor the
        // text of an earlier refusal can help a case pass.
        std::vector<uint8_t> part(whole.begin(), whole.begin() + cut);
        std::string why;
        EXPECT_FALSE(r.parse(part.data(), part.size(), &why)) << "cut at " << cut;
        EXPECT_FALSE(why.empty());
    }

    struct Case {
        const char* name;
        synth::RecordShape record;
        std::function<void(std::vector<uint8_t>&)> edit;
    };
    // Each point takes 32 bytes and the record ends with the path's two points, so the 4-byte
    // count begins 2 * 32 + 4 bytes before the end.
    auto lyingPoints = [](std::vector<uint8_t>& b) {
        // the last path's point count says 0xffffffff
        size_t at = b.size() - 2 * 32 - 4;
        b[at] = b[at + 1] = b[at + 2] = b[at + 3] = 0xff;
    };
    synth::RecordShape zeroWidth = good();
    zeroWidth.width = 0;
    synth::RecordShape zeroHeight = good();
    zeroHeight.height = 0;
    // 200 * 200 is 40000 cells, but with no layer switched on none are stored, so the refusal has
    // to come from the size and not from bytes running out.
    synth::RecordShape tooMany = good();
    tooMany.width = 200;
    tooMany.height = 200;
    tooMany.layerOn = {0, 0, 0};
    synth::RecordShape lyingObjects = good();
    // Layer 0 alone is present, with no objects or paths, so its 8 bytes are followed by just the
    // 4 bytes of the two counts. Switching layer 2 on asks for 8 bytes, which the record cannot
    // supply.
    synth::RecordShape bare;
    bare.width = 2;
    bare.height = 2;
    Case cases[] = {
        {"zero width", zeroWidth, nullptr},
        {"zero height", zeroHeight, nullptr},
        {"too many cells", tooMany, nullptr},
        {"path point count", good(), lyingPoints},
        {"object count", lyingObjects,
         [](std::vector<uint8_t>& b) {
             // The 28 bytes of the head and 2 layers * 4 cells * 2 bytes put the object count at
             // 44; the path count follows at 46.
             size_t at = 28 + 2 * 2 * 4;  // after two layers of four cells
             b[at] = b[at + 1] = 0xff;
         }},
        {"path count", good(),
         [](std::vector<uint8_t>& b) {
             size_t at = 28 + 2 * 2 * 4 + 2;
             b[at] = b[at + 1] = 0xff;
         }},
        {"layer flags", bare, [](std::vector<uint8_t>& b) { b[20] = 1; }},  // a third layer that is not there
    };
    for (Case& c : cases) {
        std::vector<uint8_t> bytes = synth::mapRecord(c.record);
        if (c.edit) c.edit(bytes);
        EXPECT_FALSE(r.parse(bytes.data(), bytes.size())) << c.name;
    }
    EXPECT_FALSE(r.parse(nullptr, 100));
}

TEST(TileDefsTest, BrokenFilesAreRefused) {
    std::vector<uint8_t> whole = synth::tileFile(50, {tile(1, 0, 0), tile(2, 0, 0)}, {stuAnimTileDef_tag{2, 1}});
    TileDefs d;
    ASSERT_TRUE(d.parse(whole.data(), whole.size()));
    EXPECT_EQ(d.tileSize(), 50);
    EXPECT_EQ(d.staticTileCount(), 2);
    EXPECT_EQ(d.animTileCount(), 1);
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        std::vector<uint8_t> part(whole.begin(), whole.begin() + cut);
        EXPECT_FALSE(d.parse(part.data(), part.size())) << "cut at " << cut;
    }
    std::vector<uint8_t> lying = whole;
    // This is the low byte of the static tile count. It turns 2 into 255, which at 12 bytes a tile
    // needs far more than the 108 bytes here.
    lying[8] = 0xff;  // S larger than the file
    EXPECT_FALSE(d.parse(lying.data(), lying.size()));
    EXPECT_EQ(d.staticTileCount(), 0);  // a refused file leaves no definitions
    std::vector<uint8_t> big = synth::tileFile(0x12345, {});
    ASSERT_TRUE(d.parse(big.data(), big.size()));
    EXPECT_EQ(d.tileSize(), 0x2345);  // the low 16 bits of the word
}

}  // namespace
