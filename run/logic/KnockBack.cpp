/*
 * Moves the runner by at most one point a call, steered by knockPhase: 0 before and during the
 * first push, 1 once pushed back, 2 once knocked off. A set knockHit drives a push until its end
 * position clears it; with no hit, phase 1 waits and then walks home.
 */
#include "run/logic/KnockBack.h"

#include "track/logic/TrackState.h"

KnockStep KnockBack::step(TrackState& s, float& runnerX) {
    KnockStep out;
    int16_t& knockTicks = s.buffTicks[BUFF_KNOCKBACK];
    uint8_t& knockHit = s.buffOn[BUFF_KNOCKBACK];
    if (s.knockPhase == 1 && knockHit == 0) {
        // The count stands still during the walk, so it stays at 180 and keeps this true until
        // home is reached.
        const bool waited = knockTicks >= KNOCK_WAIT_TICKS && knockTicks <= kWaitEnd;
        if (waited || s.buff(BUFF_CLOUD)) {
            if (runnerX < kHome) {
                runnerX += 1.0f;
                s.runnerX = runnerX;
                out.moved = true;
            } else {
                s.knockPhase = 0;
                runnerX = kHome;
                s.runnerX = kHome;
                knockHit = 0;
                knockTicks = 0;
            }
        } else {
            knockTicks = int16_t(knockTicks + 1);
        }
    } else if (knockHit == 1) {
        if ((s.knockPhase == 0 && runnerX > kPushedTo) || (s.knockPhase == 1 && runnerX > kKnockedOffAt)) {
            if (runnerX == kHome) out.blink = true;
            runnerX -= 1.0f;
            s.runnerX = runnerX;
            out.moved = true;
        } else {
            if (s.knockPhase == 0) {
                runnerX = kPushedTo;
                s.knockPhase = 1;
                knockTicks = 0;
            } else if (s.knockPhase == 1) {
                s.knockPhase = 2;
                runnerX = kKnockedOffAt;
                knockTicks = 0;
                s.runnerState = AS_DEAD;
                s.deathCause = DC_KNOCKED_OFF;
                out.knockedOff = true;
            }
            // A hit in phase 2 comes straight here and is dropped without a move.
            knockHit = 0;
            s.runnerX = runnerX;
            out.moved = true;
        }
    }
    return out;
}
