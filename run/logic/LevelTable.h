#pragma once
// The experience table of the 25 player levels.
#include <cstdint>

#include "core/logic/SaveIndexes.h"

class LevelTable {
public:
    static constexpr int32_t LEVEL_EXP[25] = {20,   70,   120,  170,  220,  270,  320,  370,  420,
                                              500,  600,  900,  1200, 1500, 1800, 2100, 2400, 2700,
                                              3000, 3100, 3200, 3400, 3700, 4100, 4600};
    static constexpr int32_t kMaxLevel = 25;

    // Experience a player at level L needs for level L + 1: LEVEL_EXP[0] + ... + LEVEL_EXP[L - 1]
    // (0 for L <= 0; the whole table for L above 25).
    static int32_t expToLeave(int32_t level);
    // The level after the settlement's level loop: raised while below 25 and exp reaches the
    // next threshold; a level above 24 is left alone.
    static int32_t levelAfter(int32_t level, int32_t exp);
    // Experience a run of d metres earns: d / 50 + d / 100.
    static int32_t runExp(int32_t d) { return d / 50 + d / 100; }
};
