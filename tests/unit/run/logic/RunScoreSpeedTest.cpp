/*
 * Checks how distance turns into score and running speed, both of which change in bands.
 * RunSpeedState carries speed and creep from one update to the next, so the creep tests depend on
 * repeated calls, while fixed bands overwrite the speed. The cloud has its own step, which moves
 * the speed up to a cap before the turn and down to a floor after it.
 */
#include <gtest/gtest.h>

#include "run/logic/RunScore.h"
#include "run/logic/SpeedBands.h"
#include "track/logic/TrackTypes.h"

TEST(RunScore, TierAtBandEdges) {
    struct Case {
        int d;
        int tier;
    };
    // The rows fit straight lines: 10 d up to 1000, 12 d - 2000 up to 1500, 15 d - 4500 up to
    // 3000, 18 d - 9000 up to 5000, then 20 d - 10000. The last three edges jump: 1500 gives
    // 16000, but 1501 gives 18015.
    const Case cases[] = {{0, 0},        {1000, 10000}, {1001, 10012}, {1500, 16000}, {1501, 18015},
                          {3000, 40500}, {3001, 45018}, {5000, 81000}, {5001, 90020}, {10000, 190000}};
    for (const Case& c : cases) EXPECT_EQ(RunScore::tier(c.d), c.tier) << c.d;
    EXPECT_EQ(RunScore::score(1000, 300, 45), 10345);
    EXPECT_EQ(RunScore::distanceOf(59), 1);
    EXPECT_EQ(RunScore::distanceOf(60), 2);
}

// The sum passes INT32_MAX by one. Signed overflow is undefined in C++, so the wrap has to be made
// explicitly.
TEST(RunScore, HugeTotalsWrapInsteadOfOverflowing) { EXPECT_EQ(RunScore::score(0, INT32_MAX, 1), INT32_MIN); }

TEST(SpeedBands, FixedBandsIgnoreTheCreep) {
    struct Case {
        int d;
        float speed;
    };
    const Case cases[] = {{0, 7}, {60, 7}, {651, 9}, {1167, 9}, {1841, 10}, {2500, 10}};
    for (const Case& c : cases) {
        // Both start values are arbitrary. The speed must be replaced, but the creep must survive
        // for the next creep band.
        RunSpeedState s{3.0f, 0.5f};
        SpeedBands::update(s, c.d);
        EXPECT_FLOAT_EQ(s.runSpeed, c.speed) << c.d;
        EXPECT_FLOAT_EQ(s.speedCreep, 0.5f) << c.d;
    }
}

TEST(SpeedBands, CreepStartsAt61AndStopsAtTheCap) {
    RunSpeedState s;
    SpeedBands::update(s, 60);
    EXPECT_FLOAT_EQ(s.runSpeed, 7.0f);
    SpeedBands::update(s, 61);
    EXPECT_NEAR(s.runSpeed, 7.0001f, 1e-5);
    // Creep until the band's cap 8: the speed may sit one tick above it, then is set to it.
    int ticks = 0;
    while (s.runSpeed < 8.0f && ticks < 20000) {
        SpeedBands::update(s, 100);
        ++ticks;
    }
    // One point at 0.0001 a tick takes about 10000 ticks; the margin allows for float rounding.
    EXPECT_GT(ticks, 9000);
    EXPECT_LT(ticks, 11000);
    SpeedBands::update(s, 100);
    EXPECT_FLOAT_EQ(s.runSpeed, 8.0f);
    const float creep = s.speedCreep;
    SpeedBands::update(s, 100);
    EXPECT_FLOAT_EQ(s.speedCreep, creep);  // at the cap the creep no longer grows
}

TEST(SpeedBands, CreepBandsUseTheSharedCreep) {
    struct Case {
        int d;
        float base;
        float cap;
    };
    const Case cases[] = {{134, 8, 9}, {1168, 9, 9}, {1273, 9, 10}, {2501, 10, 11}, {2606, 11, 11}, {3266, 11, 12}};
    for (const Case& c : cases) {
        RunSpeedState below{c.base, 0.25f};
        SpeedBands::update(below, c.d);
        if (c.base < c.cap) {
            // The creep grows by 0.0001 before it is added to the base, hence 0.2501.
            EXPECT_NEAR(below.runSpeed, c.base + 0.2501f, 1e-5) << c.d;
        } else {
            EXPECT_FLOAT_EQ(below.runSpeed, c.cap) << c.d;  // 9/9 and 11/11 hold their value
        }
        RunSpeedState above{c.cap + 0.5f, 0.25f};
        SpeedBands::update(above, c.d);
        EXPECT_FLOAT_EQ(above.runSpeed, c.cap) << c.d;
    }
}

TEST(SpeedBands, SlopesChangeTheTrackSpeed) {
    EXPECT_DOUBLE_EQ(SpeedBands::trackSpeed(9, SLOPE_UP), 8.5);
    EXPECT_DOUBLE_EQ(SpeedBands::trackSpeed(9, SLOPE_DOWN), 9.5);
    EXPECT_DOUBLE_EQ(SpeedBands::trackSpeed(9, SLOPE_FLAT), 9.0);
    EXPECT_DOUBLE_EQ(SpeedBands::trackSpeed(9, SLOPE_PIT), 9.0);
}

TEST(SpeedBands, CloudRampsUpHoldsAndRampsDown) {
    const int length = 300;  // level 0: the turn is at tick 180
    struct Case {
        float speed;
        int ticks;
        int d;
        float expected;
    };
    // A tick adds 0.01 before the turn and takes off 0.005 after it, so 8.5 becomes 8.495 at tick
    // 181.
    const Case cases[] = {
        {7.0f, 10, 30, 7.01f},                            // up towards cap 9
        {9.0f, 10, 30, 9.0f},                             // at the cap
        {9.004f, 10, 30, 9.0f},                           // above the cap: set to it
        {8.5f, 180, 30, 8.5f},                            // the turn: left alone
        {8.5f, 181, 30, 8.495f},                          // down towards floor 7
        {7.0f, 181, 30, 7.0f},    {6.9f, 200, 30, 7.0f},  // below the floor: set to it
        {7.0f, 10, 100, 7.01f},                           // cap 10
        {12.0f, 10, 2000, 12.0f}, {11.0f, 250, 3000, 11.0f},
        {8.0f, 10, 3266, 13.0f},  // beyond 3265: held at 13 on every tick
        {8.0f, 250, 4000, 13.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SpeedBands::cloudStep(c.speed, c.ticks, length, c.d), c.expected, 1e-5)
            << c.speed << " " << c.ticks << " " << c.d;
    }
    struct Band {
        int d;
        float cap;
        float floor;
    };
    // The rows sit on both sides of each band edge, and the floor is 2 below the cap throughout.
    const Band bands[] = {{60, 9, 7},     {61, 10, 8},    {133, 10, 8},   {134, 11, 9},  {1272, 11, 9},
                          {1273, 12, 10}, {2500, 12, 10}, {2501, 13, 11}, {3265, 13, 11}};
    for (const Band& b : bands) {
        EXPECT_FLOAT_EQ(SpeedBands::cloudCap(b.d), b.cap) << b.d;
        EXPECT_FLOAT_EQ(SpeedBands::cloudFloor(b.d), b.floor) << b.d;
    }
}
