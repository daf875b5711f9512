/*
 * Experience is a running total that levels do not use up: level 1 with 90 passes 20 and 90,
 * reaching 3.
 */
#include "run/logic/LevelTable.h"

int32_t LevelTable::expToLeave(int32_t level) {
    int32_t sum = 0;
    for (int32_t i = 0; i < level && i < kMaxLevel; ++i) sum += LEVEL_EXP[i];
    return sum;
}

int32_t LevelTable::levelAfter(int32_t level, int32_t exp) {
    if (level > kMaxLevel - 1) return level;
    while (level < kMaxLevel && exp >= expToLeave(level)) ++level;
    return level;
}
