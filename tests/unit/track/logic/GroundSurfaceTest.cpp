// The height of the drawn ground's top along a segment: flats, ramps both ways, pits, and the
// points outside the span a segment draws.
#include <gtest/gtest.h>

#include "track/logic/GroundSurface.h"

namespace {

TrackSegment segment(int left, int right, float width, int mapNumber = 0) {
    TrackSegment s;
    s.leftGround = left;
    s.rightGround = right;
    s.width = width;
    s.mapNumber = mapNumber;
    return s;
}

// The rows place the drawn span from -25 up to, but not including, the width minus 25, and the top
// 20 above the ground value. A ramp is level up to 0 and then changes evenly to the span's end.
// For width 200 that end is 175, so 174 gives 120 + 100 * 174 / 175 = 219.43.
TEST(GroundSurface, TopAlongFlatsRampsAndPits) {
    const struct {
        const char* what;
        TrackSegment seg;
        float x;
        bool ground;
        float top;
    } cases[] = {
        {"low flat, drawn start", segment(100, 100, 100), -25, true, 120},
        {"low flat, last point", segment(100, 100, 100), 74.9f, true, 120},
        {"high flat", segment(200, 200, 100), 30, true, 220},
        {"ramp up, its level start", segment(100, 200, 200), -10, true, 120},
        {"ramp up, its middle", segment(100, 200, 200), 87.5f, true, 170},
        {"ramp up, near its top", segment(100, 200, 200), 174, true, 219.43f},
        {"ramp down, 3 tiles", segment(200, 100, 150), 62.5f, true, 170},
        {"before the drawn start", segment(100, 100, 100), -25.1f, false, 0},
        {"past the drawn end", segment(100, 100, 100), 75, false, 0},
        {"a pit", segment(100, 100, 100, 21), 20, false, 0},
        {"no width", segment(100, 100, 0), 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts at a value that no row expects. The top is compared only where ground is
        // reported, so the zeros in the other rows are not checked.
        float top = -1;
        ASSERT_EQ(GroundSurface::heightAt(c.seg, c.x, top), c.ground);
        if (c.ground) {
            EXPECT_NEAR(top, c.top, 0.01f);
        }
    }
}

}  // namespace
