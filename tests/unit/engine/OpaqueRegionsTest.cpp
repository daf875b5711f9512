// Which rectangles of a picture are fully opaque, and their longest band of opaque rows: exact
// answers for a small picture, nothing outside it or empty, and a picture too ragged to keep
// answering "not opaque" everywhere.
#include <gtest/gtest.h>

#include <vector>

#include "engine/OpaqueRegions.h"

using eng::OpaqueRegions;

namespace {

// 8 x 4, opaque but for pixel (5, 2), nearly opaque, and pixel (0, 3), clear.
std::vector<uint8_t> picture(int pitch) {
    std::vector<uint8_t> rgba(static_cast<size_t>(pitch) * 4, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) rgba[static_cast<size_t>(y) * pitch + x * 4 + 3] = 255;
    rgba[2 * pitch + 5 * 4 + 3] = 254;
    rgba[3 * pitch + 0 * 4 + 3] = 0;
    return rgba;
}

struct Query {
    int x, y, w, h;
    bool opaque;
};

TEST(OpaqueRegions, AnswersExactlyForEveryRectangle) {
    const Query queries[] = {
        {0, 0, 8, 2, true},  {0, 0, 8, 3, false},  // row 2 holds the nearly opaque pixel
        {0, 0, 5, 4, false},                       // the clear pixel at (0, 3)
        {1, 0, 4, 4, true},  {6, 0, 2, 4, true},   {7, 3, 1, 1, true},  {5, 2, 1, 1, false},
        {4, 2, 2, 1, false}, {6, 2, 2, 1, true},   {0, 0, 0, 4, false}, {0, 0, 8, 0, false},   // empty
        {4, 0, 5, 1, false}, {-1, 0, 2, 1, false}, {0, 3, 1, 2, false}, {0, -1, 1, 1, false},  // outside
    };
    // rows padded beyond the picture, as surfaces are, with opaque padding that must not count
    const int pitch = 8 * 4 + 8;
    std::vector<uint8_t> rgba = picture(pitch);
    for (int y = 0; y < 4; ++y) rgba[static_cast<size_t>(y) * pitch + 8 * 4 + 3] = 255;
    const OpaqueRegions map = OpaqueRegions::fromPixels(rgba.data(), 8, 4, pitch);
    for (int pass = 0; pass < 2; ++pass)  // the second pass answers from what the first worked out
        for (const Query& q : queries)
            EXPECT_EQ(map.covers(q.x, q.y, q.w, q.h), q.opaque) << q.x << "," << q.y << " " << q.w << "x" << q.h;
}

TEST(OpaqueRegions, TheLongestBandOfOpaqueRows) {
    struct BandQuery {
        int x, y, w, h;
        int firstRow, rows;
    };
    const BandQuery queries[] = {
        {0, 0, 8, 4, 0, 2},                      // rows 2 and 3 each hold a pixel that is not opaque
        {1, 0, 4, 4, 0, 4},                      // neither is inside
        {4, 1, 4, 3, 1, 1},                      // row 2 holds (5, 2): rows 1 and 3 alone, the first kept
        {0, 2, 1, 2, 2, 1},                      // (0, 3) is clear
        {5, 2, 1, 1, 0, 0}, {0, 0, 9, 1, 0, 0},  // none; outside
    };
    const std::vector<uint8_t> rgba = picture(8 * 4);
    const OpaqueRegions map = OpaqueRegions::fromPixels(rgba.data(), 8, 4, 8 * 4);
    for (const BandQuery& q : queries) {
        const OpaqueRegions::Band band = map.opaqueBand(q.x, q.y, q.w, q.h);
        EXPECT_EQ(band.rows, q.rows) << q.x << "," << q.y << " " << q.w << "x" << q.h;
        EXPECT_EQ(band.firstRow, q.firstRow) << q.x << "," << q.y << " " << q.w << "x" << q.h;
    }
}

TEST(OpaqueRegions, ARaggedPictureIsNeverOpaque) {
    constexpr int side = 64;
    std::vector<uint8_t> rgba(side * side * 4, 0);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) rgba[(y * side + x) * 4 + 3] = (x + y) % 2 ? 255 : 0;
    const OpaqueRegions map = OpaqueRegions::fromPixels(rgba.data(), side, side, side * 4);
    EXPECT_EQ(map.runCount(), 0u);
    EXPECT_FALSE(map.covers(1, 0, 1, 1));
    EXPECT_FALSE(OpaqueRegions::fromPixels(nullptr, side, side, side * 4).covers(0, 0, 1, 1));
    EXPECT_FALSE(OpaqueRegions::fromPixels(rgba.data(), side, side, side).covers(0, 0, 1, 1));  // pitch too short
}

}  // namespace
