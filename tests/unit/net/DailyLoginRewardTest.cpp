/*
 * Checks the daily reward rules on a plain state struct and a server time in seconds, with no
 * client, clock or file involved. Each call turns the time into a day number, compares it with the
 * last login day, then updates streak, balances and the seven-day achievement in place.
 */
#include <gtest/gtest.h>

#include <climits>

#include "net/logic/DailyLoginReward.h"

namespace {

constexpr uint32_t kDay = 86400;

// The new day and streak are absolute values, while gold and diamonds are what the call adds to
// the starting balances.
struct Case {
    const char* name;
    int32_t lastDay;
    int32_t streak;
    bool reached;
    uint32_t t;
    // expected
    uint8_t due;
    int32_t newLastDay;
    int32_t newStreak;
    int32_t gold;
    int32_t diamonds;
    bool granted;
};

TEST(DailyLoginReward, Table) {
    // The streak counts from 0. Last day 10 with streak 2 and a time in day 11 gives streak 3 and
    // one diamond; any other distance between the days, forwards or back, restarts at 0 with 88
    // gold. A streak outside 0 to 6 is taken as 0 before the step, so 9 and -3 both become 1. With
    // INT32_MAX as last day, adding 1 to it would overflow.
    const Case cases[] = {
        {"next day after streak 6 wraps", 99, 6, true, kDay * 100, 1, 100, 0, 88, 0, false},
        {"same day pays nothing", 100, 0, false, kDay * 100 + 5000, 0, 100, 0, 0, 0, false},
        {"a gap restarts the streak", 100, 3, false, kDay * 105, 1, 105, 0, 88, 0, false},
        {"second day", 10, 0, false, kDay * 11, 1, 11, 1, 198, 0, false},
        {"fourth day gives a diamond", 10, 2, false, kDay * 11 + 1, 1, 11, 3, 0, 1, false},
        {"seventh day first time", 10, 5, false, kDay * 11, 1, 11, 6, 0, 5, true},
        {"seventh day again", 10, 5, true, kDay * 11, 1, 11, 6, 0, 5, false},
        {"a day back in time restarts", 200, 4, false, kDay * 150, 1, 150, 0, 88, 0, false},
        {"streak 9 from a damaged file", 10, 9, false, kDay * 11, 1, 11, 1, 198, 0, false},
        {"streak -3 from a damaged file", 10, -3, false, kDay * 11, 1, 11, 1, 198, 0, false},
        {"last day INT_MAX", INT32_MAX, 2, false, kDay * 7, 1, 7, 0, 88, 0, false},
        {"largest clock", 0, 0, false, UINT32_MAX, 1, static_cast<int32_t>(UINT32_MAX / kDay), 0, 88, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        net::DailyLoginState s;
        s.lastLoginDay = c.lastDay;
        s.loginStreak = c.streak;
        s.loginSevenDaysReached = c.reached;
        // Balances that don't start at 0 show that the reward is added and not assigned.
        s.gold = 1000;
        s.diamonds = 10;
        s.totalGold = 5000;
        net::DailyLoginOutcome out = net::applyDailyLogin(s, c.t);
        EXPECT_EQ(s.loginRewardDue, c.due);
        EXPECT_EQ(s.lastLoginDay, c.newLastDay);
        EXPECT_EQ(s.loginStreak, c.newStreak);
        EXPECT_EQ(s.gold, 1000 + c.gold);
        EXPECT_EQ(s.totalGold, 5000 + c.gold);
        EXPECT_EQ(s.diamonds, 10 + c.diamonds);
        EXPECT_EQ(out.achievementGranted, c.granted);
        EXPECT_EQ(s.streakNoticePending, c.granted);
        EXPECT_EQ(s.loginSevenDaysReached, c.reached || c.granted);
    }
}

// The first call moves the last login day to 100, so the second finds the same day, clears the due
// mark and pays nothing more.
TEST(DailyLoginReward, SameReplyTwicePaysOnce) {
    net::DailyLoginState s;
    s.lastLoginDay = 99;
    s.loginStreak = 6;
    net::applyDailyLogin(s, kDay * 100);
    net::applyDailyLogin(s, kDay * 100);
    EXPECT_EQ(s.loginRewardDue, 0);
    EXPECT_EQ(s.gold, 88);
}

TEST(DailyLoginReward, BalancesSaturate) {
    net::DailyLoginState s;
    s.lastLoginDay = 1;
    s.loginStreak = 4;  // the next day pays 998 gold
    // Only 10 below the limit, so adding 998 must stop at INT32_MAX instead of wrapping to a
    // negative balance.
    s.gold = INT32_MAX - 10;
    s.totalGold = INT32_MAX;
    net::applyDailyLogin(s, kDay * 2);
    EXPECT_EQ(s.gold, INT32_MAX);
    EXPECT_EQ(s.totalGold, INT32_MAX);
}

}  // namespace
