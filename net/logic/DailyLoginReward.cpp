/*
 * Works out the daily reward with plain arithmetic on day numbers, without reading a clock.
 * dailyRewardToAsk decides from local time whether to ask; applyDailyLogin then takes the day from
 * the server's seconds, updates the streak and pays into the state it was given.
 */
#include "net/logic/DailyLoginReward.h"

#include <limits>

namespace net {

// Adds in 64 bits, so gold of 2147483600 plus 88 stops at 2147483647 instead of wrapping to a
// negative.
int32_t saturatingAdd(int32_t a, int64_t b) {
    int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

int64_t dayOf(int64_t seconds) { return seconds > 0 ? seconds / kSecondsPerDay : 0; }

bool dailyRewardToAsk(int64_t localSeconds, int32_t lastLoginDay, int64_t askedDay) {
    const int64_t today = dayOf(localSeconds);
    return today != lastLoginDay && today != askedDay;
}

DailyLoginOutcome applyDailyLogin(DailyLoginState& state, uint32_t serverSeconds) {
    DailyLoginOutcome outcome;
    // Day numbers compared in 64 bits: a stored day of INT32_MAX has no next day in 32.
    int64_t day = serverSeconds / kSecondsPerDay;
    int64_t last = state.lastLoginDay;
    // A streak outside the table (a damaged settings file) starts again from the first day.
    int32_t streak = state.loginStreak >= 0 && state.loginStreak < kLoginStreakDays ? state.loginStreak : 0;

    // The next day moves the streak on; after 6 comes (6 + 1) % 7 = 0, and 88 gold again.
    if (day == last + 1) {
        state.loginRewardDue = 1;
        state.lastLoginDay = static_cast<int32_t>(day);
        state.loginStreak = (streak + 1) % kLoginStreakDays;
    } else if (day == last) {
        state.loginRewardDue = 0;
        state.loginStreak = streak;
    } else {
        // With last = 100, day 102 starts over at streak 0.
        state.loginRewardDue = 1;
        state.lastLoginDay = static_cast<int32_t>(day);
        state.loginStreak = 0;
    }
    if (state.loginRewardDue != 1) return outcome;

    if (state.loginStreak == kLoginStreakDays - 1 && !state.loginSevenDaysReached) {
        state.loginSevenDaysReached = true;
        state.streakNoticePending = true;
        outcome.achievementGranted = true;
    }
    // Each branch above leaves the streak in 0..6, so the index fits: streak 3 pays 1 diamond,
    // streak 4 pays 598 gold.
    int32_t value = kDailyLoginRewards[state.loginStreak];
    outcome.rewardPaid = true;
    if (value <= kDailyRewardDiamondLimit) {
        state.diamonds = saturatingAdd(state.diamonds, value);
        outcome.diamonds = value;
    } else {
        state.gold = saturatingAdd(state.gold, value);
        state.totalGold = saturatingAdd(state.totalGold, value);
        outcome.gold = value;
    }
    return outcome;
}

}  // namespace net
