/*
 * Keeps the runner's action state and answers each request with a record of what to play; a
 * refused request has accepted false and no animation. Requests and the track's reports both
 * change actionState: handTo gives the track the current values, and trackState and trackJumpPhase
 * take in what it reports. Among these methods only run() clears jumpCount, so a landing is
 * complete only when the caller follows callRun.
 */
#include "run/logic/RunnerStateMachine.h"

#include "run/logic/RunnerOutfit.h"
#include "track/logic/TrackHandover.h"

namespace {
constexpr int kJumpSounds[4] = {15, 17, 19, 20};
}

const char* RunnerStateMachine::attackAnimation(int32_t role, int32_t weaponId) {
    switch (RunnerOutfit::validRole(role)) {
        case 2:
            if (weaponId == 5405) return "attack2";
            return "attack";
        case 3:
            if (weaponId == 5414) return "attack2";
            if (weaponId == 5403) return "attack3";
            return "attack";
        default: return "attack";
    }
}

int RunnerStateMachine::attackSound(int32_t weaponId) {
    switch (weaponId) {
        case 5401: return 24;
        case 5402:
        case 5411:
        case 5416: return 25;
        case 5403: return 26;
        case 5406:
        case 5409: return 27;
        case 5405: return 28;
        case 5408: return 29;
        case 5414:
        case 5415: return 30;
        case 5407: return 31;
        default: return 0;
    }
}

// An unknown role such as 7 is read as 0 and gets sound 15.
int RunnerStateMachine::jumpSound(int32_t role) { return kJumpSounds[RunnerOutfit::validRole(role)]; }

RunnerPlay RunnerStateMachine::run() {
    RunnerPlay p;
    // Leaving early keeps a repeated call from restarting the animation, but it also leaves
    // jumpCount as it was.
    if (actionState == AS_RUN) return p;
    previousState = actionState;
    jumpCount = 0;
    actionState = AS_RUN;
    p.accepted = true;
    p.animation = "run";
    p.loop = true;
    return p;
}

RunnerPlay RunnerStateMachine::attack(int32_t role, int32_t weaponId) {
    RunnerPlay p;
    if (actionState != AS_RUN) return p;
    previousState = AS_RUN;
    actionState = AS_ATTACK;
    p.accepted = true;
    p.sound = attackSound(weaponId);
    p.animation = attackAnimation(role, weaponId);
    return p;
}

RunnerPlay RunnerStateMachine::slip() {
    RunnerPlay p;
    if (actionState != AS_RUN) return p;
    actionState = AS_SLIP;
    p.accepted = true;
    p.animation = "slip";
    p.sound = SND_SLIP;
    return p;
}

JumpPlay RunnerStateMachine::jump1(int32_t role) {
    JumpPlay p;
    switch (actionState) {
        case AS_RUN:
        case AS_ATTACK:
        case AS_SLIP:
        case AS_JUMP:
        case AS_ON_PLATFORM:
        case AS_FALL: break;
        default: return p;
    }
    // Recorded even when the jump is then refused, so after a third try in the air previousState
    // is AS_JUMP.
    previousState = actionState;
    p.hideDust = true;
    if (jumpCount >= kMaxJumps) return p;
    p.sound = jumpSound(role);
    // Both flags read the count before it rises. A runner who falls without having jumped has
    // count 0, so that jump is a first one and a second remains.
    p.firstJump = jumpCount == 0;
    p.secondJump = jumpCount == 1;
    jumpCount += 1;
    actionState = AS_JUMP;
    jumpPhase = JP_TAKEOFF;
    p.accepted = true;
    return p;
}

RunnerPlay RunnerStateMachine::dead() {
    // Accepted from every state. run() tests only for AS_RUN, so calling it takes the runner out
    // of death again.
    actionState = AS_DEAD;
    RunnerPlay p;
    p.accepted = true;
    p.animation = "fail";
    return p;
}

RunnerPlay RunnerStateMachine::idle() {
    RunnerPlay p;
    // Never enters the idle state, only plays its animation when the runner is already in it.
    if (actionState != AS_IDLE) return p;
    p.accepted = true;
    p.animation = "shandby";
    return p;
}

RunnerPlay RunnerStateMachine::hurtWithDamage() {
    RunnerPlay p;
    // Without this a late hurt would replace the dead state.
    if (actionState == AS_DEAD) return p;
    actionState = AS_HURT;
    p.accepted = true;
    p.animation = "fail";
    p.loop = true;
    return p;
}

void RunnerStateMachine::handTo(TrackInput& in) const {
    in.runnerState = actionState;
    in.jumpPhase = jumpPhase;
    in.jumpCount = jumpCount;
}

TrackStateAction RunnerStateMachine::trackState(int32_t reported) {
    if (reported == actionState) return TrackStateAction::None;
    switch (reported) {
        case AS_ON_PLATFORM: actionState = AS_ON_PLATFORM; return TrackStateAction::OnPlatform;
        case AS_JUMP: actionState = AS_JUMP; return TrackStateAction::Jump;
        case AS_FALL: actionState = AS_FALL; return TrackStateAction::Fall;
        // actionState is left alone, so the same report gives Death again on each call until the
        // caller has changed the state.
        case AS_DEAD: return TrackStateAction::Death;
        default: return TrackStateAction::None;
    }
}

const char* RunnerStateMachine::riseAnimation(long r, int32_t role, int32_t level) {
    // A draw the level does not allow yet falls back to the first animation: at level 3
    // ROLE_MONKEY gets b for 1 but a for 2, while other roles have all three at any level.
    if (r == 1 && (role != ROLE_MONKEY || level >= kLevelForB)) return "jump_step2_b";
    if (r == 2 && (role != ROLE_MONKEY || level >= kLevelForC)) return "jump_step2_c";
    return "jump_step2_a";
}

JumpPhasePlay RunnerStateMachine::trackJumpPhase(int32_t phase, long r, int32_t role, int32_t level) {
    JumpPhasePlay p;
    jumpPhase = phase;
    const char* drawn = riseAnimation(r, role, level);
    switch (phase) {
        case JP_RISE:
            p.stopDust = true;
            p.animation = drawn;
            break;
        case JP_FALL:
            // For this role only draw 2 has a falling animation; with other draws the pointer
            // stays null and no new one is asked for.
            if (role == ROLE_PIG) p.animation = r == 2 ? "jump_step3_forc" : nullptr;
            else
                p.animation = "jump_step3";
            break;
        case JP_LANDED:
            p.animation = "jump_step4";
            p.stopDust = true;
            p.landDust = true;
            p.callRun = true;
            // Overwrites the phase stored above, so the next handTo sends JP_TAKEOFF and not the
            // landing.
            jumpPhase = JP_TAKEOFF;
            break;
        default: break;
    }
    return p;
}
