/*
 * Judges task slots against runs and checks progress, payment and the draw of a replacement. judge
 * finds the row for the slot's type and step; a miss at most adds progress, while a hit pays into
 * the record and the rewards, moves the type's step up unless its ladder is complete, and draws a
 * new task for the slot. Draws depend on the level, on the types in the three slots and on the
 * random source, which the tests seed or script. The sink records drawn slots and saves.
 */
#include <gtest/gtest.h>

#include <set>

#include "RecordingSink.h"
#include "core/logic/ProfileRepair.h"
#include "core/logic/RandomSource.h"
#include "run/logic/LevelTable.h"
#include "run/logic/RunResult.h"
#include "run/logic/TaskRules.h"

namespace {

// A run whose value for task type t is v.
RunResult runWith(int t, int32_t v) {
    // Other fields keep their defaults, so a task can be met through this one value alone. Types
    // without a case, such as TASK_RUNS, get an untouched result.
    RunResult r;
    switch (t) {
        case TASK_RUN_DISTANCE:
        case TASK_TOTAL_DISTANCE:
        case TASK_END_NEAR: r.distance = v; break;
        case TASK_RUN_SCORE:
        case TASK_TOTAL_SCORE: r.score = v; break;
        case TASK_RUN_GOLD:
        case TASK_TOTAL_GOLD: r.gold = v; break;
        case TASK_RUN_DIAMONDS:
        case TASK_TOTAL_DIAMONDS: r.diamonds = v; break;
        case TASK_RUN_RELIVES:
        case TASK_TOTAL_RELIVES: r.relivesThisRun = v; break;
        case TASK_RUN_ITEMS:
        case TASK_TOTAL_ITEMS: r.itemsTaken = v; break;
        // A yes-or-no condition, so a non-zero value stands for a completed clean distance.
        case TASK_CLEAN_DISTANCE: r.cleanDistanceDone = v != 0; break;
        default: break;
    }
    return r;
}

// A level-10 profile whose slot 0 holds type t at step s and the other slots two other types.
stuAppSave_tag withTask(int t, int s) {
    stuAppSave_tag save = stuAppSave_tag::newFile();
    // High enough for types 6 to 9, which are refused below level 5.
    save.level = 10;
    save.tasks[0].type = t;
    save.tasks[0].step = s;
    // The remainder wraps past the last type, so the highest type is followed by 0 and 1 and the
    // three slots stay different.
    save.tasks[1].type = (t + 1) % kTaskTypes;
    save.tasks[2].type = (t + 2) % kTaskTypes;
    return save;
}

}  // namespace

TEST(TaskRules, EveryTypeProgressCompletionAndReward) {
    struct Case {
        int type;
        int32_t first;     // first run's value: not met
        int32_t second;    // second run's value: met (cumulative types add up)
        int32_t progress;  // progress after the first run, -1 for single-run types
        int32_t exp, gold;
    };
    // Cumulative rows add both runs: 49999 + 1 reaches a score target that neither run meets
    // alone. TASK_END_NEAR wants a distance inside a window, so there the larger value misses:
    // 1000 fails and 999 passes.
    const Case cases[] = {
        {TASK_RUN_DISTANCE, 499, 500, -1, 10, 30}, {TASK_TOTAL_DISTANCE, 2500, 2500, 2500, 10, 30},
        {TASK_RUN_SCORE, 4999, 5000, -1, 15, 50},  {TASK_TOTAL_SCORE, 49999, 1, 49999, 10, 30},
        {TASK_RUN_GOLD, 99, 100, -1, 15, 50},      {TASK_TOTAL_GOLD, 600, 400, 600, 10, 30},
        {TASK_RUN_DIAMONDS, 0, 1, -1, 20, 60},     {TASK_TOTAL_DIAMONDS, 4, 1, 4, 15, 50},
        {TASK_RUN_RELIVES, 0, 1, -1, 20, 60},      {TASK_TOTAL_RELIVES, 3, 2, 3, 10, 30},
        {TASK_RUN_ITEMS, 0, 1, -1, 10, 30},        {TASK_TOTAL_ITEMS, 9, 1, 9, 10, 30},
        {TASK_CLEAN_DISTANCE, 0, 1, -1, 10, 30},   {TASK_END_NEAR, 1000, 999, -1, 15, 50},
    };
    for (const Case& c : cases) {
        stuAppSave_tag save = withTask(c.type, 0);
        RandomSource rng(7);
        RecordingSink sink;
        TaskRewards rewards{};
        EXPECT_FALSE(TaskRules::judge(0, runWith(c.type, c.first), save, rewards, rng, sink)) << c.type;
        const int p = TaskRules::progressIndex(c.type);
        // A negative index marks a type judged on one run, which has no progress entry to read.
        EXPECT_EQ(p >= 0 ? save.tasks[0].progress[p] : -1, c.progress) << c.type;
        EXPECT_EQ(rewards[0].gold, 0) << c.type;

        // Taken between the two judgements, so the differences below hold just the reward. judge
        // does not add the run's own gold: 100 gold for TASK_RUN_GOLD still changes the purse by
        // 50.
        const int32_t exp = save.exp, gold = save.gold;
        EXPECT_TRUE(TaskRules::judge(0, runWith(c.type, c.second), save, rewards, rng, sink)) << c.type;
        EXPECT_EQ(save.exp - exp, c.exp) << c.type;
        EXPECT_EQ(save.gold - gold, c.gold) << c.type;
        EXPECT_EQ(save.stats[STAT_TOTAL_GOLD], c.gold) << c.type;
        EXPECT_EQ(rewards[0].exp, c.exp) << c.type;
        EXPECT_EQ(rewards[0].gold, c.gold) << c.type;
        EXPECT_EQ(save.taskStep[c.type], 1) << c.type;
        // Replaced at once by a task of a type none of the slots held.
        EXPECT_NE(save.tasks[0].type, c.type) << c.type;
        EXPECT_NE(save.tasks[0].type, save.tasks[1].type);
        EXPECT_NE(save.tasks[0].type, save.tasks[2].type);
        // The new task takes up the step the record holds for its type.
        EXPECT_EQ(save.tasks[0].step, save.taskStep[save.tasks[0].type]);
        for (int32_t v : save.tasks[0].progress) EXPECT_EQ(v, 0);
        EXPECT_EQ(sink.drawn, std::vector<int>{0});
        // One save for two judgements: the miss did not ask for one, even where it changed the
        // progress.
        EXPECT_EQ(sink.saves, 1);
    }
}

TEST(TaskRules, RunsTaskIsMetByTheFirstSettledRun) {
    stuAppSave_tag save = withTask(TASK_RUNS, 0);
    RandomSource rng(1);
    RecordingSink sink;
    TaskRewards rewards{};
    // An empty result will do, because the judgement itself counts as the run.
    EXPECT_TRUE(TaskRules::judge(0, RunResult{}, save, rewards, rng, sink));
    EXPECT_EQ(rewards[0].exp, 10);
    // A new record, so the count begins again at 0 and the third call reaches 3.
    save = withTask(TASK_RUNS, 1);  // target 3
    EXPECT_FALSE(TaskRules::judge(0, RunResult{}, save, rewards, rng, sink));
    EXPECT_FALSE(TaskRules::judge(0, RunResult{}, save, rewards, rng, sink));
    EXPECT_TRUE(TaskRules::judge(0, RunResult{}, save, rewards, rng, sink));
}

TEST(TaskRules, EndNearWindowsAndAllItemsStep) {
    struct Case {
        int step;
        int32_t d;
        bool met;
    };
    // Both ends of a window are excluded: step 1 takes 1 to 799 and step 4 takes 1001 to 1999. A
    // run of 0 m therefore misses even the window that starts there.
    const Case cases[] = {{1, 1, true},     {1, 799, true},  {1, 800, false}, {1, 0, false},
                          {4, 1000, false}, {4, 1001, true}, {4, 1999, true}, {4, 2000, false}};
    for (const Case& c : cases) {
        stuAppSave_tag save = withTask(TASK_END_NEAR, c.step);
        RandomSource rng(3);
        RecordingSink sink;
        TaskRewards rewards{};
        EXPECT_EQ(TaskRules::judge(0, runWith(TASK_END_NEAR, c.d), save, rewards, rng, sink), c.met)
            << c.step << " " << c.d;
    }
    stuAppSave_tag save = withTask(TASK_RUN_ITEMS, 2);
    RandomSource rng(3);
    RecordingSink sink;
    TaskRewards rewards{};
    RunResult run;
    run.itemsTaken = 50;
    // Many items but one kind absent: 50 taken miss here, while 5 taken with all five kinds
    // present pass below, so the kinds decide and not the number.
    run.buffItemsTaken[0] = run.buffItemsTaken[1] = run.buffItemsTaken[2] = run.buffItemsTaken[3] = 4;
    EXPECT_FALSE(TaskRules::judge(0, run, save, rewards, rng, sink));  // no shield
    run.buffItemsTaken[4] = 1;
    run.itemsTaken = 5;
    EXPECT_TRUE(TaskRules::judge(0, run, save, rewards, rng, sink));
    EXPECT_EQ(rewards[0].gold, 90);
}

TEST(TaskRules, CompletedLadderPaysARandomRowAndStaysComplete) {
    stuAppSave_tag save = withTask(TASK_RUN_GOLD, 3);
    // A step equal to the ladder size marks the type as finished; here that is 6.
    save.taskStep[TASK_RUN_GOLD] = TaskRules::ladderSize(TASK_RUN_GOLD);
    RandomSource rng(3);
    RecordingSink sink;
    TaskRewards rewards{};
    EXPECT_TRUE(TaskRules::judge(0, runWith(TASK_RUN_GOLD, 500), save, rewards, rng, sink));
    EXPECT_EQ(rewards[0].gold, 90);  // row 3 pays its own reward
    // An unfinished type would go up by one; this one stays at 6, since 7 would lie past the end
    // mark.
    EXPECT_EQ(save.taskStep[TASK_RUN_GOLD], 6);

    // Drawing a completed type gives a random row of it.
    stuAppSave_tag s2 = stuAppSave_tag::newFile();
    s2.level = 10;
    s2.taskStep[TASK_RUN_RELIVES] = 3;
    RandomSource script;
    // The first value is drawn as the type and the second as its row. The row cannot come from
    // taskStep, because 3 is already past the rows 0 to 2.
    script.script({TASK_RUN_RELIVES, 2});
    TaskRules::generateNewTask(1, s2, script, sink);
    EXPECT_EQ(s2.tasks[1].type, TASK_RUN_RELIVES);
    EXPECT_EQ(s2.tasks[1].step, 2);
    EXPECT_EQ(s2.taskStep[TASK_RUN_RELIVES], 3);
}

TEST(TaskRules, DrawsFollowTheLevelAndNoDuplicateRules) {
    RecordingSink sink;
    for (int32_t level : {1, 4, 5}) {
        stuAppSave_tag save = stuAppSave_tag::newFile();
        save.level = level;
        RandomSource rng(level);
        std::set<int> seen;
        // Slots are redrawn in turn, so after the first round a draw has to avoid types that
        // earlier draws left in the other slots.
        for (int i = 0; i < 300; ++i) {
            TaskRules::generateNewTask(i % 3, save, rng, sink);
            const int t = save.tasks[i % 3].type;
            seen.insert(t);
            EXPECT_NE(save.tasks[0].type, save.tasks[1].type);
            EXPECT_NE(save.tasks[1].type, save.tasks[2].type);
            EXPECT_NE(save.tasks[0].type, save.tasks[2].type);
            if (level < 5) {
                EXPECT_FALSE(t >= 6 && t <= 9) << level;
            }
        }
        // Checks both directions: below level 5 type 7 must not turn up, and at level 5 it must
        // turn up within the 300 draws.
        EXPECT_EQ(seen.count(7) == 1, level >= 5);
    }
    // The scripted draws: 6 is refused at level 1, 0 is the type of slot 0 itself, 2 and 4 are
    // in the other slots, then 5.
    stuAppSave_tag save = stuAppSave_tag::newFile();
    RandomSource rng;
    rng.script({6, 0, 2, 4, 5});
    TaskRules::generateNewTask(0, save, rng, sink);
    EXPECT_EQ(save.tasks[0].type, 5);
    // Four refusals and one hit used up the five values, so a refused draw takes exactly one value
    // and tries again.
    EXPECT_EQ(rng.scriptedLeft(), 0u);
}

TEST(TaskRules, OutOfTableSlotsAreUnmetAndLaddersMatchTheRepair) {
    stuAppSave_tag save = stuAppSave_tag::newFile();
    save.tasks[0].type = 20;
    save.tasks[1].step = 99;
    save.tasks[2].step = -1;
    RandomSource rng(1);
    RecordingSink sink;
    TaskRewards rewards{};
    // Big enough that a miss cannot come from the size of the run; it has to come from the slot's
    // type or step.
    RunResult huge = runWith(TASK_RUN_DISTANCE, 100000);
    huge.score = huge.gold = 1000000;
    for (int j = 0; j < 3; ++j) EXPECT_FALSE(TaskRules::judge(j, huge, save, rewards, rng, sink)) << j;
    EXPECT_EQ(save.exp, 0);
    // Slots run from 0 to 2, and an index past them counts as unmet.
    EXPECT_FALSE(TaskRules::judge(3, huge, save, rewards, rng, sink));
    save.tasks[0].type = TASK_CLEAN_DISTANCE;
    save.tasks[0].step = 40;
    EXPECT_FALSE(TaskRules::cleanDistanceReached(save, 1000000));
    save.tasks[0].step = 1;  // 800 m
    // The distance argument counts 30 units to the metre: 800 m is 24000, and 23999 is still
    // short.
    EXPECT_FALSE(TaskRules::cleanDistanceReached(save, 800 * 30 - 1));
    EXPECT_TRUE(TaskRules::cleanDistanceReached(save, 800 * 30));

    int total = 0;
    for (int t = 0; t < kTaskTypes; ++t) {
        // Rules and repair both answer how long a ladder is, so a change to one must reach the
        // other. The sum of 85 also catches a change made to both alike.
        EXPECT_EQ(TaskRules::ladderSize(t), ProfileRepair::ladderRows(t)) << t;
        total += TaskRules::ladderSize(t);
    }
    EXPECT_EQ(total, 85);
    EXPECT_EQ(TaskRules::ladderSize(-1), 0);
    EXPECT_EQ(TaskRules::row(14, 6)->target, 4000);
    // Type 14 has rows 0 to 6; past them row gives null, which a caller must check for before
    // reading the target.
    EXPECT_EQ(TaskRules::row(14, 7), nullptr);
}
