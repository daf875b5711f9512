#pragma once
// The knock-back of a knocker's hit: pushed back from 250 to 100 at a point a tick, a wait of 180
// ticks (none while the cloud runs), the walk back; a second hit while back pushes the runner on
// to -30 and kills it. The state is the track's (knockPhase, knockTicks and knockHit in buff
// slot 6); runnerX is the run layer's copy of the runner's x, kept equal to the track's.
#include <cstdint>

struct TrackState;

struct KnockStep {
    bool moved = false;       // runnerX changed: move the runner's skeleton
    bool blink = false;       // a push starts from 250: the runner blinks
    bool knockedOff = false;  // the runner died, cause DC_KNOCKED_OFF
};

class KnockBack {
public:
    static constexpr int32_t KNOCK_WAIT_TICKS = 180;
    static constexpr int32_t kWaitEnd = 239;
    static constexpr float kHome = 250.0f;
    static constexpr float kPushedTo = 100.0f;
    static constexpr float kKnockedOffAt = -30.0f;

    static KnockStep step(TrackState& s, float& runnerX);
};
