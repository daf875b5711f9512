#pragma once
// Where a picture is fully opaque, kept as runs of opaque pixels row by row, so the drawing
// backend can tell whether a rectangle of a sheet needs blending at all. Answers are exact; a
// picture too ragged to keep compactly answers "not opaque" everywhere, which is always safe.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace eng {

class OpaqueRegions {
public:
    OpaqueRegions() = default;
    // rgba: height rows of width pixels, pitch bytes apart, rows top to bottom.
    static OpaqueRegions fromPixels(const uint8_t* rgba, int width, int height, int pitch);

    // True when every pixel of the rectangle (x right, y down) has alpha 255; false for an empty
    // rectangle or one reaching outside the picture.
    bool covers(int x, int y, int w, int h) const;
    // The longest band of whole rows of the rectangle that are fully opaque across it: its first
    // row and its number of rows (0 when there is none, or the rectangle is empty or outside).
    struct Band {
        int firstRow = 0, rows = 0;
    };
    Band opaqueBand(int x, int y, int w, int h) const;
    // Number of opaque runs kept (for tests).
    size_t runCount() const { return runs_.size(); }

private:
    struct Run {
        uint16_t begin = 0, end = 0;  // [begin, end); pictures wider than 16 bits keep no runs
    };
    bool rowCovers(int row, int x, int w) const;
    Band scan(int x, int y, int w, int h) const;

    int width_ = 0, height_ = 0;
    std::vector<uint32_t> rowFirst_;  // height + 1 indices into runs_
    std::vector<Run> runs_;
    // answers already worked out, keyed by the rectangle; bounded
    mutable std::unordered_map<uint64_t, Band> answers_;
};

}  // namespace eng
