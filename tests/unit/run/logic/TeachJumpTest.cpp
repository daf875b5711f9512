/*
 * Steps the tutorial's jump from take-off to landing and checks its length, height and cues.
 */
#include <gtest/gtest.h>

#include <string>

#include "run/logic/TeachJump.h"
#include "track/logic/TrackTypes.h"

TEST(TeachJump, RisesAndFallsInAboutNineteenTicks) {
    TeachJumpState s;
    s.actionState = AS_JUMP;
    s.jumpPhase = JP_TAKEOFF;
    TeachJumpStep first = TeachJump::step(s, 1);
    EXPECT_EQ(first.sound, 17);
    EXPECT_EQ(std::string(first.animation), "jump_step2_a");
    int rise = 0, fall = 0;
    double peak = 0;
    while (s.jumpPhase == JP_RISE) {
        TeachJump::step(s, 1);
        ++rise;
        // Up is negative, so the peak is the smallest offset.
        peak = std::min(peak, s.jumpOffset);
    }
    while (s.jumpPhase == JP_FALL) {
        TeachJumpStep f = TeachJump::step(s, 1);
        EXPECT_TRUE(f.showDust);
        ++fall;
    }
    EXPECT_EQ(rise, 112);
    EXPECT_EQ(fall, 113);
    EXPECT_NEAR(peak, -112, 1.0);
    EXPECT_EQ(s.jumpOffset, 0);
    // One take-off step, 112 up, 113 down and one landing step make 227; adding 11 before dividing
    // by 12 rounds up, which gives 19.
    const int ticks = (1 + rise + fall + 1 + 11) / 12;
    EXPECT_EQ(ticks, 19);
    TeachJumpStep land = TeachJump::step(s, 1);
    EXPECT_TRUE(land.landed);
    EXPECT_EQ(s.actionState, AS_RUN);
    EXPECT_EQ(TeachJump::step(s, 1).animation, nullptr);  // only while jumping
}
