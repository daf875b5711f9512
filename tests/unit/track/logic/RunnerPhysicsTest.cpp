// The runner's vertical motion: jumps, pits, platforms and the front wall, step by step.
#include <gtest/gtest.h>

#include "track/logic/RunnerPhysics.h"
#include "track/logic/TrackTables.h"

namespace {

// A hand-laid track of theme 0: every slot a 100-point low flat unless a test changes it.
class PhysicsTest : public ::testing::Test {
protected:
    // Tests also call this themselves between table rows. It assigns into s instead of replacing
    // it, so physics goes on working on the same state.
    void SetUp() override {
        s = TrackState();
        s.lastSlot = TRACK_SLOTS - 1;
        for (int i = 0; i < TRACK_SLOTS; ++i) lay(i, 100, 100, 100);
    }
    // Takes the record id: 121 is stored as mapNumber 21 and mapResId 121. Slots are spaced 100
    // apart whatever the width, so a test that needs another position sets x on the returned
    // segment.
    TrackSegment& lay(int slot, int mapNumber, int left, int right, float width = 100.0f) {
        TrackSegment& seg = s.segment(slot);
        seg = TrackSegment();
        seg.mapNumber = mapNumber - 100;
        seg.mapResId = mapNumber;
        seg.widthTiles = int(width / 50);
        seg.width = width;
        seg.leftGround = left;
        seg.rightGround = right;
        seg.x = 100.0f * float(slot) - 150.0f;  // slot 4 spans [250, 350)
        return seg;
    }
    // One step of the pass for one slot.
    float step(int slot, float g = 0.0f, bool cloud = false) {
        // The order matters: ground may rewrite g and the runner's state, motion then moves the
        // runner with that g, and frontWall judges the height reached. pitEdgeX is reset first so
        // that no value from the previous step is left in it.
        s.pitEdgeX = -1;
        physics.ground(slot, g, cloud);
        physics.motion(slot, g, cloud);
        physics.frontWall(slot, cloud);
        return g;
    }
    void jump() {
        s.runnerState = AS_JUMP;
        s.jumpPhase = JP_TAKEOFF;
        s.jumpCount = 1;
    }

    TrackState s;
    RunnerPhysics physics{s};
};

TEST_F(PhysicsTest, JumpFromLevelGround) {
    jump();
    // The take-off has a step of its own, which turns the phase to JP_RISE, so the rise is counted
    // from the next one.
    step(4);
    EXPECT_EQ(s.jumpPhase, JP_RISE);
    ASSERT_EQ(s.events.size(), 1u);  // the take-off dust, at the runner in its segment
    EXPECT_EQ(s.events[0].type, TrackEventType::Dust);
    EXPECT_FLOAT_EQ(s.events[0].x, 0.0f);
    int rise = 0;
    while (s.jumpPhase == JP_RISE) {
        step(4);
        ++rise;
    }
    // The figures fit a start speed of 2 that loses 0.014 a step: 143 * 2 - 0.014 * (142 * 143 /
    // 2) = 143.858. runnerY is negative above the ground, hence the minus sign in the next check.
    EXPECT_EQ(rise, 143);
    EXPECT_NEAR(-s.runnerY, 143.858, 1e-6);
    int fall = 0;
    double velocity = 0;
    while (s.jumpPhase == JP_FALL) {
        // Read before the step, so after the loop it is the speed with which the landing step
        // began. 2.286 is 127 * 0.018, one gain for each step down before the landing.
        velocity = s.jumpVelocity;
        step(4);
        ++fall;
    }
    EXPECT_EQ(fall, 128);  // 127 steps down, then the step that lands
    EXPECT_NEAR(velocity, 2.286, 1e-9);
    EXPECT_EQ(s.jumpPhase, JP_LANDED);
    EXPECT_NEAR(s.runnerY, 2.286, 1e-9);  // the landing step's fall tail leaves it below ground
    step(4);
    EXPECT_EQ(s.justLanded, 1);
}

TEST_F(PhysicsTest, WalkingIntoALowPitKillsAfter168Steps) {
    lay(4, 121, 100, 100).overlayHeight = 0;
    lay(5, 113, 100, 100);
    s.runnerState = AS_RUN;
    s.speed = 7;
    // This step starts the fall and is not among the 168. The fixture scrolls nothing, so the
    // runner stays over the same pit, and the bound of 1000 ends the loop if death never comes.
    step(4);
    ASSERT_EQ(s.runnerState, AS_FALL);
    int steps = 0;
    while (s.runnerState == AS_FALL && steps < 1000) {
        step(4);
        ++steps;
    }
    EXPECT_EQ(steps, 168);
    EXPECT_EQ(s.runnerState, AS_DEAD);
    EXPECT_EQ(s.deathCause, DC_FALL);
    EXPECT_EQ(s.speed, 0);
}

TEST_F(PhysicsTest, WhereARunnerFallsIntoAPit) {
    struct Case {
        const char* name;
        float dx;  // runner's place in the pit
        double runnerY;
        bool bridged, cloud;
        int expect;
    } cases[] = {
        {"at edge level, 59 in", 59, 0, false, false, AS_FALL},
        {"at edge level, 60 in", 60, 0, false, false, AS_RUN},
        {"below edge level", 10, 2.3, false, false, AS_RUN},
        {"bridged", 10, 0, true, false, AS_RUN},
        {"cloud", 10, 0, false, true, AS_RUN},
    };
    for (const Case& c : cases) {
        SetUp();
        TrackSegment& pit = lay(4, 121, 100, 100);
        pit.overlayHeight = 0;
        // The pit is shifted while the runner stays at 250: 59 in puts the left edge at 191. The
        // first two rows show that a fall needs the runner to be less than 60 points in.
        pit.x = 250 - c.dx;
        pit.bridged = c.bridged;
        s.runnerState = AS_RUN;
        s.runnerY = c.runnerY;
        step(4, 0, c.cloud);
        EXPECT_EQ(s.runnerState, c.expect) << c.name;
    }
}

TEST_F(PhysicsTest, LandingOnTheLastPitOfARow) {
    struct Case {
        float dx;
        double runnerY;
        bool lastPit, overlay, lands;
    } cases[] = {
        {60, 30, true, false, true},   {59, 30, true, false, false}, {60, 31, true, false, false},
        {60, 30, false, false, false}, {60, 30, true, true, false},
    };
    // The first row lands, and each of the others breaks just one condition: too few points in,
    // too far below the edge, another pit following, or a platform over the pit.
    for (const Case& c : cases) {
        SetUp();
        TrackSegment& pit = lay(4, 121, 100, 100);
        pit.overlayHeight = 0;
        pit.overlayOn = c.overlay;
        pit.x = 250 - c.dx;
        if (!c.lastPit) lay(5, 121, 100, 100).overlayHeight = 0;
        s.runnerState = AS_JUMP;
        s.jumpPhase = JP_FALL;
        s.jumpVelocity = 1;
        s.runnerY = c.runnerY;
        step(4);
        EXPECT_EQ(s.jumpPhase == JP_LANDED, c.lands) << c.dx << " " << c.runnerY << " " << c.lastPit;
    }
}

TEST_F(PhysicsTest, FrontWall) {
    struct Case {
        const char* name;
        double runnerY;
        float ahead;  // how far the raised segment's left edge is ahead of the runner
        bool cloud, pit;
        bool dies;
    } cases[] = {
        {"base level, 10 ahead", 0, 10, false, false, true},  {"base level, at the edge", 0, 0, false, false, true},
        {"base level, 50 ahead", 0, 50, false, false, false}, {"70 up passes", -70, 10, false, false, false},
        {"69.9 up crashes", -69.9, 10, false, false, true},   {"cloud passes", 0, 10, true, false, false},
        {"a pit is no wall", 0, 10, false, true, false},
    };
    for (const Case& c : cases) {
        SetUp();
        TrackSegment& wall = c.pit ? lay(5, 121, 200, 200) : lay(5, 101, 200, 200);
        wall.x = 250 + c.ahead;
        s.runnerState = AS_JUMP;
        s.jumpPhase = JP_RISE;
        s.jumpVelocity = 0.5;
        s.runnerY = c.runnerY + 0.5;  // the rise step moves it to runnerY
        s.speed = 7;
        s.pitEdgeX = -1;
        // ground is left out, and motion runs first because frontWall looks at the height after
        // the step: the "70 up" row starts at -69.5 and rises by 0.5 to -70.
        physics.motion(5, 0, c.cloud);
        physics.frontWall(5, c.cloud);
        EXPECT_EQ(s.runnerState == AS_DEAD, c.dies) << c.name;
        // A crash throws the runner back 20 points, from 250 to 230.
        EXPECT_FLOAT_EQ(s.runnerX, c.dies ? 230.0f : 250.0f) << c.name;
    }
    // A dead runner does not crash again.
    SetUp();
    lay(5, 101, 200, 200).x = 260;
    s.runnerState = AS_DEAD;
    physics.frontWall(5, false);
    EXPECT_FLOAT_EQ(s.runnerX, 250.0f);
}

TEST_F(PhysicsTest, PlatformLanding) {
    struct Case {
        const char* name;
        float g;
        bool overlayOn, overlayHigh, pitPlatform;
        float prevLevel;
        double runnerY;
        // Platforms sit at -130 or -230. Without a pit platform, raised ground or the high flag
        // alone gives -230, while neither or both give -130. Over a pit, the level of the pit
        // before decides: 100 gives -230 and 0 gives -130. The starting heights that land reach
        // from 29 above the platform to 11 below it, so -159 to -119 for a platform at -130.
        double landsAt;  // 0: no landing
    } cases[] = {
        {"low, band top", 0, true, false, false, 0, -159, -130},
        {"low, band bottom", 0, true, false, false, 0, -119, -130},
        {"low, above band", 0, true, false, false, 0, -160, 0},
        {"low, below band", 0, true, false, false, 0, -118, 0},
        {"high flag on base", 0, true, true, false, 0, -259, -230},
        {"high flag on base, low band", 0, true, true, false, 0, -140, 0},
        {"pit platform over high pit", 0, true, false, true, 100, -219, -230},
        {"raised, high flag", -100, true, true, false, 0, -130, -130},
        {"raised, pit platform over low pit", -100, true, false, true, 0, -150, -130},
        {"raised, plain", -100, true, false, false, 0, -230, -230},
        {"raised, plain, low band", -100, true, false, false, 0, -130, 0},
        {"no platform", 0, false, false, false, 0, -130, 0},
        {"slope ground", -50, true, false, false, 0, -130, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        TrackSegment& S = c.pitPlatform ? lay(4, 121, 100, 100) : lay(4, 100, 100, 100);
        S.overlayOn = c.overlayOn;
        S.overlayHigh = c.overlayHigh;
        if (c.pitPlatform) {
            TrackSegment& P = lay(3, 121, 100, 100);
            P.overlayOn = 1;
            P.overlayHeight = c.prevLevel;
        }
        s.runnerState = AS_JUMP;
        s.jumpPhase = JP_FALL;
        s.jumpCount = 2;
        s.jumpVelocity = 0.5;
        s.runnerY = c.runnerY;
        physics.motion(4, c.g, false);
        if (c.landsAt != 0) {
            EXPECT_EQ(s.runnerState, AS_ON_PLATFORM) << c.name;
            // The landing puts the runner exactly on the level and drops the rest of the fall,
            // unlike the landing on the ground that ends at 2.286. It clears jumpCount but leaves
            // the phase at JP_FALL.
            EXPECT_EQ(s.runnerY, c.landsAt) << c.name;
            EXPECT_EQ(s.jumpCount, 0) << c.name;
            EXPECT_EQ(s.jumpPhase, JP_FALL) << c.name;
        } else {
            EXPECT_EQ(s.runnerState, AS_JUMP) << c.name;
            EXPECT_DOUBLE_EQ(s.runnerY, c.runnerY + 0.5) << c.name;
        }
    }
    // Rising through a platform is not stopped.
    SetUp();
    lay(4, 100, 100, 100).overlayOn = 1;
    s.runnerState = AS_JUMP;
    s.jumpPhase = JP_RISE;
    s.jumpVelocity = 1;
    s.runnerY = -130;
    physics.motion(4, 0, false);
    EXPECT_EQ(s.runnerState, AS_JUMP);
    EXPECT_DOUBLE_EQ(s.runnerY, -131);
}

TEST_F(PhysicsTest, GroundUnderTheRunner) {
    struct Case {
        const char* name;
        int mapNumber, left, right;
        int bridgeSlope;
        float dx;
        float g;
        int slope;
    } cases[] = {
        {"rising, halfway", 104, 100, 200, -1, 50, -50, SLOPE_UP},
        {"falling, halfway", 107, 200, 100, -1, 50, -40, SLOPE_DOWN},
        {"raised flat", 101, 200, 200, -1, 50, -100, SLOPE_FLAT},
        {"high exit", 115, 200, 200, -1, 50, -100, SLOPE_FLAT},
        {"base flat", 100, 100, 100, -1, 50, 0, SLOPE_FLAT},
        {"pit", 121, 100, 100, -1, 50, 0, SLOPE_PIT},
        {"rising bridge ramp", 121, 100, 100, 0, 20, -50, SLOPE_UP},
        {"falling bridge ramp", 121, 100, 100, 1, 20, -60, SLOPE_DOWN},
    };
    for (const Case& c : cases) {
        SetUp();
        TrackSegment& seg = lay(4, c.mapNumber, c.left, c.right);
        seg.x = 250 - c.dx;
        // On a pit, 0 makes a rising ramp and 1 a falling one; -1 leaves it without a ramp.
        seg.bridgeSlope = c.bridgeSlope;
        seg.overlayHeight = 0;
        // 7 is a height no row expects, so even the 0 of the base flat has to be written by
        // ground. Negative g means higher ground. Halfway along, the ramp up gives -50 but the
        // ramp down -40, so the two are not mirror images.
        float g = 7;
        physics.ground(4, g, false);
        EXPECT_FLOAT_EQ(g, c.g) << c.name;
        EXPECT_EQ(s.slopeType, c.slope) << c.name;
    }
    // Not over the segment: nothing changes.
    SetUp();
    float g = 7;
    s.slopeType = SLOPE_DOWN;
    physics.ground(0, g, false);
    EXPECT_FLOAT_EQ(g, 7);
    EXPECT_EQ(s.slopeType, SLOPE_DOWN);
}

TEST_F(PhysicsTest, DropFromARaisedEntryIntoALowPit) {
    lay(3, 114, 200, 200);
    TrackSegment& pit = lay(4, 121, 100, 100);
    pit.overlayHeight = 0;
    pit.x = 240;
    for (int state : {AS_RUN, AS_SLIP, AS_DEAD}) {
        s.runnerState = state;
        // The phase starts as something other than JP_FALL each time, so the value checked below
        // has to come from ground. With the pit at 240, the runner is 10 points in.
        s.jumpPhase = JP_TAKEOFF;
        float g = 0;
        physics.ground(4, g, false);
        EXPECT_EQ(s.runnerState, state == AS_DEAD ? AS_DEAD : AS_JUMP) << state;
        if (state != AS_DEAD) {
            EXPECT_EQ(s.jumpPhase, JP_FALL);
        }
    }
}

}  // namespace
