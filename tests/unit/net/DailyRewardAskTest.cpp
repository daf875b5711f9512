// When a login asks for the daily reward: on the day's first trip online only, and once a session
// even when the local clock is a day off the server's.
#include <gtest/gtest.h>

#include <cstdint>

#include "net/logic/DailyLoginReward.h"

namespace {

constexpr int64_t kDay = 86400;

TEST(DailyRewardAsk, OnlyTheDaysFirstTripOnlineAsks) {
    struct Case {
        const char* name;
        int64_t now;
        int32_t lastLoginDay;
        int64_t askedDay;
        bool asks;
    };
    const Case cases[] = {
        {"a new profile", kDay * 100 + 5, 0, -1, true},
        {"the day after the last reward", kDay * 101, 100, -1, true},
        {"a gap of days", kDay * 140 + 30, 100, -1, true},
        {"the reward taken today", kDay * 100 + 80000, 100, -1, false},
        {"asked today, the server a day behind", kDay * 101 + 10, 100, 101, false},
        {"asked yesterday", kDay * 102, 100, 101, true},
        {"a local clock before the server's last day", kDay * 99, 100, -1, true},
        {"a clock before 1970", -kDay * 3, 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(net::dailyRewardToAsk(c.now, c.lastLoginDay, c.askedDay), c.asks);
    }
    EXPECT_EQ(net::dayOf(kDay * 3 - 1), 2);
    EXPECT_EQ(net::dayOf(-1), 0);
    EXPECT_EQ(net::dayOf(INT64_MAX), INT64_MAX / kDay);
}

}  // namespace
