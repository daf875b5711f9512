/*
 * Copies the server id and the daily-reward fields between the profile's records and the values
 * the server client works with. Each store changes the records in memory first and then saves
 * them, so a failed write returns false but leaves the new values in memory.
 */
#include "core/TotalManagerProfile.h"

#include "core/CCTotalManager.h"
#include "core/logic/SaveIndexes.h"

int32_t TotalManagerProfile::onlinePlayerId() const { return static_cast<int32_t>(profile_.appSave.playerId); }

bool TotalManagerProfile::storeOnlinePlayerId(int32_t playerId) {
    profile_.appSave.playerId = static_cast<uint32_t>(playerId);
    return profile_.SaveDataData(SAVE_PROFILE);
}

net::DailyLoginState TotalManagerProfile::dailyLoginState() const {
    net::DailyLoginState s;
    s.loginRewardDue = profile_.appSet.loginRewardDue;
    s.lastLoginDay = profile_.appSet.lastLoginDay;
    s.loginStreak = profile_.appSet.loginStreak;
    s.loginSevenDaysReached = profile_.appSave.honors[ACH_LOGIN_7_DAYS] != 0;
    s.gold = profile_.appSave.gold;
    s.diamonds = profile_.appSave.diamonds;
    s.totalGold = profile_.appSave.stats[STAT_TOTAL_GOLD];
    s.streakNoticePending = profile_.streakNoticePending != 0;
    return s;
}

bool TotalManagerProfile::storeDailyLoginState(const net::DailyLoginState& s) {
    profile_.appSet.loginRewardDue = s.loginRewardDue;
    profile_.appSet.lastLoginDay = s.lastLoginDay;
    profile_.appSet.loginStreak = s.loginStreak;
    // Only ever set: a state without the flag does not take back an honor already earned.
    if (s.loginSevenDaysReached) profile_.appSave.honors[ACH_LOGIN_7_DAYS] = 1;
    profile_.appSave.gold = s.gold;
    profile_.appSave.diamonds = s.diamonds;
    profile_.appSave.stats[STAT_TOTAL_GOLD] = s.totalGold;
    profile_.streakNoticePending = s.streakNoticePending ? 1 : 0;
    // The save record first, then the settings.
    bool saved = profile_.SaveDataData(SAVE_PROFILE);
    // The save call stands left of && so that the settings are written even when the save record
    // failed.
    return profile_.SaveDataData(SAVE_SETTINGS) && saved;
}
