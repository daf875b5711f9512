/*
 * Turns an opened box into changes of the save record, with DuelTurn deciding the outcome and
 * whether the box counts. Each sum goes through addSaturated, and the achievement is settled
 * before the currencies are added.
 */
#include "online/logic/DuelPayout.h"

#include <limits>

#include "core/logic/SaveIndexes.h"

int32_t DuelPayout::addSaturated(int32_t value, int32_t add) {
    // Widened first, since an int32 sum past the limit would be undefined before it could be
    // tested.
    const int64_t sum = static_cast<int64_t>(value) + add;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

DuelPayout::Paid DuelPayout::pay(stuAppSave_tag& save, const stuOnlineMatchInfo_tag& match,
                                 stuOnlineBoxReward_tag& reward) {
    Paid paid;
    paid.outcome = DuelTurn::outcome(match);
    // The copy must come before the clear: the amounts below are read from it.
    const stuOnlineBoxReward_tag r = reward;
    reward = stuOnlineBoxReward_tag();
    if (!DuelTurn::boxOpened(match)) return paid;
    paid.paid = true;

    const bool won = paid.outcome == DuelTurn::Outcome::Won;
    // Past the boxOpened check the outcome is Won or Lost, so not won means lost.
    int32_t& count = won ? save.vsWins : save.vsLosses;
    count = addSaturated(count, 1);
    const int id = won ? ACH_VS_WINS_10 : ACH_VS_LOSSES_10;
    // A count going from 9 to 10 grants it; the honors flag keeps the eleventh from reporting it
    // again, and a count already past ten still gets it.
    if (count >= kCountForAchievement && save.honors[id] == 0) {
        save.honors[id] = 1;
        paid.achievement = id;
    }

    save.gold = addSaturated(save.gold, r.gold);
    save.stats[STAT_TOTAL_GOLD] = addSaturated(save.stats[STAT_TOTAL_GOLD], r.gold);
    save.diamonds = addSaturated(save.diamonds, r.diamonds);
    save.totalDiamonds = addSaturated(save.totalDiamonds, r.diamonds);
    if (r.kind == KIND_TRIAL_ROLE2) save.trialRuns[0] = addSaturated(save.trialRuns[0], 1);
    else if (r.kind == KIND_TRIAL_ROLE3)
        save.trialRuns[1] = addSaturated(save.trialRuns[1], 1);
    return paid;
}

RewardWords::Reward DuelPayout::words(const stuOnlineBoxReward_tag& reward) {
    RewardWords::Reward w;
    w.gold = reward.gold;
    w.diamonds = reward.diamonds;
    if (reward.kind == KIND_TRIAL_ROLE2) w.trial = RewardWords::Trial::Role2;
    else if (reward.kind == KIND_TRIAL_ROLE3)
        w.trial = RewardWords::Trial::Role3;
    return w;
}
