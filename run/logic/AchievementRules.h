#pragma once
// The sixty one-time achievements the run grants, and when: at the run's start, on every tick, at
// a death (with the death counters), at the settlement and after a revive. Granting sets the flag
// once, tells the sink and saves; the flags set by other screens (5, 6, 37, 39, 49) are theirs.
#include <cstdint>

#include "core/logic/ProfileRecords.h"
#include "core/logic/SaveIndexes.h"

class RunSink;
struct RunResult;

class AchievementRules {
public:
    static constexpr int SND_ACHIEVEMENT = 8;
    static constexpr int32_t kFoodForAchievement = 10;
    static constexpr int32_t kDiamondsForAchievement = 10;

    // Sets achievement id (0..59) when it is not yet set: tells the sink, then saves. True when
    // it was set now.
    static bool grant(stuAppSave_tag& save, int id, RunSink& sink);

    // The role a rule reads from the save record: the current role, or role 0 when it is none.
    static int32_t roleOf(const stuAppSave_tag& save);

    // At the start of a run, by the current role's outfit; may set the halves of 54 (no save).
    static void runStart(stuAppSave_tag& save, RunSink& sink);
    // Every tick while the runner lives.
    static void perTick(stuAppSave_tag& save, int32_t foodTaken, int32_t runDiamonds, RunSink& sink);
    // The death counter a death raises: index 0..9 of the current role's counters, -1 for none.
    static int deathCounterIndex(int32_t role, int32_t cause, int32_t killerKind);
    // A death: raises the counter of its cause (DeathCauseType) and grants by the counters.
    static void onDeath(stuAppSave_tag& save, int32_t cause, int32_t killerKind, RunSink& sink);
    // The settlement's chains; levelBefore is the level before the run's experience.
    static void settlement(stuAppSave_tag& save, const RunResult& run, int32_t levelBefore, RunSink& sink);
    // After each judged task slot.
    static void afterTaskSlot(stuAppSave_tag& save, RunSink& sink);
    // After a revive has been counted.
    static void afterRevive(stuAppSave_tag& save, RunSink& sink);
};
