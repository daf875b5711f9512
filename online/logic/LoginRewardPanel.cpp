#include "online/logic/LoginRewardPanel.h"

#include <cstddef>

namespace LoginRewardPanel {

bool isDiamonds(int16_t value) { return value <= kDiamondLimit; }

View view(uint8_t loginRewardDue, int32_t loginStreak) {
    View v;
    v.today = loginStreak >= 0 && loginStreak < kDays ? loginStreak : 0;
    v.due = loginRewardDue != 0;
    // Today's column is marked only once its reward was taken on an earlier reply of the day.
    const int markedDays = v.due ? v.today : v.today + 1;
    for (int k = 0; k < kDays; ++k) {
        DayColumn& day = v.days[static_cast<size_t>(k)];
        day.value = LOGIN_REWARD_TABLE[k];
        day.diamonds = isDiamonds(day.value);
        day.marked = k < markedDays;
    }
    if (v.due) {
        v.dueValue = LOGIN_REWARD_TABLE[v.today];
        v.dueDiamonds = isDiamonds(v.dueValue);
    }
    return v;
}

bool showsStreakBanner(int32_t loginStreak, bool noticePending, bool achievementReached) {
    return loginStreak == kLastDay && noticePending && achievementReached;
}

}  // namespace LoginRewardPanel
