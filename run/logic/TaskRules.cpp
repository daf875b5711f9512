/*
 * Holds the task ladders as constant tables and runs a task's life on the save record. The slot's
 * type and step pick a row, judge compares the run with it, and a met task is paid and replaced at
 * once by generateNewTask. Two positions matter: task.step is the row the slot is playing, while
 * save.taskStep is how far the player has climbed that type's ladder. They differ once a ladder is
 * finished and its rows are drawn at random.
 */
#include "run/logic/TaskRules.h"

#include <cstddef>

#include "core/logic/RandomSource.h"
#include "core/logic/SaveIndexes.h"
#include "run/logic/RunResult.h"
#include "run/logic/RunScore.h"
#include "run/logic/RunSink.h"
#include "run/logic/WrapAdd.h"

namespace {

struct Ladder {
    const stuTaskDef_tag* rows;
    int size;
};

// Columns are target, experience and gold. A row's index is the step stored in saves, so
// reordering rows changes the tasks players already hold.
constexpr stuTaskDef_tag kL0[] = {{500, 10, 30},   {800, 15, 50},   {1000, 20, 60},  {1800, 25, 80},  {2500, 30, 90},
                                  {3000, 35, 100}, {5000, 40, 120}, {6000, 45, 150}, {8000, 50, 180}, {10000, 60, 200}};
constexpr stuTaskDef_tag kL1[] = {{5000, 10, 30},   {8000, 15, 50},   {10000, 20, 60},
                                  {12000, 25, 80},  {15000, 30, 90},  {18000, 35, 100},
                                  {22000, 40, 120}, {28000, 45, 150}, {30000, 50, 180}};
constexpr stuTaskDef_tag kL2[] = {{5000, 15, 50},   {10000, 20, 60},   {15000, 25, 80},   {50000, 30, 90},
                                  {80000, 35, 100}, {100000, 40, 120}, {200000, 45, 150}, {300000, 50, 180}};
constexpr stuTaskDef_tag kL3[] = {{50000, 10, 30},  {100000, 15, 50},  {200000, 20, 60},
                                  {500000, 30, 90}, {800000, 40, 120}, {1000000, 50, 180}};
constexpr stuTaskDef_tag kL4[] = {{100, 15, 50}, {200, 20, 60},  {300, 25, 80},
                                  {500, 30, 90}, {800, 35, 100}, {1000, 40, 120}};
constexpr stuTaskDef_tag kL5[] = {{1000, 10, 30}, {2000, 15, 50},  {3000, 20, 60},
                                  {5000, 25, 80}, {10000, 30, 90}, {15000, 35, 100}};
constexpr stuTaskDef_tag kL6[] = {{1, 20, 60}, {2, 30, 90}, {3, 40, 120}};
constexpr stuTaskDef_tag kL7[] = {{5, 15, 50}, {10, 30, 90}, {20, 40, 120}, {50, 50, 180}};
constexpr stuTaskDef_tag kL8[] = {{1, 20, 60}, {2, 30, 90}, {3, 40, 120}};
constexpr stuTaskDef_tag kL9[] = {{5, 10, 30}, {10, 20, 60}, {20, 30, 90}, {50, 40, 120}};
// The last row's target of 1 is not compared with the item count: at kAllItemsStep judge asks for
// every buff item instead. That row must stay at index 2.
constexpr stuTaskDef_tag kL10[] = {{1, 10, 30}, {5, 20, 60}, {1, 30, 90}};
constexpr stuTaskDef_tag kL11[] = {{10, 10, 30}, {20, 15, 50}, {30, 20, 60}, {50, 25, 80}};
constexpr stuTaskDef_tag kL12[] = {{1, 10, 30},  {3, 15, 50},   {5, 20, 60},  {10, 25, 80},
                                   {20, 30, 90}, {30, 40, 120}, {50, 50, 180}};
constexpr stuTaskDef_tag kL13[] = {{500, 10, 30}, {800, 20, 60}, {1200, 30, 90}, {1800, 40, 120}, {2500, 50, 180}};
// Targets are not ascending here, because each is the upper end of a distance window and not a
// minimum to reach.
constexpr stuTaskDef_tag kL14[] = {{1000, 15, 50}, {800, 20, 60},   {500, 25, 80},  {300, 30, 90},
                                   {2000, 25, 80}, {3000, 35, 100}, {4000, 45, 150}};

template <size_t N>
constexpr Ladder ladder(const stuTaskDef_tag (&rows)[N]) {
    return Ladder{rows, int(N)};
}

// Indexed by the task type's number, so the order must follow TaskType.
constexpr Ladder kLadders[kTaskTypes] = {
    ladder(kL0), ladder(kL1), ladder(kL2),  ladder(kL3),  ladder(kL4),  ladder(kL5),  ladder(kL6),  ladder(kL7),
    ladder(kL8), ladder(kL9), ladder(kL10), ladder(kL11), ladder(kL12), ladder(kL13), ladder(kL14),
};

// The value a cumulative type adds per run, or a single-run type judges.
int32_t runValue(int32_t type, const RunResult& run) {
    switch (type) {
        case TASK_RUN_DISTANCE:
        case TASK_TOTAL_DISTANCE: return run.distance;
        case TASK_RUN_SCORE:
        case TASK_TOTAL_SCORE: return run.score;
        case TASK_RUN_GOLD:
        case TASK_TOTAL_GOLD: return run.gold;
        case TASK_RUN_DIAMONDS:
        case TASK_TOTAL_DIAMONDS: return run.diamonds;
        case TASK_RUN_RELIVES:
        case TASK_TOTAL_RELIVES: return run.relivesThisRun;
        case TASK_RUN_ITEMS:
        case TASK_TOTAL_ITEMS: return run.itemsTaken;
        case TASK_RUNS: return 1;
        // The clean-distance and end-near types land here, as judge decides them without this
        // value.
        default: return 0;
    }
}

bool allBuffItems(const RunResult& run) {
    for (int32_t n : run.buffItemsTaken) {
        if (n < 1) return false;
    }
    return true;
}

// The slot being refilled still holds its old task during a draw, so a task is never replaced by
// one of the same type.
bool typeInSlots(const stuAppSave_tag& save, int32_t t) {
    for (const stuTaskSlot_tag& slot : save.tasks) {
        if (slot.type == t) return true;
    }
    return false;
}

}  // namespace

int TaskRules::ladderSize(int32_t type) { return (type >= 0 && type < kTaskTypes) ? kLadders[type].size : 0; }

const stuTaskDef_tag* TaskRules::row(int32_t type, int32_t step) {
    // A type outside the tables has size 0, so this one test rejects a bad type as well as a bad
    // step.
    if (step < 0 || step >= ladderSize(type)) return nullptr;
    return &kLadders[type].rows[step];
}

int TaskRules::progressIndex(int32_t type) {
    switch (type) {
        case TASK_TOTAL_DISTANCE: return 0;
        case TASK_TOTAL_SCORE: return 1;
        case TASK_TOTAL_GOLD: return 2;
        case TASK_TOTAL_DIAMONDS: return 3;
        case TASK_TOTAL_RELIVES: return 4;
        case TASK_TOTAL_ITEMS: return 5;
        case TASK_RUNS: return 6;
        default: return -1;
    }
}

bool TaskRules::judge(int slot, const RunResult& run, stuAppSave_tag& save, TaskRewards& rewards, RandomSource& rng,
                      RunSink& sink) {
    if (slot < 0 || slot >= kTaskSlots) return false;
    stuTaskSlot_tag& task = save.tasks[slot];
    const int32_t t = task.type;
    const int32_t s = task.step;
    const stuTaskDef_tag* r = row(t, s);
    if (r == nullptr) return false;

    bool met;
    const int p = progressIndex(t);
    if (p >= 0) {
        // Progress is kept in the slot even when the task stays unmet. For a target of 5000, runs
        // of 3000 and 2500 give 5500 and meet it; the surplus 500 is dropped when the new task
        // clears the progress.
        addTo(task.progress[p], runValue(t, run));
        met = task.progress[p] >= r->target;
    } else if (t == TASK_RUN_ITEMS && s == kAllItemsStep) {
        met = allBuffItems(run);
    } else if (t == TASK_CLEAN_DISTANCE) {
        // Decided by the run's own flag; the row's target is not read here.
        met = run.cleanDistanceDone;
    } else if (t == TASK_END_NEAR) {
        const int64_t d = run.distance;
        // Both ends are excluded. A target of 2000 accepts 1001 to 1999, while a target of 800
        // would start below zero, so d > 0 makes it 1 to 799.
        met = d > 0 && int64_t(r->target) - kEndNearWindow < d && d < r->target;
    } else {
        met = runValue(t, run) >= r->target;
    }
    if (!met) return false;

    const stuTaskDef_tag paid = *r;
    addTo(save.exp, paid.exp);
    addTo(save.gold, paid.gold);
    // Task gold counts towards the lifetime total but not towards the best gold of a run.
    addTo(save.stats[STAT_TOTAL_GOLD], paid.gold);
    // Written for a met slot only; an unmet slot's entry keeps what the caller put there.
    rewards[size_t(slot)].exp = paid.exp;
    rewards[size_t(slot)].gold = paid.gold;
    // Moves on only when the slot was playing the player's current position. On a finished
    // three-row ladder the position is 3, so meeting a randomly drawn row 1 leaves it at 3.
    if (save.taskStep[t] == s) save.taskStep[t] = s + 1;
    generateNewTask(slot, save, rng, sink);
    return true;
}

void TaskRules::generateNewTask(int slot, stuAppSave_tag& save, RandomSource& rng, RunSink& sink) {
    if (slot < 0 || slot >= kTaskSlots) return;
    // Reported before the draw, while the slot still holds the old task.
    sink.taskDrawn(slot);
    int32_t t;
    // The loop can end: at low level 11 of the 15 types remain, and the slots block at most three
    // of them.
    do {
        t = int32_t(rng.below(kTaskTypes));
    } while ((save.level < kLowLevel && t >= TASK_RUN_DIAMONDS && t <= TASK_TOTAL_RELIVES) || typeInSlots(save, t));
    const int size = ladderSize(t);
    int32_t done = save.taskStep[t];
    if (done < 0) done = 0;
    // An unfinished ladder continues at its position; a finished one gives any of its rows.
    const int32_t step = done >= size ? int32_t(rng.below(size)) : done;
    stuTaskSlot_tag& task = save.tasks[slot];
    task.type = t;
    task.step = step;
    // All counters are cleared, since a later cumulative type would otherwise start with old
    // progress.
    for (int32_t& v : task.progress) v = 0;
    sink.saveProfile();
}

bool TaskRules::cleanDistanceReached(const stuAppSave_tag& save, int32_t cleanTravel) {
    for (const stuTaskSlot_tag& task : save.tasks) {
        if (task.type != TASK_CLEAN_DISTANCE) continue;
        const stuTaskDef_tag* r = row(task.type, task.step);
        // The travel is converted to a distance first, as the row's target is in the same unit as
        // a run's distance.
        if (r != nullptr && RunScore::distanceOf(cleanTravel) >= r->target) return true;
    }
    return false;
}

int64_t TaskRules::stepSum(const stuAppSave_tag& save) {
    // Summed in 64 bits, so large saved positions cannot overflow the total.
    int64_t sum = 0;
    for (int32_t v : save.taskStep) sum += v;
    return sum;
}
