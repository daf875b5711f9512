#pragma once
// A small track content set built in memory: tile definitions and the map records of every theme,
// in the pack's byte formats, for driving the track core without the real resource pack.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/logic/LeBytes.h"
#include "core/logic/RandomSource.h"
#include "track/logic/MapLibrary.h"
#include "track/logic/TileDefs.h"
#include "track/logic/TrackCore.h"
#include "track/logic/TrackTables.h"

namespace synth {

inline std::vector<uint8_t> tileFile(uint32_t tileSize, const std::vector<stuTileDef_tag>& statics,
                                     const std::vector<stuAnimTileDef_tag>& anims = {}) {
    std::vector<uint8_t> out;
    LeWriter w(out);
    w.u32(0);
    w.u32(tileSize);
    w.u16(uint16_t(statics.size()));
    w.u16(0);
    w.u16(uint16_t(anims.size()));
    w.u16(0);
    for (const auto& d : statics) {
        w.u32(d.imageId);
        w.i16(d.kind);
        w.u16(d.flags);
        w.u16(d.srcX);
        w.u16(d.srcY);
    }
    for (const auto& a : anims) {
        w.u16(a.kind);
        w.u16(0);
        w.u16(a.staticIndex);
        for (int i = 0; i < 62; ++i) w.u8(0);
    }
    return out;
}

struct RecordShape {
    uint32_t mapNumber = 0;
    uint16_t width = 2;
    uint16_t height = 5;
    uint16_t left = 100;
    uint16_t right = 100;
    std::array<uint32_t, 3> layerOn{1, 0, 0};
    std::vector<int16_t> cells;  // every present layer's cells; cell value (l*1000 + i) % 4 when empty
    uint16_t objectCount = 0;
    uint16_t pathCount = 0;
    std::vector<uint32_t> pathPoints;  // point count of each path
};

inline std::vector<uint8_t> mapRecord(const RecordShape& s) {
    std::vector<uint8_t> out;
    LeWriter w(out);
    w.u32(0);
    w.u32(s.mapNumber);
    w.u16(s.width);
    w.u16(s.height);
    for (uint32_t on : s.layerOn) w.u32(on);
    w.u16(s.left);
    w.u16(s.right);
    size_t cells = size_t(s.width) * s.height;
    size_t next = 0;
    for (int l = 0; l < 3; ++l) {
        if (!s.layerOn[size_t(l)]) continue;
        for (size_t i = 0; i < cells; ++i) {
            int16_t v = next < s.cells.size() ? s.cells[next] : int16_t(i % 4);
            ++next;
            w.i16(v);
        }
    }
    w.u16(s.objectCount);
    w.u16(s.pathCount);
    for (uint16_t o = 0; o < s.objectCount; ++o) {
        w.i32(o);
        w.u16(0);
        w.u16(0);
    }
    for (size_t p = 0; p < s.pathPoints.size(); ++p) {
        for (int i = 0; i < 16; ++i) w.u8(0);
        w.u32(s.pathPoints[p]);
        for (uint32_t k = 0; k < s.pathPoints[p]; ++k)
            for (int i = 0; i < 32; ++i) w.u8(0);
    }
    return out;
}

inline RecordShape shape(long id, uint16_t width, uint16_t left, uint16_t right) {
    RecordShape s;
    s.mapNumber = uint32_t(id - 100);
    s.width = width;
    s.left = left;
    s.right = right;
    return s;
}

// Data files by id, with a loader for MapLibrary.
struct Pack {
    std::map<long, std::vector<uint8_t>> files;
    MapLibrary::Loader loader() const {
        return [this](long id, std::vector<uint8_t>& out) {
            auto it = files.find(id);
            if (it == files.end()) return false;
            out = it->second;
            return true;
        };
    }
};

// Every record a track of any theme uses: flats, ramps of 2 to 4 tiles, the platform, the pit
// entries and exits, the shared pit and theme 1's further flats.
inline Pack standardPack() {
    Pack p;
    std::vector<stuTileDef_tag> tiles(4);
    for (size_t i = 0; i < tiles.size(); ++i) tiles[i].imageId = uint32_t(8100 + i);
    p.files[MapLibrary::kTileDefsId] = tileFile(50, tiles);
    auto add = [&](long id, uint16_t w, uint16_t l, uint16_t r) { p.files[id] = mapRecord(shape(id, w, l, r)); };
    for (int t = 0; t < 4; ++t) {
        long b = track::baseRecord(t);
        add(b, 2, 100, 100);
        add(b + 1, 2, 200, 200);
        for (int k = 0; k < 3; ++k) {
            add(b + 4 + k, uint16_t(2 + k), 100, 200);
            add(b + 7 + k, uint16_t(2 + k), 200, 100);
        }
        add(b + 10, t == 0 ? 4 : 2, 100, 100);
        add(b + 12, 2, 100, 100);
        add(b + 13, 2, 100, 100);
        add(b + 14, 2, 200, 200);
        add(b + 15, 2, 200, 200);
    }
    add(track::kPitRecord, 2, 100, 100);
    for (long id = 251; id <= 264; ++id) add(id, 2, 100, 100);
    return p;
}

// A track on a pack, with its own logged lines.
struct Track {
    Pack pack;
    std::vector<std::string> log;
    RandomSource rng;
    MapLibrary maps;
    TrackCore core;
    bool initOk = false;

    explicit Track(int theme = 0, Pack content = standardPack(), long seed = 1, int role = 0)
        : pack(std::move(content)),
          rng(seed),
          maps(pack.loader(), [this](const std::string& line) { log.push_back(line); }),
          core(maps, rng, theme, role) {
        initOk = core.init();
    }
    TrackState& st() { return core.state(); }
    TrackSegment& seg(int slot) { return core.state().segment(slot); }
    int count(const std::string& line) const {
        int n = 0;
        for (const auto& l : log) n += l == line;
        return n;
    }
};

}  // namespace synth
