#pragma once
// What the run hands the track before each update, and what it reads back after it.
#include <cstdint>

#include "track/logic/TrackTypes.h"

struct TrackInput {
    int32_t runnerState = AS_RUN;    // the runner's action state
    int32_t jumpPhase = JP_TAKEOFF;  // the runner's jump phase
    int32_t jumpCount = 0;           // the runner's jumps since it last stood on something
    float runnerScreenY = 95.0f;     // 95 - runnerY
    float opponentX = OPPONENT_X;    // the replayed opponent's x
    bool shieldShowing = false;      // the run's shield effect is on screen
    bool recording = false;          // a fresh duel run: segments leaving the screen are recorded
    bool replaying = false;          // a duel run on the opponent's recorded track
};

struct TrackOutput {
    int32_t runnerState = AS_RUN;
    int32_t jumpPhase = JP_TAKEOFF;
    int32_t jumpCount = 0;  // 0 after a platform landing
    int32_t deathCause = DC_FALL;
    int32_t killerKind = EK_NONE;
    int32_t slopeType = SLOPE_FLAT;
    double runnerY = 0;
    double opponentY = 0;
    float runnerX = RUNNER_X;
    double speed = 0;
    int32_t kills = 0;
};
