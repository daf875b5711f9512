#pragma once
// Distance and score of a run.
#include <cstdint>

class RunScore {
public:
    static constexpr int32_t kTravelPerMetre = 30;

    // Metres of a track travel (integer division).
    static int32_t distanceOf(int32_t travel) { return travel / kTravelPerMetre; }
    // The distance part of the score at d metres.
    static int32_t tier(int32_t d);
    // tier(d) + kill score + gold score, wrapping like the stored counter.
    static int32_t score(int32_t d, int32_t killScore, int32_t goldScore);
};
