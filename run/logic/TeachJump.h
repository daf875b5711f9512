#pragma once
// The tutorial runner's simplified jump: one physics step (twelve a tick) while the runner is in
// the jump state, by its jump phase. Offsets grow upward as negative values; the skeleton stands
// at 95 - offset.
#include <cstdint>

struct TeachJumpState {
    int32_t actionState = 1;  // ActorStateType; the step acts only in AS_JUMP
    int32_t jumpPhase = 0;    // JumpPhaseType
    double jumpOffset = 0;
    double jumpSpeed = 0;
};

struct TeachJumpStep {
    const char* animation = nullptr;  // played after stopping the skeleton ("run" loops)
    bool loop = false;
    int sound = 0;          // the role's jump sound at take-off
    bool showDust = false;  // falling: the dust is shown and stopped
    bool landed = false;    // back on the ground and running: jumps since landing are 0 again
};

class TeachJump {
public:
    static constexpr double kTakeOff = 2.0;
    static constexpr double kStep = 0.018;

    static TeachJumpStep step(TeachJumpState& s, int32_t role);
};
