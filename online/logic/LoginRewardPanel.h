#pragma once
// What the daily-login reward panel shows for the settings as the server client left them: the
// seven days with their rewards, the days marked as taken, today's reward when one was paid, and
// whether the seventh day's banner is still to be shown.
#include <array>
#include <cstdint>

namespace LoginRewardPanel {

constexpr int kDays = 7;
// The reward of each day of the streak (the panel's own copy of the client's table); a value of
// kDiamondLimit or less is diamonds, a larger one gold.
constexpr int16_t LOGIN_REWARD_TABLE[kDays] = {88, 198, 258, 1, 598, 998, 5};
constexpr int16_t kDiamondLimit = 10;
constexpr int kLastDay = kDays - 1;

struct DayColumn {
    int16_t value = 0;
    bool diamonds = false;
    bool marked = false;  // taken on an earlier day, or today when nothing is due
};

struct View {
    std::array<DayColumn, kDays> days;
    int today = 0;     // the streak index the panel stands on
    bool due = false;  // today's reward was paid by the last server-clock reply
    int16_t dueValue = 0;
    bool dueDiamonds = false;
};

bool isDiamonds(int16_t value);

// The panel for loginRewardDue and loginStreak. A streak outside 0..6 (a damaged settings file)
// is shown as the first day.
View view(uint8_t loginRewardDue, int32_t loginStreak);

// The seventh day's banner is shown when the streak stands on day 7, the achievement is reached
// and its notice is still pending; the caller clears the pending flag once it is shown.
bool showsStreakBanner(int32_t loginStreak, bool noticePending, bool achievementReached);

}  // namespace LoginRewardPanel
