/*
 * Gives four sparks to each segment whose span holds the runner. Both ends of the span count, so a
 * runner exactly on the seam of two touching segments gets eight. Each spark uses up one draw, in
 * slot order and then offset order.
 */
#include "run/logic/CloudSparks.h"

#include <cstdint>

#include "core/logic/RandomSource.h"
#include "track/logic/TrackState.h"

namespace {
constexpr float kTileWidth = 50.0f;
struct Offset {
    float dx, dy;
};
constexpr Offset kOffsets[4] = {{0, 40}, {-5, 50}, {0, 60}, {-5, 70}};
}  // namespace

float CloudSparks::firstRotation(long r) { return float((r % 50) * 80); }

float CloudSparks::otherRotation(long r) {
    // The unsigned product wraps without undefined overflow. For r = 3 it is 240, which leaves 40,
    // where firstRotation gives 240.
    const int32_t product = static_cast<int32_t>(static_cast<uint32_t>(r) * 80u);
    return float(product % 50);
}

std::vector<CloudSpark> CloudSparks::place(const TrackState& s, float runnerX, float runnerScreenY, RandomSource& rng) {
    std::vector<CloudSpark> out;
    for (int i = 0; i < TRACK_SLOTS; ++i) {
        const TrackSegment& seg = s.segment(i);
        const float d = runnerX - seg.x;
        // The negated test also skips a NaN distance.
        if (!(d >= 0 && d <= float(seg.widthTiles) * kTileWidth)) continue;
        for (int k = 0; k < 4; ++k) {
            const long r = rng.next();
            CloudSpark spark;
            spark.slot = i;
            spark.x = d + kOffsets[k].dx;
            spark.y = runnerScreenY + kOffsets[k].dy;
            spark.rotation = k == 0 ? firstRotation(r) : otherRotation(r);
            out.push_back(spark);
        }
    }
    return out;
}
