#pragma once
// The values of one run that the settlement, the tasks and the achievements read.
#include <cstdint>

struct RunResult {
    int32_t distance = 0;  // metres
    int32_t score = 0;
    int32_t gold = 0;
    int32_t diamonds = 0;
    int32_t itemsTaken = 0;
    int32_t kills = 0;
    int32_t jumps = 0;           // first jumps of the run
    int32_t doubleJumps = 0;     // second jumps of the run
    int32_t relivesThisRun = 0;  // revives bought in the run
    bool cleanDistanceDone = false;
    // Buff items taken in the run, by BuffType 0..4 (double gold, gourd, Buddha, cloud, shield).
    int32_t buffItemsTaken[5] = {};
};
