#pragma once
// The settlement of a run that has ended for good: the run's values into the records and
// balances, the run counters, the achievements of the totals, the tasks (single play), the
// experience and the level, then one save.
#include <cstdint>

#include "core/logic/ProfileRecords.h"
#include "run/logic/RunResult.h"
#include "run/logic/TaskRules.h"

class RandomSource;
class RunSink;

struct SettlementInput {
    RunResult run;
    int32_t gameMode = MODE_SINGLE;  // GameModeType
    bool quickStart = false;         // the run began at the main menu's start button
    bool fromRoleChoose = false;     // the run began at the role page's go button
};

struct SettlementOutcome {
    int32_t levelBefore = 0;
    int32_t levelAfter = 0;
    bool tasksJudged = false;
    bool taskMet[kTaskSlots] = {};
};

class Settlement {
public:
    // gameJieSuan's rules on the save record. taskRewards receives the reward of every met slot.
    static SettlementOutcome gameJieSuan(stuAppSave_tag& save, const SettlementInput& in, TaskRewards& taskRewards,
                                         RandomSource& rng, RunSink& sink);

private:
    static void records(stuAppSave_tag& save, const RunResult& run);
};
