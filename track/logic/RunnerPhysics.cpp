/*
 * Moves the runner vertically through the shared TrackState, one segment slot at a time. ground
 * finds the surface height g and the slope type, motion uses them to run, jump, fall or land, and
 * frontWall then checks for a crash, so the calls must come in that order. A jump goes through
 * takeoff, rise, fall and landed phases inside physicsStep. Falling off a platform or into a pit
 * feeds back into the same runner state that the next slot's step reads.
 */
#include "track/logic/RunnerPhysics.h"

namespace {
bool within(double v, double lo, double hi) { return v >= lo && v <= hi; }
}  // namespace

// Map numbers come in blocks of 30 per theme. With theme 2, map 74 gives k = 14 and counts as
// raised.
bool RunnerPhysics::raisedMap(int m) const {
    int k = m - 30 * s_.theme;
    return k == 1 || k == 14 || k == 15;
}

void RunnerPhysics::die() {
    s_.speed = 0;
    s_.runnerState = AS_DEAD;
    s_.deathCause = DC_FALL;
}

void RunnerPhysics::ground(int slot, float& g, bool cloud) {
    const TrackSegment& seg = s_.segment(slot);
    const float x = seg.x, w = seg.width;
    const float rx = s_.runnerX;
    // When the runner is not over this segment, g and slopeType keep the values left by an earlier
    // slot.
    if (!(x <= rx && rx < x + w)) return;
    const float dx = rx - x;
    const int L = seg.leftGround, R = seg.rightGround;
    if (L < R) {
        s_.slopeType = SLOPE_UP;
        // For a rise to 200 over a width of 500, a runner 250 in gets g = -50, halfway up.
        g = -dx * float(R - 100) / w;
        s_.justLanded = 0;
    } else if (L > R) {
        s_.slopeType = SLOPE_DOWN;
        g = -(x + w - rx) * float(L - 100) / w + 10.0f;
        s_.justLanded = 0;
    } else if (raisedMap(seg.mapNumber)) {
        s_.slopeType = SLOPE_FLAT;
        g = -100.0f;
        s_.justLanded = 0;
    } else if (seg.isPit()) {
        if (seg.bridgeSlope == 0) {
            s_.slopeType = SLOPE_UP;
            g = s_.theme == THEME_1 ? -(dx + 50.0f) : -(dx + 30.0f);
        } else if (seg.bridgeSlope == 1) {
            s_.slopeType = SLOPE_DOWN;
            g = dx - 80.0f;
        } else {
            s_.slopeType = SLOPE_PIT;
            g = -seg.overlayHeight;
            // Only a pit whose next slot is not a pit records its left edge; physicsStep needs it
            // to allow a landing near the far side of a row of pits.
            if (!s_.segment(s_.nextSlot(slot)).isPit()) s_.pitEdgeX = static_cast<int32_t>(x);
        }
    } else {
        s_.slopeType = SLOPE_FLAT;
        g = 0.0f;
        s_.justLanded = 0;
    }
    // Applies to an open pit right after the theme's map 14. Starting in the fall phase with zero
    // velocity makes the runner drop without a takeoff.
    if (seg.isPit() && rx < x + w - kPitZoneEnd && !cloud && seg.overlayHeight == 0.0f &&
        s_.segment(s_.prevSlot(slot)).mapNumber == 30 * s_.theme + 14) {
        const int st = s_.runnerState;
        // A dead runner stays dead: only a living one drops off the raised map.
        if (st != AS_JUMP && st != AS_ON_PLATFORM && st != AS_FALL && st != AS_DEAD) {
            s_.runnerState = AS_JUMP;
            s_.jumpPhase = JP_FALL;
            s_.jumpVelocity = 0;
        }
    }
}

void RunnerPhysics::motion(int slot, float g, bool cloud) {
    const TrackSegment& seg = s_.segment(slot);
    switch (s_.runnerState) {
        case AS_RUN:
        case AS_ATTACK:
        case AS_SLIP: {
            const float rx = s_.runnerX;
            if (!(seg.x <= rx && rx < seg.x + seg.width)) return;
            if (seg.isPit() && !seg.bridged && !cloud) {
                // The fall starts only when the runner stands exactly at the pit's own level and
                // is not yet within the last 40 points, where it can still run out.
                if (s_.runnerY == double(-seg.overlayHeight) && rx < seg.x + seg.width - kPitZoneEnd) {
                    s_.runnerState = AS_FALL;
                    // A runner that has just landed keeps its jumpVelocity for the fall and uses
                    // up the flag; otherwise the fall starts from rest.
                    if (s_.justLanded) s_.justLanded = 0;
                    else
                        s_.jumpVelocity = 0;
                }
            } else {
                s_.runnerY = g;
            }
            return;
        }
        case AS_JUMP:
        case AS_ON_PLATFORM: physicsStep(slot, g, cloud); return;
        case AS_FALL:
            s_.runnerY += s_.jumpVelocity;
            s_.jumpVelocity += kFall;
            if (s_.runnerY >= kDeathDepth) die();
            return;
        default: return;
    }
}

// The state check matters because die may have run earlier in the same step, and a dead runner
// must not move on. A runner standing on a platform is left alone too.
void RunnerPhysics::fallTail() {
    if (s_.runnerState != AS_JUMP) return;
    s_.emit(TrackEventType::FallDust);
    s_.runnerY += s_.jumpVelocity;
    s_.jumpVelocity += kFall;
}

void RunnerPhysics::physicsStep(int slot, float g, bool cloud) {
    const TrackSegment& seg = s_.segment(slot);
    switch (s_.jumpPhase) {
        case JP_TAKEOFF:
            if (s_.jumpCount == 1 || s_.jumpCount == 2)
                s_.emit(TrackEventType::Dust, slot, -1, s_.runnerX - seg.x, s_.runnerScreenY + 40.0f);
            // This step sets the velocity without moving the runner; the climb begins with the
            // next step.
            s_.jumpVelocity = kTakeOffVelocity;
            s_.jumpPhase = JP_RISE;
            return;
        case JP_RISE:
            // Height is gained before the velocity drops. From 2.0 in steps of 0.014, the velocity
            // turns negative on step 143, after a climb of about 144.
            s_.runnerY -= s_.jumpVelocity;
            s_.jumpVelocity -= kRise;
            if (s_.jumpVelocity < 0) {
                s_.jumpPhase = JP_FALL;
                s_.jumpVelocity = 0;
            }
            return;
        case JP_FALL: {
            const double ground = g;
            // Heights grow downward, so this means at or below the ground.
            if (s_.runnerY >= ground) {
                if (s_.slopeType != SLOPE_PIT) {
                    s_.runnerY = ground;
                    s_.jumpPhase = JP_LANDED;
                } else {
                    if (s_.runnerY >= kDeathDepth) die();
                    // Over a pit, the runner lands only near the far side of the last pit, at most
                    // 30 below the ground level, or on a bridge or cloud. Otherwise it keeps
                    // falling until kDeathDepth.
                    bool edge = s_.pitEdgeX != -1 && s_.runnerX >= float(s_.pitEdgeX) + kPitLandingInset &&
                                s_.runnerY <= ground + kPitLandingDepth && !seg.overlayOn;
                    if (edge || seg.bridged || cloud) {
                        s_.runnerY = ground;
                        s_.jumpPhase = JP_LANDED;
                    }
                }
                fallTail();
                return;
            }
            if (seg.x <= s_.runnerX + kPlatformReach && s_.runnerX < seg.x + seg.width) {
                // A runner on a platform stays in the fall phase, so this test is repeated on
                // later steps and holds it in place. Once no platform matches, the state goes back
                // to AS_JUMP and the fall resumes.
                if (platformLanding(slot, g)) return;
                s_.runnerState = AS_JUMP;
                s_.jumpPhase = JP_FALL;
            }
            fallTail();
            return;
        }
        case JP_LANDED: s_.justLanded = 1; return;
        default: return;
    }
}

// Tests whether y is inside a 40-deep window around a platform height and snaps to that height:
// with g = 0 and a low overlay, y = -140 becomes -130, while -118 misses. The exact comparisons
// with g mean that ground at heights other than 0 and -100 offers no platform.
bool RunnerPhysics::platformLanding(int slot, float g) {
    const TrackSegment& S = s_.segment(slot);
    const TrackSegment& P = s_.segment(s_.prevSlot(slot));
    const bool pitPlatform = S.isPit() && S.overlayOn && P.isPit() && P.overlayOn;
    const double y = s_.runnerY;
    double landAt = 0;
    bool lands = false;
    if (g == 0.0f) {
        if (S.overlayOn && !S.overlayHigh && within(y, -159, -119)) {
            lands = true;
            landAt = -130;
        } else if (((S.overlayOn && S.overlayHigh) || (pitPlatform && P.overlayHeight == 100.0f)) &&
                   within(y, -259, -219)) {
            lands = true;
            landAt = -230;
        }
    } else if (g == -100.0f) {
        if (((S.overlayOn && S.overlayHigh) || (pitPlatform && P.overlayHeight == 0.0f)) && within(y, -159, -119)) {
            lands = true;
            landAt = -130;
        } else if (S.overlayOn && !S.overlayHigh && within(y, -259, -219)) {
            lands = true;
            landAt = -230;
        }
    }
    if (!lands) return false;
    s_.jumpCount = 0;
    s_.runnerY = landAt;
    s_.jumpVelocity = 0;
    s_.runnerState = AS_ON_PLATFORM;
    return true;
}

void RunnerPhysics::frontWall(int slot, bool cloud) {
    const TrackSegment& seg = s_.segment(slot);
    const float rx = s_.runnerX;
    if (!(seg.x - kWallReach < rx && rx <= seg.x)) return;
    if (cloud || s_.runnerState == AS_DEAD || seg.bridged || seg.isPit()) return;
    // For leftGround 200 the limit is -70: a runner at -60 hits the wall, one at -80 clears it.
    if (!(s_.runnerY > double(130 - seg.leftGround))) return;
    s_.speed = 0;
    s_.runnerState = AS_DEAD;
    s_.deathCause = DC_FALL;
    s_.runnerX = rx - kWallPushBack;
    s_.emit(TrackEventType::RunnerMoved);
}

// Uses ground's ramp formulas without its extra 10 downhill, and ignores bridge slopes. opponentY
// stays unchanged when the opponent is not over this segment.
void RunnerPhysics::opponentGround(int slot) {
    const TrackSegment& seg = s_.segment(slot);
    const float ox = s_.opponentX;
    if (!(seg.x <= ox && ox < seg.x + seg.width)) return;
    const float w = seg.width;
    const int L = seg.leftGround, R = seg.rightGround;
    double y = 0;
    if (L < R) y = -(ox - seg.x) * float(R - 100) / w;
    else if (L > R)
        y = -(seg.x + w - ox) * float(L - 100) / w;
    else if (raisedMap(seg.mapNumber))
        y = -100;
    else if (seg.isPit())
        y = -seg.overlayHeight;
    s_.opponentY = y;
}
