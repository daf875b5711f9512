#pragma once
// The decided duel in the profile: the player's reward box, once the server has opened it, pays
// its reward and counts the win or loss. The server opens each side's box once, so counting at
// the payout counts each match once, however often the duel screen was built for it; a match
// whose box is never opened is never counted.
#include <cstdint>
#include <vector>

#include "core/logic/ProfileRecords.h"
#include "net/logic/OnlineRecords.h"
#include "online/logic/DuelTurn.h"
#include "online/logic/RewardWords.h"

class DuelPayout {
public:
    // The tenth win (loss) reaches the achievement.
    static constexpr int32_t kCountForAchievement = 10;
    // Reward kinds: one trial run of role 2 or of role 3.
    static constexpr int32_t KIND_TRIAL_ROLE2 = 1;
    static constexpr int32_t KIND_TRIAL_ROLE3 = 2;

    struct Paid {
        bool paid = false;  // the box was opened for the player: counted and paid
        DuelTurn::Outcome outcome = DuelTurn::Outcome::Open;
        int achievement = -1;  // ACH_VS_WINS_10 or ACH_VS_LOSSES_10 when reached now
    };

    // The answer to the box request: match and reward as the server client stored them. When the
    // match marks the player's box opened in a match the player won or lost, counts the win or
    // loss (granting its achievement at the tenth), then adds the gold to the balance and to
    // STAT_TOTAL_GOLD, the diamonds to the balance and to totalDiamonds, and the kind's trial run.
    // Otherwise (a notice came in place of the answer and left the match as it stood) nothing is
    // counted or paid. The reward reads zero afterwards either way. Sums stop at the int32 limits.
    // The caller saves the record.
    static Paid pay(stuAppSave_tag& save, const stuOnlineMatchInfo_tag& match, stuOnlineBoxReward_tag& reward);

    // What the reward line names: the gold, the diamonds and the trial run of the kind.
    static RewardWords::Reward words(const stuOnlineBoxReward_tag& reward);

    // value + add, held at the int32 limits.
    static int32_t addSaturated(int32_t value, int32_t add);
};
