#pragma once
// The fifteen task types and their ladders: judging a slot at the settlement, paying its row,
// moving the ladder on and drawing the replacement.
#include <array>
#include <cstdint>

#include "core/logic/ProfileRecords.h"

class RandomSource;
class RunSink;
struct RunResult;

enum TaskType : int32_t {
    TASK_RUN_DISTANCE = 0,
    TASK_TOTAL_DISTANCE = 1,
    TASK_RUN_SCORE = 2,
    TASK_TOTAL_SCORE = 3,
    TASK_RUN_GOLD = 4,
    TASK_TOTAL_GOLD = 5,
    TASK_RUN_DIAMONDS = 6,
    TASK_TOTAL_DIAMONDS = 7,
    TASK_RUN_RELIVES = 8,
    TASK_TOTAL_RELIVES = 9,
    TASK_RUN_ITEMS = 10,
    TASK_TOTAL_ITEMS = 11,
    TASK_RUNS = 12,
    TASK_CLEAN_DISTANCE = 13,
    TASK_END_NEAR = 14,
};

// One row of a ladder.
struct stuTaskDef_tag {
    int32_t target = 0;
    int32_t exp = 0;
    int32_t gold = 0;
};

using TaskRewards = std::array<stuTaskReward_tag, kTaskSlots>;

class TaskRules {
public:
    static constexpr int SND_NEW_TASK = 8;
    static constexpr int kLowLevel = 5;      // below it, types 6..9 are not drawn
    static constexpr int kAllItemsStep = 2;  // TASK_RUN_ITEMS at this step wants every buff item
    static constexpr int32_t kEndNearWindow = 1000;

    // Rows of a type's ladder; 0 for a type outside 0..14.
    static int ladderSize(int32_t type);
    // Row step of ladder type; null when either lies outside its table.
    static const stuTaskDef_tag* row(int32_t type, int32_t step);
    // The progress element of a cumulative type, -1 for the others.
    static int progressIndex(int32_t type);

    // The handler of slot j at the settlement: adds the run to a cumulative count, judges, and
    // when met pays the row, records the reward, moves the ladder on and draws a new task.
    // True when the task was met. A slot whose type or step lies outside the tables is unmet.
    static bool judge(int slot, const RunResult& run, stuAppSave_tag& save, TaskRewards& rewards, RandomSource& rng,
                      RunSink& sink);
    // Draws a new task into slot 0..2 and saves.
    static void generateNewTask(int slot, stuAppSave_tag& save, RandomSource& rng, RunSink& sink);

    // An active clean-distance task whose target cleanTravel / 30 has reached.
    static bool cleanDistanceReached(const stuAppSave_tag& save, int32_t cleanTravel);
    // Sum of the fifteen ladder positions.
    static int64_t stepSum(const stuAppSave_tag& save);
};
