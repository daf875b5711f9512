/*
 * Checks the save record and the run's figures against fixed thresholds and passes each hit to
 * grant, the one place that sets an honour flag. Because grant ignores flags already set, the
 * rules can be tested again on every tick or run without keeping track of what was given. Deaths
 * are the one case that also writes counters: deathCounterIndex picks the counter, onDeath raises
 * it and then tests the new values. The other rules read totals that must be up to date before the
 * call.
 */
#include "run/logic/AchievementRules.h"

#include "core/logic/SaveIndexes.h"
#include "run/logic/RunResult.h"
#include "run/logic/RunSink.h"
#include "run/logic/TaskRules.h"
#include "track/logic/TrackTypes.h"

namespace {

// Indexes of the death counters.
enum : int {
    // These five indexes mean the same for each role. Indexes 5 to 9 count deaths by enemy kind,
    // and their meaning depends on the role; see deathCounterIndex.
    DEATHS_HAZARD = 0,
    DEATHS_DROPPER = 1,
    DEATHS_FALL = 2,
    DEATHS_KNOCKED_OFF = 3,
    DEATHS_BARRIER = 4,
};

constexpr int32_t kManyDeaths = 24;  // "above 24"

// Summed in 64 bits, so that adding the roles' 32-bit counters cannot overflow.
int64_t sumOverRoles(const stuAppSave_tag& save, int k) {
    int64_t sum = 0;
    for (const stuRoleClothes_tag& role : save.roleClothes) sum += role.deathCounts[k];
    return sum;
}

int32_t counter(const stuAppSave_tag& save, int role, int k) { return save.roleClothes[role].deathCounts[k]; }

}  // namespace

bool AchievementRules::grant(stuAppSave_tag& save, int id, RunSink& sink) {
    // The range test comes first because id indexes honors. A flag already set returns false
    // without telling the sink or saving.
    if (id < 0 || id >= kAchievementCount || save.honors[id] != 0) return false;
    // Set before saveProfile is called, so the flag is already in the record when the save is
    // requested.
    save.honors[id] = 1;
    sink.achievementGranted(id);
    sink.saveProfile();
    return true;
}

int32_t AchievementRules::roleOf(const stuAppSave_tag& save) {
    return (save.currentRole >= 0 && save.currentRole < kRoleCount) ? save.currentRole : ROLE_MONKEY;
}

void AchievementRules::runStart(stuAppSave_tag& save, RunSink& sink) {
    const int32_t role = roleOf(save);
    const stuRoleClothes_tag& c = save.roleClothes[role];
    auto weapon = [&c](int k) { return c.weaponEquipped[k] != 0; };
    auto head = [&c](int k) { return c.headWorn[k] != 0; };
    switch (role) {
        case ROLE_MONKEY:
            grant(save, ACH_PLAY_ROLE0, sink);
            // The outfit tests form a chain, so one start grants at most one of them. With weapon
            // 2 and head 0 worn, the later links are not looked at; head 5 counts only when none
            // of the earlier links matched.
            if (weapon(2) && head(0)) grant(save, ACH_ROLE01_W5408_H5400, sink);
            else if (weapon(1))
                grant(save, ACH_ROLE0_W5406, sink);
            else if (head(4))
                grant(save, ACH_ROLE0_HEAD_5413, sink);
            else if (head(5))
                save.honor54Role0 = 1;
            break;
        case ROLE_PIG:
            grant(save, ACH_PLAY_ROLE1, sink);
            if (weapon(2) && head(0)) grant(save, ACH_ROLE01_W5408_H5400, sink);
            else if (weapon(3))
                grant(save, ACH_ROLE1_W5402, sink);
            else if (head(5))
                save.honor54Role1 = 1;
            break;
        case ROLE_MONK:
            grant(save, ACH_PLAY_ROLE2, sink);
            if (weapon(2)) grant(save, ACH_ROLE2_W5405, sink);
            break;
        // roleOf has already replaced an invalid role with ROLE_MONKEY, so only a role within
        // range that has no case above gets here.
        default:
            grant(save, ACH_PLAY_ROLE3, sink);
            if (weapon(1)) grant(save, ACH_ROLE3_W5401, sink);
            break;
    }
    // This chain is separate from the role's own, so a start can grant from both. Head 6 is tested
    // first, then 1, then 2, and only the first match counts.
    if (head(6)) grant(save, ACH_HEAD_5412, sink);
    else if (head(1))
        grant(save, ACH_HEAD_5410, sink);
    else if (head(2))
        grant(save, ACH_HEAD_5404, sink);
    // The two halves are set by different roles and stay in the save record, so they can come from
    // different runs. The start that sets the second half also grants the achievement.
    if (save.honor54Role1 == 1 && save.honor54Role0 == 1) grant(save, ACH_ROLES01_HEAD_5417, sink);
}

void AchievementRules::perTick(stuAppSave_tag& save, int32_t foodTaken, int32_t runDiamonds, RunSink& sink) {
    static constexpr int kFood[kRoleCount] = {ACH_ROLE0_FOOD_10, ACH_ROLE1_FOOD_10, ACH_ROLE2_FOOD_10,
                                              ACH_ROLE3_FOOD_10};
    const int32_t role = roleOf(save);
    // Stays true for the rest of the run once reached; grant makes the repeats harmless.
    if (foodTaken >= kFoodForAchievement) grant(save, kFood[role], sink);
    if (runDiamonds >= kDiamondsForAchievement && role == ROLE_BONE_DEMON) grant(save, ACH_ROLE3_DIAMONDS_10, sink);
}

int AchievementRules::deathCounterIndex(int32_t role, int32_t cause, int32_t killerKind) {
    switch (cause) {
        case DC_FALL: return DEATHS_FALL;
        case DC_BARRIER: return DEATHS_BARRIER;
        case DC_HAZARD: return DEATHS_HAZARD;
        case DC_DROPPER: return DEATHS_DROPPER;
        case DC_KNOCKED_OFF: return DEATHS_KNOCKED_OFF;
        case DC_ENEMY:
            // The same index stands for different enemies here and below: 5 is EK_GROUND_1 for
            // ROLE_BONE_DEMON but EK_GROUND_5 for the other roles. A counter from 5 up therefore
            // has to be read together with its role.
            if (role == ROLE_BONE_DEMON) {
                switch (killerKind) {
                    case EK_GROUND_1: return 5;
                    case EK_GROUND_2: return 6;
                    case EK_GROUND_4: return 7;
                    default: return -1;
                }
            }
            switch (killerKind) {
                case EK_GROUND_3: return 8;
                case EK_GROUND_5: return 5;
                case EK_GROUND_6: return 6;
                case EK_GROUND_7: return 7;
                case EK_GROUND_8: return 9;
                default: return -1;
            }
        default: return -1;
    }
}

void AchievementRules::onDeath(stuAppSave_tag& save, int32_t cause, int32_t killerKind, RunSink& sink) {
    const int32_t role = roleOf(save);
    const int k = deathCounterIndex(role, cause, killerKind);
    // A death by an enemy kind without a counter raises nothing, but the tests below still run on
    // the counters as they stand.
    if (k >= 0) {
        int32_t& n = save.roleClothes[role].deathCounts[k];
        // Added as unsigned, because overflow of a signed counter would be undefined behaviour.
        n = static_cast<int32_t>(static_cast<uint32_t>(n) + 1u);
    }
    switch (cause) {
        case DC_FALL:
            // This death is already counted, so the sum passes 24 on the 25th fall, whichever
            // roles the falls were spread over.
            if (sumOverRoles(save, DEATHS_FALL) > kManyDeaths) grant(save, ACH_FALL_DEATHS_25, sink);
            break;
        case DC_BARRIER:
            if (sumOverRoles(save, DEATHS_BARRIER) > kManyDeaths) grant(save, ACH_BARRIER_DEATHS_25, sink);
            break;
        case DC_HAZARD:
            if (counter(save, ROLE_PIG, DEATHS_HAZARD) >= 10) grant(save, ACH_ROLE1_HAZARD_DEATHS_10, sink);
            else if (counter(save, ROLE_BONE_DEMON, DEATHS_HAZARD) > 0)
                grant(save, ACH_ROLE3_HAZARD_DEATH, sink);
            break;
        case DC_DROPPER:
            if (sumOverRoles(save, DEATHS_DROPPER) > kManyDeaths) grant(save, ACH_DROPPER_DEATHS_25, sink);
            // Tested apart from the sum above, so one death can grant both. The limit is reached
            // with the monkey's fifth such death.
            if (counter(save, ROLE_MONKEY, DEATHS_DROPPER) > 4) grant(save, ACH_ROLE0_DROPPER_DEATHS_5, sink);
            break;
        case DC_KNOCKED_OFF:
            if (sumOverRoles(save, DEATHS_KNOCKED_OFF) > kManyDeaths) grant(save, ACH_KNOCKOFF_DEATHS_25, sink);
            break;
        case DC_ENEMY:
            if (role == ROLE_BONE_DEMON) {
                const stuRoleClothes_tag& r3 = save.roleClothes[ROLE_BONE_DEMON];
                // An equality is enough, since the counter rises by one at a time and is tested
                // after each rise.
                if (r3.deathCounts[5] == 3) grant(save, ACH_ROLE3_KIND1_DEATHS_3, sink);
                if (r3.deathCounts[5] > 0 && r3.deathCounts[6] > 0 && r3.deathCounts[7] > 0)
                    grant(save, ACH_ROLE3_GROUND_KINDS, sink);
            } else {
                const stuRoleClothes_tag& r0 = save.roleClothes[ROLE_MONKEY];
                const stuRoleClothes_tag& r1 = save.roleClothes[ROLE_PIG];
                const stuRoleClothes_tag& r2 = save.roleClothes[ROLE_MONK];
                // Index 6 is EK_GROUND_6 and index 8 is EK_GROUND_3 for these roles.
                if (r0.deathCounts[6] == 5) grant(save, ACH_ROLE0_KIND6_DEATHS_5, sink);
                else if (r0.deathCounts[8] == 3)
                    grant(save, ACH_ROLE0_KIND3_DEATHS_3, sink);
                // Widened before the addition so that it cannot overflow. Two deaths by
                // EK_GROUND_6 and three by EK_GROUND_3 make the 5.
                if (int64_t(r1.deathCounts[6]) + r1.deathCounts[8] == 5)
                    grant(save, ACH_ROLE1_KIND6_KIND3_DEATHS_5, sink);
                int64_t ground2 = 0;
                // Indexes 5 to 9 are all the enemy counters of this role: kinds 5, 6, 7, 3 and 8
                // in that order.
                for (int i = 5; i <= 9; ++i) ground2 += r2.deathCounts[i];
                if (ground2 == 10) grant(save, ACH_ROLE2_GROUND_DEATHS_10, sink);
            }
            break;
        default: break;
    }
}

void AchievementRules::settlement(stuAppSave_tag& save, const RunResult& run, int32_t levelBefore, RunSink& sink) {
    // One link per settlement: while quickStartRuns is exactly 1, the roleChooseRuns tests are not
    // reached.
    if (save.quickStartRuns == 1) grant(save, ACH_MENU_RUN_1, sink);
    else if (save.roleChooseRuns == 3)
        grant(save, ACH_ROLE_RUN_3, sink);
    else if (save.roleChooseRuns == 100)
        grant(save, ACH_ROLE_RUN_100, sink);
    if (save.onlineRuns == 5) grant(save, ACH_VS_RUN_5, sink);
    if (save.onlineRuns == 25) grant(save, ACH_VS_RUN_25, sink);
    // The distance must be exactly 100; 99 or 101 grants nothing here.
    if (run.distance == 100) grant(save, ACH_RUN_EXACT_100M, sink);
    else if (run.distance >= 15000)
        grant(save, ACH_RUN_15000M, sink);
    if (save.stats[STAT_TOTAL_DISTANCE] > 3141591) grant(save, ACH_TOTAL_3141592M, sink);
    if (save.stats[STAT_TOTAL_SCORE] > 40075699) grant(save, ACH_TOTAL_SCORE_40075700, sink);
    if (run.diamonds >= 2) grant(save, ACH_RUN_2_DIAMONDS, sink);
    if (run.gold >= 777) grant(save, ACH_RUN_777_GOLD, sink);
    if (save.stats[STAT_TOTAL_GOLD] >= 10000) grant(save, ACH_GOLD_TALLY_10000, sink);
    if (save.stats[STAT_TOTAL_ITEMS] >= 100) grant(save, ACH_TOTAL_ITEMS_100, sink);
    // Tested from the highest level down, so one settlement grants at most one of the three. A
    // levelBefore of 25 takes ACH_LEVEL_25, while 24 falls through to ACH_LEVEL_15.
    if (levelBefore > 24) grant(save, ACH_LEVEL_25, sink);
    else if (levelBefore > 14)
        grant(save, ACH_LEVEL_15, sink);
    else if (levelBefore > 4)
        grant(save, ACH_LEVEL_5, sink);
    if (save.totalDoubleJumps >= 500) grant(save, ACH_DOUBLE_JUMPS_500, sink);
    if (save.stats[STAT_TOTAL_KILLS] >= 1000) grant(save, ACH_KILLS_1000, sink);
    if (run.kills >= 100) grant(save, ACH_RUN_KILLS_100, sink);
    if (save.stats[STAT_TOTAL_JUMPS] >= 500) grant(save, ACH_JUMPS_500, sink);
}

void AchievementRules::afterTaskSlot(stuAppSave_tag& save, RunSink& sink) {
    if (TaskRules::stepSum(save) > 79) grant(save, ACH_TASKS_80, sink);
}

void AchievementRules::afterRevive(stuAppSave_tag& save, RunSink& sink) {
    // Two separate tests, so a count of 25 or more grants both if neither is set yet.
    if (save.totalRevives >= 1) grant(save, ACH_RELIVE_1, sink);
    if (save.totalRevives >= 25) grant(save, ACH_RELIVE_25, sink);
}
