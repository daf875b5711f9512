#pragma once
// The runner's action state and jumps: what run, attack, slip, jump1 and dead change, which
// animation and sound each asks for, how the track's reported state and jump phase act on the
// runner, and the jump counters of the run. The runner object wraps one and plays what it says.
#include <cstdint>

#include "track/logic/TrackTypes.h"

struct TrackInput;

struct RunnerPlay {
    bool accepted = false;            // the call changed the runner
    const char* animation = nullptr;  // skeleton animation to play (after a stop and a pose reset)
    bool loop = false;                // loop it forever; else play once (then run for attack/slip)
    int sound = 0;                    // effect id, 0 for none
};

struct JumpPlay {
    bool accepted = false;  // a first or second jump
    bool hideDust = false;  // the dust is hidden (also for a refused third jump)
    int sound = 0;
    bool firstJump = false;   // count in runJumps
    bool secondJump = false;  // count in runDoubleJumps
};

// What the tick does for a state reported by the track that differs from the runner's.
enum class TrackStateAction {
    None,
    OnPlatform,  // dust and skeleton loop "run"; state 7
    Jump,        // state 4; the animations come from the jump phase
    Fall,        // state 8; the skeleton loops "jump_step3"
    Death,       // the death steps
};

// What the tick plays for a new jump phase.
struct JumpPhasePlay {
    const char* animation = nullptr;  // once
    bool stopDust = false;
    bool landDust = false;  // the dust plays "land"
    bool callRun = false;   // the caller calls run(); the phase is TAKEOFF again
};

class RunnerStateMachine {
public:
    static constexpr int32_t kMaxJumps = 2;
    static constexpr int SND_SLIP = 42;
    static constexpr int32_t kLevelForB = 2;
    static constexpr int32_t kLevelForC = 4;

    int32_t actionState = AS_NONE;
    int32_t previousState = AS_NONE;
    int32_t jumpPhase = JP_TAKEOFF;
    int32_t jumpCount = 0;

    // Back to running (also the end of an attack or slip); nothing while already running.
    RunnerPlay run();
    // Attack with the role's animation for the weapon; only while running.
    RunnerPlay attack(int32_t role, int32_t weaponId);
    // Slide; only while running.
    RunnerPlay slip();
    // First or second jump, from running, attacking, sliding, jumping, a platform or a fall.
    JumpPlay jump1(int32_t role);
    RunnerPlay dead();
    // The unused idle and hurt operations.
    RunnerPlay idle();
    RunnerPlay hurtWithDamage();

    // The runner's part of the hand-over to the track.
    void handTo(TrackInput& in) const;
    // Step 18 of the tick: a state the track reports. Changes the state for platform, jump and
    // fall; the death steps are the caller's (they end in dead() or the fall's sinking).
    TrackStateAction trackState(int32_t reported);
    // Step 19: a jump phase the track reports. r is this change's draw (0..2) and picks the
    // rising animation; level is the player's level.
    JumpPhasePlay trackJumpPhase(int32_t phase, long r, int32_t role, int32_t level);

    // The rising animation of a draw r for a role at a level.
    static const char* riseAnimation(long r, int32_t role, int32_t level);
    // The attack animation of a role and weapon ("attack" for a weapon the role does not have).
    static const char* attackAnimation(int32_t role, int32_t weaponId);
    static int attackSound(int32_t weaponId);
    static int jumpSound(int32_t role);
};
