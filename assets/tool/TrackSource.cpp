/*
 * Parses the tile and map sources into one TrackContent, reading all pictures before the first
 * map. Each map line is then laid over its picture square by square: a square with ground gets a
 * tile, and the rest stay -1. GroundPicture::squareHasGround makes that choice from the surface
 * line, and tileOf lets maps of the same picture reuse its tiles. Parsing stops at the first bad
 * line, and the content built up to then stays in out.
 */
#include "assets/tool/TrackSource.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "assets/tool/SourceLine.h"

namespace {
constexpr int kMaxTrackMapWidth = 34;  // coin slots run to width / 2 - 1 and must stay below 17
constexpr int kLowGround = 100;
constexpr int kHighGround = 200;

// Accepts a string only when strtol consumes all of it, so "12x" and an empty string fail. The
// range of 100000 either way makes the cast to int lossless. On failure v keeps its old value.
bool toInt(const std::string& s, int& v)
{
    char* end = nullptr;
    const long n = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || !end || *end || n < -100000 || n > 100000) return false;
    v = static_cast<int>(n);
    return true;
}

// Splits at the first comma, so "50,120" gives 50 and 120, while "1,2,3" fails because "2,3" is
// not a number. A failure in the second half leaves p.first already changed.
bool parsePoint(const std::string& s, std::pair<int, int>& p)
{
    const size_t comma = s.find(',');
    return comma != std::string::npos && toInt(s.substr(0, comma), p.first) && toInt(s.substr(comma + 1), p.second);
}

// Reads five fixed words, then options and surface points mixed in any order. The checks that need
// the whole line, such as the span of the surface, run only after the last word.
bool parsePicture(std::istringstream& in, GroundPicture& pic, std::string& why)
{
    std::string id, theme, kind, w, h, word;
    if (!(in >> id >> theme >> kind >> w >> h) || !toInt(id, pic.id) || !toInt(theme, pic.theme) ||
        !toInt(w, pic.width) || !toInt(h, pic.height)) {
        why = "picture needs ID THEME KIND WIDTH HEIGHT";
        return false;
    }
    if (kind != "ground" && kind != "plank") {
        why = "unknown picture kind " + kind;
        return false;
    }
    pic.plank = kind == "plank";
    while (in >> word) {
        std::pair<int, int> p;
        if (word.rfind("thick=", 0) == 0) {
            if (!toInt(word.substr(6), pic.thickness) || pic.thickness <= 0) {
                why = "bad " + word;
                return false;
            }
        } else if (word.rfind("variant=", 0) == 0) {
            if (!toInt(word.substr(8), pic.variant) || pic.variant < 0) {
                why = "bad " + word;
                return false;
            }
        } else if (word == "edge=left") {
            pic.edgeLeft = true;
        } else if (word == "edge=right") {
            pic.edgeRight = true;
        } else if (parsePoint(word, p)) {
            pic.surface.push_back(p);
        } else {
            why = "bad word " + word;
            return false;
        }
    }
    if (pic.theme < 0 || pic.theme > 3) {
        why = "theme outside 0..3";
        return false;
    }
    if (pic.surface.size() < 2 || pic.surface.front().first != 0 || pic.surface.back().first != pic.width) {
        why = "the surface must run from x 0 to the picture's width";
        return false;
    }
    // Equal x values pass, so a vertical step can be written as two points with the same x.
    for (size_t i = 1; i < pic.surface.size(); ++i)
        if (pic.surface[i].first < pic.surface[i - 1].first) {
            why = "surface points out of order";
            return false;
        }
    if (pic.plank && pic.thickness == 0) {
        why = "a plank needs thick=N";
        return false;
    }
    return true;
}
}  // namespace

// Finds the first segment that ends at or after x and interpolates in it: between 0,100 and
// 50,200, x 25 gives 100 + 100 * 25 / 50 = 150. An x outside the line takes the height of the
// nearer end point.
double GroundPicture::surfaceAt(double x) const
{
    if (surface.empty()) return height;
    if (x <= surface.front().first) return surface.front().second;
    for (size_t i = 1; i < surface.size(); ++i) {
        const auto& a = surface[i - 1];
        const auto& b = surface[i];
        if (x <= b.first) {
            if (b.first == a.first) return std::min(a.second, b.second);
            return a.second + (b.second - a.second) * (x - a.first) / double(b.first - a.first);
        }
    }
    return surface.back().second;
}

// Compares the square with the span from the highest surface point to the lowest underside over
// its width. Ground has a depth of 1e9, so it has no underside in practice. A plank at 40 with
// thickness 20 touches the square from 50 to 100, since 40 < 100 and 60 > 50, but not the one from
// 100 to 150.
bool GroundPicture::squareHasGround(int x, int y, int size) const
{
    // The surface is piecewise linear: its extremes over [x, x + size] lie at the ends or at points.
    std::vector<double> xs = {double(x), double(x + size)};
    for (const auto& p : surface)
        if (p.first > x && p.first < x + size) xs.push_back(p.first);
    double top = 1e9, bottom = -1e9;
    for (double sx : xs) {
        const double s = surfaceAt(sx);
        top = std::min(top, s);
        bottom = std::max(bottom, s + (plank ? thickness : 1e9));
    }
    // Both tests are strict, so ground that only meets an edge does not count: a surface at 50
    // leaves the square from 0 to 50 empty.
    return top < y + size && bottom > y;
}

bool parseTrackSource(const std::string& tiles, const std::string& maps, TrackContent& out, std::string& error)
{
    out = TrackContent{};
    std::map<int, size_t> pictureIndex;
    int lineNo = 0;
    std::string file = "tiles.txt";
    // Captures file and lineNo by reference, so the same lambda reports maps.txt once both are
    // changed for the second pass.
    auto fail = [&](const std::string& why) {
        error = file + " line " + std::to_string(lineNo) + ": " + why;
        return false;
    };

    std::istringstream tileLines(tiles);
    std::string line;
    while (std::getline(tileLines, line)) {
        ++lineNo;
        std::istringstream in(stripComment(line));
        std::string word;
        if (!(in >> word)) continue;
        if (word == "size") {
            int size = 0;
            if (!(in >> word) || !toInt(word, size) || size <= 0 || size > 1000) return fail("bad tile size");
            out.tileTable.tileSize = static_cast<uint16_t>(size);
        } else if (word == "picture") {
            GroundPicture pic;
            std::string why;
            if (!parsePicture(in, pic, why)) return fail(why);
            const int ts = out.tileTable.tileSize;
            // This test must come before the next one, which takes remainders by ts.
            if (ts == 0) return fail("size must come before the pictures");
            if (pic.width <= 0 || pic.height <= 0 || pic.width % ts || pic.height % ts)
                return fail("picture size must be a whole number of tiles");
            // The index is stored before the push, when the vector's size is still the position
            // the new picture will get.
            if (!pictureIndex.emplace(pic.id, out.pictures.size()).second) return fail("picture given twice");
            out.pictures.push_back(pic);
        } else {
            return fail("unknown line " + word);
        }
    }

    // Tiles are cut once per picture square and shared by every map drawn from that picture.
    std::map<std::pair<int, int>, int16_t> tileOf;  // (picture, square index) -> tile
    file = "maps.txt";
    lineNo = 0;
    std::set<uint32_t> seen;
    std::istringstream mapLines(maps);
    while (std::getline(mapLines, line)) {
        ++lineNo;
        std::istringstream in(stripComment(line));
        std::string word, id, left, right, what;
        if (!(in >> word)) continue;
        if (word != "map") return fail("unknown line " + word);
        int mapId = 0, l = 0, r = 0;
        if (!(in >> id >> left >> right >> what) || !toInt(id, mapId) || !toInt(left, l) || !toInt(right, r))
            return fail("map needs ID LEFT RIGHT PICTURE (or gap WxH)");
        // Keeps the subtraction of kMapRecordBase from wrapping: id 100 becomes map number 0.
        if (mapId < int(kMapRecordBase)) return fail("map ids start at 100");
        if ((l != kLowGround && l != kHighGround) || (r != kLowGround && r != kHighGround))
            return fail("edge heights must be 100 or 200");
        if (!seen.insert(uint32_t(mapId)).second) return fail("map given twice");
        PackMapRecord m;
        m.id = uint32_t(mapId);
        m.mapNumber = m.id - kMapRecordBase;
        m.leftGround = uint16_t(l);
        m.rightGround = uint16_t(r);
        // This is 0 when the source gave no size, but then no picture was accepted either, so the
        // divisions below are not reached.
        const int ts = out.tileTable.tileSize;
        const GroundPicture* pic = nullptr;
        int w = 0, h = 0;
        if (what == "gap") {
            std::string size;
            const size_t x = (in >> size) ? size.find('x') : std::string::npos;
            if (x == std::string::npos || !toInt(size.substr(0, x), w) || !toInt(size.substr(x + 1), h))
                return fail("gap needs WxH");
        } else {
            int picId = 0;
            if (!toInt(what, picId) || !pictureIndex.count(picId)) return fail("unknown picture " + what);
            // The pointer stays valid while the map is cut, because out.pictures no longer grows
            // in this pass.
            pic = &out.pictures[pictureIndex[picId]];
            w = pic->width / ts;
            h = pic->height / ts;
        }
        // The width is tested before the product, and toInt limits h to 100000, so w * h stays
        // within int at 34 * 100000.
        if (w <= 0 || h <= 0 || w > kMaxTrackMapWidth || w * h > kMaxMapCells)
            return fail("map size outside 1..34 tiles wide and 32767 cells");
        if (in >> word) return fail("unexpected " + word);
        m.width = uint16_t(w);
        m.height = uint16_t(h);
        m.layers[0].assign(size_t(w) * h, int16_t(-1));
        // A gap has no picture, so the loop does not run and its cells keep the -1 set above.
        for (int row = 0; pic && row < h; ++row) {
            for (int col = 0; col < w; ++col) {
                if (!pic->squareHasGround(col * ts, row * ts, ts)) continue;
                // Here w is the picture's own width in tiles, so a square has the same key in
                // every map of that picture. In a picture 3 tiles wide, row 1, column 2 is square
                // 5.
                const auto key = std::make_pair(pic->id, row * w + col);
                auto it = tileOf.find(key);
                if (it == tileOf.end()) {
                    // Tile indexes are stored as int16_t; stopping at 32767 tiles makes 32766 the
                    // highest index.
                    if (out.tileTable.tiles.size() >= size_t(kMaxMapCells)) return fail("too many tiles");
                    TileDef t;
                    t.imageId = uint32_t(pic->id);
                    t.srcX = uint16_t(col * ts);
                    t.srcY = uint16_t(row * ts);
                    it = tileOf.emplace(key, int16_t(out.tileTable.tiles.size())).first;
                    out.tileTable.tiles.push_back(t);
                }
                m.layers[0][size_t(row) * w + col] = it->second;
            }
        }
        out.maps.push_back(std::move(m));
    }
    std::sort(out.maps.begin(), out.maps.end(),
              [](const PackMapRecord& a, const PackMapRecord& b) { return a.id < b.id; });
    return true;
}

// Runs the same parser as the track build, so the pictures that get drawn pass the same checks as
// those that get cut. The caller's vector is replaced only after the parse succeeds.
bool readGroundPictures(const std::string& sourceDir, std::vector<GroundPicture>& out, std::string& error)
{
    std::ifstream in(sourceDir + "/tiles.txt", std::ios::binary);
    if (!in) {
        error = "cannot read " + sourceDir + "/tiles.txt";
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    TrackContent track;
    if (!parseTrackSource(s.str(), "", track, error)) return false;
    out = track.pictures;
    return true;
}

Bytes encodeTileDefs(const TrackContent& track) { return encodeTileDefs(track.tileTable); }
