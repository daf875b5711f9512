/*
 * Checks MyBezierat, given two control points and a time, against expected easing values within
 * small tolerances.
 */
#include <gtest/gtest.h>

#include "toolkit/MyBezierat.h"

TEST(MyBezierat, LinearCurveFollowsTime) {
    for (int i = 0; i <= 100; ++i) {
        float t = i / 100.0f;
        EXPECT_NEAR(MyBezierat(0, 0, 1, 1, t), t, 0.0001) << t;
    }
}

TEST(MyBezierat, EaseInOutAndEnds) {
    EXPECT_NEAR(MyBezierat(0.42f, 0, 0.58f, 1, 0.5f), 0.5f, 0.0001);
    EXPECT_NEAR(MyBezierat(0.42f, 0, 0.58f, 1, 0.25f), 0.129f, 0.002);
    // Even with x falling from 0.9 to 0.8, the curve must start near 0 and end near 1.
    const float pts[][4] = {{0.1f, 0.9f, 0.2f, 1.0f}, {0.9f, 0.1f, 0.8f, 0.3f}, {0.5f, 0.5f, 0.5f, 0.5f}};
    for (auto& p : pts) {
        EXPECT_LT(MyBezierat(p[0], p[1], p[2], p[3], 0), 0.0001f);
        EXPECT_GT(MyBezierat(p[0], p[1], p[2], p[3], 1), 0.9999f);
    }
}
