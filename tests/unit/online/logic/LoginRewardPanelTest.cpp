// The daily reward panel: the marks, today's reward and the seventh day's banner for every streak.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "online/logic/LoginRewardPanel.h"

namespace {

// "x" for a marked day, "." for the others.
std::string marks(const LoginRewardPanel::View& v) {
    // One character per day in order, so a failed comparison prints the whole week at once.
    std::string s;
    for (const auto& day : v.days) s += day.marked ? 'x' : '.';
    return s;
}

// Amounts and currencies of the seven days, read from a view with nothing due and no streak.
TEST(LoginRewardPanel, EveryDayShowsItsRewardInItsCurrency) {
    const LoginRewardPanel::View v = LoginRewardPanel::view(0, 0);
    const int16_t values[] = {88, 198, 258, 1, 598, 998, 5};
    const bool diamonds[] = {false, false, false, true, false, false, true};
    for (int k = 0; k < LoginRewardPanel::kDays; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(v.days[size_t(k)].value, values[k]);
        EXPECT_EQ(v.days[size_t(k)].diamonds, diamonds[k]);
    }
    // The currency follows from the number alone: 10 still counts as diamonds and 11 no longer
    // does, which puts 1 and 5 on the diamond side and 88 on the other.
    EXPECT_TRUE(LoginRewardPanel::isDiamonds(10));
    EXPECT_FALSE(LoginRewardPanel::isDiamonds(11));
}

// While today's reward is due, the marks cover only the days before it; once it is taken, today is
// marked too. Streak 3 therefore shows three marks when due and four when not, with today at index
// 3 both times. A streak outside 0 to 6 is treated as 0, so 7 and -3 both stand on the first day.
TEST(LoginRewardPanel, MarksAndTodaysRewardForEveryStreak) {
    struct Case {
        uint8_t due;
        int32_t streak;
        const char* marked;
        int today;
        int16_t dueValue;  // 0: nothing due
        bool dueDiamonds;
    };
    const Case cases[] = {
        {1, 0, ".......", 0, 88, false},
        {1, 1, "x......", 1, 198, false},
        {1, 2, "xx.....", 2, 258, false},
        {1, 3, "xxx....", 3, 1, true},
        {1, 4, "xxxx...", 4, 598, false},
        {1, 5, "xxxxx..", 5, 998, false},
        {1, 6, "xxxxxx.", 6, 5, true},
        {0, 0, "x......", 0, 0, false},
        {0, 1, "xx.....", 1, 0, false},
        {0, 2, "xxx....", 2, 0, false},
        {0, 3, "xxxx...", 3, 0, false},
        {0, 4, "xxxxx..", 4, 0, false},
        {0, 5, "xxxxxx.", 5, 0, false},
        {0, 6, "xxxxxxx", 6, 0, false},
        // Any non-zero due byte counts as due; a damaged streak stands on the first day.
        {2, 3, "xxx....", 3, 1, true},
        {1, 7, ".......", 0, 88, false},
        {0, -3, "x......", 0, 0, false},
        {1, INT32_MIN, ".......", 0, 88, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "due " << int(c.due) << " streak " << c.streak);
        const LoginRewardPanel::View v = LoginRewardPanel::view(c.due, c.streak);
        EXPECT_EQ(marks(v), c.marked);
        EXPECT_EQ(v.today, c.today);
        // No day's reward is 0, so a zero in the table can stand for nothing due.
        EXPECT_EQ(v.due, c.dueValue != 0);
        EXPECT_EQ(v.dueValue, c.dueValue);
        // With nothing due this is false even at streaks 3 and 6, whose days pay diamonds.
        EXPECT_EQ(v.dueDiamonds, c.dueDiamonds);
    }
}

// All three conditions must hold together: a streak of exactly 6, a pending notice and the
// achievement reached. Clearing any one of them hides the banner.
TEST(LoginRewardPanel, TheSeventhDaysBannerNeedsTheDayTheAchievementAndItsPendingNotice) {
    struct Case {
        int32_t streak;
        bool pending;
        bool reached;
        bool banner;
    };
    // The streak is not folded into weeks: 13 is 6 + 7 but shows no banner.
    const Case cases[] = {
        {6, true, true, true},    // the first seventh day
        {6, false, true, false},  // shown already, or a later seventh day
        {6, true, false, false}, {5, true, true, false}, {0, true, true, false}, {13, true, true, false},
    };
    for (const Case& c : cases) {
        // Booleans print as 1 or 0 here, so the first case is traced as 611.
        SCOPED_TRACE(::testing::Message() << c.streak << c.pending << c.reached);
        EXPECT_EQ(LoginRewardPanel::showsStreakBanner(c.streak, c.pending, c.reached), c.banner);
    }
}

}  // namespace
