#pragma once
// The daily reward paid on a server-clock reply: the day number, the seven-day streak, the reward of
// the streak's day and achievement 49 on the seventh day. Works on the profile's fields as plain
// values; the caller writes them back and saves the save record, then the settings record.
#include <cstdint>

namespace net {

// The reward of each streak day; a value of 10 or less is diamonds, a larger one gold.
constexpr int32_t kDailyLoginRewards[7] = {88, 198, 258, 1, 598, 998, 5};
constexpr int32_t kDailyRewardDiamondLimit = 10;
constexpr uint32_t kSecondsPerDay = 86400;
constexpr int kLoginStreakDays = 7;

struct DailyLoginState {
    // stuAppSet_tag
    uint8_t loginRewardDue = 0;
    int32_t lastLoginDay = 0;
    int32_t loginStreak = 0;
    // stuAppSave_tag
    bool loginSevenDaysReached = false;  // honors[ACH_LOGIN_7_DAYS]
    int32_t gold = 0;
    int32_t diamonds = 0;
    int32_t totalGold = 0;  // the STAT_TOTAL_GOLD statistic
    // CCTotalManager
    bool streakNoticePending = false;
};

struct DailyLoginOutcome {
    bool rewardPaid = false;
    int32_t gold = 0;
    int32_t diamonds = 0;
    bool achievementGranted = false;
};

// Applies one server-clock reply of serverSeconds to the state.
DailyLoginOutcome applyDailyLogin(DailyLoginState& state, uint32_t serverSeconds);

// Whether a login at local time localSeconds is the day's first trip online, which asks the server
// for the daily reward: the local day is neither the day of the last reward paid (lastLoginDay) nor
// one the reward was already asked on in this session (askedDay, -1 for none). The second test
// keeps a local clock a day off the server's from asking again on every login.
bool dailyRewardToAsk(int64_t localSeconds, int32_t lastLoginDay, int64_t askedDay);
// The day number of a time in seconds (days before 1970 count as day 0).
int64_t dayOf(int64_t seconds);

// a + b clamped to the int32 range.
int32_t saturatingAdd(int32_t a, int64_t b);

}  // namespace net
