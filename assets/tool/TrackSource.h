#pragma once
// The track content sources.
//
// tiles.txt describes the ground pictures the tiles are cut from:
//   size 50                                 the tile edge in points
//   picture ID THEME KIND WIDTH HEIGHT X,Y X,Y ... [OPTION...]
//     KIND ground: the ground fills everything below the surface line;
//     KIND plank:  a board whose top is the surface line, thick=N points deep;
//     the points run from the left edge (x 0) to the right edge (x WIDTH), y down from the top;
//     options: thick=N, edge=left, edge=right (a cliff face on that side), variant=N (same
//     shape, a different look).
// maps.txt lists the map records:
//   map ID LEFT RIGHT PICTURE-ID            a segment drawn from a ground picture; its size in
//                                           tiles is the picture's size over the tile edge
//   map ID LEFT RIGHT gap WxH               an empty segment of W by H tiles
// A picture covers its segment's cells: cell (row r, column c) shows the square at
// (50c, 50r) of the picture; cells without ground are left empty.
#include <string>
#include <utility>
#include <vector>

#include "assets/tool/TrackRecords.h"

struct GroundPicture {
    int id = 0;
    int theme = 0;
    bool plank = false;
    int width = 0, height = 0;
    std::vector<std::pair<int, int>> surface;  // the surface line, left to right, y down
    int thickness = 0;                         // planks only
    bool edgeLeft = false, edgeRight = false;
    int variant = 0;

    // Height of the surface line at x (linear between points).
    double surfaceAt(double x) const;
    // True when the picture's square at (x, y, size, size) holds any ground.
    bool squareHasGround(int x, int y, int size) const;
};

struct TrackContent {
    TileTable tileTable;
    std::vector<GroundPicture> pictures;
    std::vector<PackMapRecord> maps;  // sorted by id
};

// Parses both sources and cuts the tiles; false with a "<file> line N: ..." message on a fault
// (bad line, unknown picture, size not a multiple of the tile edge, wider than 34 tiles, more
// than 32767 cells, an edge height other than 100 or 200, a repeated id).
[[nodiscard]] bool parseTrackSource(const std::string& tiles, const std::string& maps, TrackContent& out,
                                    std::string& error);
// Every ground picture of sourceDir/tiles.txt, for drawing them.
[[nodiscard]] bool readGroundPictures(const std::string& sourceDir, std::vector<GroundPicture>& out,
                                      std::string& error);

Bytes encodeTileDefs(const TrackContent& track);
