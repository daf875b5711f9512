#pragma once
// The sparks of the cloud sprint: four on the segment under the runner on every tick.
#include <vector>

class RandomSource;
struct TrackState;

struct CloudSpark {
    int slot = 0;  // segment the spark is added to
    float x = 0;   // inside that segment
    float y = 0;
    float rotation = 0;  // degrees
};

class CloudSparks {
public:
    // Sparks for every segment that has the runner over it (0 <= runnerX - x <= width).
    static std::vector<CloudSpark> place(const TrackState& s, float runnerX, float runnerScreenY, RandomSource& rng);
    // The rotation of the first spark of a draw r, and of the other three; (r x 80) wraps at
    // 32 bits and its remainder keeps the sign.
    static float firstRotation(long r);
    static float otherRotation(long r);
};
