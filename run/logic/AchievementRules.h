#pragma once
// The sixty one-time achievements the run grants, and when: at the run's start, on every tick, at
// a death (with the death counters), at the settlement and after a revive. Granting sets the flag
// once, tells the sink and saves; the flags set by other screens (5, 6, 37, 39, 49) are theirs.
#include <cstdint>

#include "core/logic/ProfileRecords.h"

class RunSink;
struct RunResult;

enum AchievementType : int32_t {
    ACH_MENU_RUN_1 = 0,
    ACH_ROLE_RUN_3 = 1,
    ACH_ROLE_RUN_100 = 2,
    ACH_VS_RUN_5 = 3,
    ACH_VS_RUN_25 = 4,
    ACH_VS_WINS_10 = 5,
    ACH_VS_LOSSES_10 = 6,
    ACH_RUN_15000M = 7,
    ACH_TOTAL_3141592M = 8,
    ACH_TOTAL_SCORE_40075700 = 9,
    ACH_RUN_2_DIAMONDS = 10,
    ACH_RUN_777_GOLD = 11,
    ACH_ROLE0_FOOD_10 = 12,
    ACH_ROLE1_FOOD_10 = 13,
    ACH_ROLE2_FOOD_10 = 14,
    ACH_ROLE3_DIAMONDS_10 = 15,
    ACH_ROLE3_FOOD_10 = 16,
    ACH_GOLD_TALLY_10000 = 17,
    ACH_TOTAL_ITEMS_100 = 18,
    ACH_LEVEL_5 = 19,
    ACH_LEVEL_15 = 20,
    ACH_LEVEL_25 = 21,
    ACH_RELIVE_1 = 22,
    ACH_RELIVE_25 = 23,
    ACH_DROPPER_DEATHS_25 = 24,
    ACH_FALL_DEATHS_25 = 25,
    ACH_BARRIER_DEATHS_25 = 26,
    ACH_KNOCKOFF_DEATHS_25 = 27,
    ACH_ROLE1_HAZARD_DEATHS_10 = 28,
    ACH_ROLE3_HAZARD_DEATH = 29,
    ACH_ROLE0_DROPPER_DEATHS_5 = 30,
    ACH_ROLE0_KIND3_DEATHS_3 = 31,
    ACH_ROLE0_KIND6_DEATHS_5 = 32,
    ACH_ROLE1_KIND6_KIND3_DEATHS_5 = 33,
    ACH_ROLE2_GROUND_DEATHS_10 = 34,
    ACH_ROLE3_KIND1_DEATHS_3 = 35,
    ACH_ROLE3_GROUND_KINDS = 36,
    ACH_ALL_HEADS = 37,
    ACH_RUN_EXACT_100M = 38,
    ACH_ITEMS_MAXED = 39,
    ACH_DOUBLE_JUMPS_500 = 40,
    ACH_KILLS_1000 = 41,
    ACH_RUN_KILLS_100 = 42,
    ACH_JUMPS_500 = 43,
    ACH_TASKS_80 = 44,
    ACH_PLAY_ROLE0 = 45,
    ACH_PLAY_ROLE1 = 46,
    ACH_PLAY_ROLE2 = 47,
    ACH_PLAY_ROLE3 = 48,
    ACH_LOGIN_7_DAYS = 49,
    ACH_ROLE01_W5408_H5400 = 50,
    ACH_ROLE0_W5406 = 51,
    ACH_HEAD_5412 = 52,
    ACH_HEAD_5410 = 53,
    ACH_ROLES01_HEAD_5417 = 54,
    ACH_HEAD_5404 = 55,
    ACH_ROLE0_HEAD_5413 = 56,
    ACH_ROLE1_W5402 = 57,
    ACH_ROLE2_W5405 = 58,
    ACH_ROLE3_W5401 = 59,
};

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
