/*
 * Books a finished run into the save in a fixed order, because later steps work on what earlier
 * ones wrote. Counters and totals go in first, and the achievements and tasks then run on the
 * updated save. The level comes last, from experience that already includes the task payouts, so
 * replacement tasks are still drawn at the old level.
 */
#include "run/logic/Settlement.h"

#include "run/logic/AchievementRules.h"
#include "run/logic/LevelTable.h"
#include "run/logic/RunSink.h"
#include "run/logic/WrapAdd.h"

namespace {

void best(int32_t& record, int32_t value) {
    if (value > record) record = value;
}

}  // namespace

void Settlement::records(stuAppSave_tag& save, const RunResult& run) {
    int32_t* stats = save.stats;
    best(stats[STAT_BEST_DISTANCE], run.distance);
    addTo(stats[STAT_TOTAL_DISTANCE], run.distance);
    best(stats[STAT_BEST_SCORE], run.score);
    addTo(stats[STAT_TOTAL_SCORE], run.score);
    best(stats[STAT_BEST_GOLD], run.gold);
    addTo(stats[STAT_TOTAL_GOLD], run.gold);
    addTo(save.gold, run.gold);
    best(save.bestDiamonds, run.diamonds);
    addTo(save.totalDiamonds, run.diamonds);
    addTo(save.diamonds, run.diamonds);
    best(stats[STAT_BEST_ITEMS], run.itemsTaken);
    addTo(stats[STAT_TOTAL_ITEMS], run.itemsTaken);
    best(stats[STAT_BEST_KILLS], run.kills);
    addTo(stats[STAT_TOTAL_KILLS], run.kills);
    best(stats[STAT_BEST_JUMPS], run.jumps);
    addTo(stats[STAT_TOTAL_JUMPS], run.jumps);
    addTo(save.totalDoubleJumps, run.doubleJumps);
}

SettlementOutcome Settlement::gameJieSuan(stuAppSave_tag& save, const SettlementInput& in, TaskRewards& taskRewards,
                                          RandomSource& rng, RunSink& sink) {
    SettlementOutcome out;
    const int32_t role = AchievementRules::roleOf(save);
    const RunResult& run = in.run;

    addTo(save.roleRuns[role], 1);
    for (int k = 0; k < kHeadSlots; ++k) {
        if (save.roleClothes[role].headWorn[k]) addTo(save.headRuns[k], 1);
    }
    records(save, run);

    if (in.gameMode == MODE_SINGLE) {
        // A run with both flags set counts as a role-page run only.
        if (in.fromRoleChoose) addTo(save.roleChooseRuns, 1);
        else if (in.quickStart)
            addTo(save.quickStartRuns, 1);
    } else if (in.gameMode == MODE_ONLINE) {
        addTo(save.onlineRuns, 1);
    }

    out.levelBefore = save.level;
    AchievementRules::settlement(save, run, out.levelBefore, sink);

    // An online run leaves the task slots alone: tasksJudged stays false and no cumulative
    // progress is added.
    if (in.gameMode != MODE_ONLINE) {
        out.tasksJudged = true;
        // A met slot is refilled inside judge, but the loop then moves on, so the new task is
        // first judged at the next settlement.
        for (int j = 0; j < kTaskSlots; ++j) {
            out.taskMet[j] = TaskRules::judge(j, run, save, taskRewards, rng, sink);
            AchievementRules::afterTaskSlot(save, sink);
        }
    }

    addTo(save.exp, LevelTable::runExp(run.distance));
    save.level = LevelTable::levelAfter(save.level, save.exp);
    out.levelAfter = save.level;
    sink.saveProfile();
    return out;
}
