/*
 * Advances the tutorial jump by one small step per call, through take-off, rise, fall and landing.
 * State lives in the caller's TeachJumpState, and the returned step tells what to play or show.
 */
#include "run/logic/TeachJump.h"

#include "run/logic/RunnerStateMachine.h"

TeachJumpStep TeachJump::step(TeachJumpState& s, int32_t role) {
    TeachJumpStep out;
    if (s.actionState != AS_JUMP) return out;
    switch (s.jumpPhase) {
        case JP_TAKEOFF:
            out.sound = RunnerStateMachine::jumpSound(role);
            // The offset is left alone, so a take-off in the air climbs from the current height.
            s.jumpSpeed = kTakeOff;
            out.animation = "jump_step2_a";
            s.jumpPhase = JP_RISE;
            break;
        case JP_RISE:
            s.jumpOffset -= s.jumpSpeed;
            s.jumpSpeed -= kStep;
            // From the ground the rise takes 112 steps and reaches about 112 units.
            if (s.jumpSpeed < 0) {
                out.animation = "jump_step3";
                s.jumpPhase = JP_FALL;
                s.jumpSpeed = 0;
            }
            break;
        case JP_FALL:
            out.showDust = true;
            s.jumpOffset += s.jumpSpeed;
            s.jumpSpeed += kStep;
            if (s.jumpOffset >= 0) {
                s.jumpOffset = 0;
                s.jumpPhase = JP_LANDED;
                out.animation = "jump_step4";
            }
            break;
        case JP_LANDED:
            out.animation = "run";
            out.loop = true;
            // Later calls do nothing until the caller sets AS_JUMP and a new phase.
            s.actionState = AS_RUN;
            out.landed = true;
            break;
        default: break;
    }
    return out;
}
