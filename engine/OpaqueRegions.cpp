#include "engine/OpaqueRegions.h"

#include <algorithm>

namespace eng {

namespace {
// A picture may keep a run a row and one more per this many pixels; beyond that it is treated as
// never opaque rather than holding a map as large as the picture.
constexpr size_t kPixelsPerRun = 16;
constexpr size_t kMaxAnswers = 4096;
}  // namespace

OpaqueRegions OpaqueRegions::fromPixels(const uint8_t* rgba, int width, int height, int pitch) {
    OpaqueRegions map;
    if (!rgba || width <= 0 || height <= 0 || pitch < width * 4) return map;
    // runs and rectangles are kept in 16 bits: a larger picture is never opaque
    if (width > 0xffff || height > 0xffff) return map;
    // a run a row for any picture, and one per kPixelsPerRun pixels beyond
    const size_t budget =
        static_cast<size_t>(height) + static_cast<size_t>(width) * static_cast<size_t>(height) / kPixelsPerRun;
    map.rowFirst_.reserve(static_cast<size_t>(height) + 1);
    for (int y = 0; y < height; ++y) {
        map.rowFirst_.push_back(static_cast<uint32_t>(map.runs_.size()));
        const uint8_t* row = rgba + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        int x = 0;
        while (x < width) {
            while (x < width && row[x * 4 + 3] != 255) ++x;
            if (x == width) break;
            const int begin = x;
            while (x < width && row[x * 4 + 3] == 255) ++x;
            if (map.runs_.size() >= budget) return OpaqueRegions();
            map.runs_.push_back(Run{static_cast<uint16_t>(begin), static_cast<uint16_t>(x)});
        }
    }
    map.rowFirst_.push_back(static_cast<uint32_t>(map.runs_.size()));
    // kept for the picture's life: no room beyond the runs themselves
    map.runs_.shrink_to_fit();
    map.width_ = width;
    map.height_ = height;
    return map;
}

bool OpaqueRegions::covers(int x, int y, int w, int h) const {
    const Band band = opaqueBand(x, y, w, h);
    return h > 0 && band.rows == h;
}

OpaqueRegions::Band OpaqueRegions::opaqueBand(int x, int y, int w, int h) const {
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || x > width_ - w || y > height_ - h) return Band();
    if (runs_.empty()) return Band();
    const uint64_t key = static_cast<uint64_t>(x) | static_cast<uint64_t>(y) << 16 | static_cast<uint64_t>(w) << 32 |
                         static_cast<uint64_t>(h) << 48;
    const auto known = answers_.find(key);
    if (known != answers_.end()) return known->second;
    const Band answer = scan(x, y, w, h);
    if (answers_.size() >= kMaxAnswers) answers_.clear();
    answers_.emplace(key, answer);
    return answer;
}

bool OpaqueRegions::rowCovers(int row, int x, int w) const {
    const Run* first = runs_.data() + rowFirst_[static_cast<size_t>(row)];
    const Run* last = runs_.data() + rowFirst_[static_cast<size_t>(row) + 1];
    // the last run that begins at or before x must reach past the rectangle
    const Run* after = std::upper_bound(first, last, x, [](int value, const Run& r) { return value < r.begin; });
    return after != first && (after - 1)->end >= x + w;
}

OpaqueRegions::Band OpaqueRegions::scan(int x, int y, int w, int h) const {
    Band best, current;
    for (int row = y; row < y + h; ++row) {
        if (!rowCovers(row, x, w)) {
            current.rows = 0;
            continue;
        }
        if (current.rows == 0) current.firstRow = row;
        ++current.rows;
        if (current.rows > best.rows) best = current;
    }
    return best;
}

}  // namespace eng
