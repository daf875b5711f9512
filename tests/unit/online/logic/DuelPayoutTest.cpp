/*
 * Runs DuelPayout::pay on hand-built matches and compares the save before and after, then checks
 * the word pieces that a reward turns into. The pay tests start each case from a new save file,
 * build the match with decided(), call pay once and look at three results: the returned Paid, the
 * changed save and the reward, which pay takes by reference and leaves at zero. The match decides
 * whether anything is paid and which counter rises, while the reward supplies the amounts. The
 * last test needs no save and goes through DuelPayout::words and RewardWords::line.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/logic/SaveIndexes.h"
#include "online/logic/DuelPayout.h"

namespace {

using Piece = RewardWords::Piece;

// Any non-zero side writes slot 1 of boxOpened, so decided(1, MR_SIDE0_WON, true) opens side 1's
// box and leaves the other slot as the constructor set it. The caller must set the opponent's slot
// itself when a case depends on it.
stuOnlineMatchInfo_tag decided(uint8_t side, int32_t result, bool boxOpened) {
    stuOnlineMatchInfo_tag m;
    m.mySide = side;
    m.state = MS_SIDE0_REPLAY;
    m.result = result;
    m.boxOpened[side ? 1 : 0] = boxOpened ? 1 : 0;
    return m;
}

// A kind of 1 or 2 adds a trial run in the cases below; 0 and 3 add none.
stuOnlineBoxReward_tag reward(int32_t gold, int32_t diamonds, int32_t kind) {
    stuOnlineBoxReward_tag r;
    r.gold = gold, r.diamonds = diamonds, r.kind = kind;
    return r;
}

// All three fields must be cleared: a leftover kind alone could still add a trial run on a later
// call.
bool zero(const stuOnlineBoxReward_tag& r) { return r.gold == 0 && r.diamonds == 0 && r.kind == 0; }

// Every case has the player's own box opened and a winner, so pay must succeed and count a win or
// a loss even for an empty reward. Traced for the third case: side 1 loses on result MR_SIDE0_WON,
// gold goes 500 + 30 = 530, the running total 1000 + 30 = 1030, kind 2 raises trialRuns[1] to 1
// and losses go from 4 to 5.
TEST(DuelPayout, OpenedBoxPaysItsRewardAndCountsTheOutcome) {
    struct Case {
        const char* name;
        uint8_t side;
        int32_t result;
        stuOnlineBoxReward_tag reward;
        int32_t gold, statGold, diamonds, totalDiamonds, trial2, trial3, wins, losses;
    };
    // Before: 500 gold (1000 over all time), 5 diamonds (7), no trial runs, 3 wins, 4 losses.
    const Case cases[] = {
        {"win, gold and a diamond", 0, MR_SIDE0_WON, reward(100, 1, 0), 600, 1100, 6, 8, 0, 0, 4, 4},
        {"side 1 wins on result 2", 1, MR_SIDE1_WON, reward(100, 1, 0), 600, 1100, 6, 8, 0, 0, 4, 4},
        {"loss, 30 gold and a bone demon run", 1, MR_SIDE0_WON, reward(30, 0, 2), 530, 1030, 5, 7, 0, 1, 3, 5},
        {"a monk run", 0, MR_SIDE1_WON, reward(0, 2, 1), 500, 1000, 7, 9, 1, 0, 3, 5},
        {"kind 3 adds no run", 0, MR_SIDE0_WON, reward(0, 0, 3), 500, 1000, 5, 7, 0, 0, 4, 4},
        {"an empty box still counts", 0, MR_SIDE1_WON, reward(0, 0, 0), 500, 1000, 5, 7, 0, 0, 3, 5},
        {"balances stop at the limits", 0, MR_SIDE0_WON, reward(INT32_MAX, INT32_MAX, 0), INT32_MAX, INT32_MAX,
         INT32_MAX, INT32_MAX, 0, 0, 4, 4},
        {"a negative reward is taken as it stands", 0, MR_SIDE0_WON, reward(-600, INT32_MIN, 0), -100, 400,
         INT32_MIN + 5, INT32_MIN + 7, 0, 0, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stuAppSave_tag s = stuAppSave_tag::newFile();
        s.gold = 500, s.stats[STAT_TOTAL_GOLD] = 1000, s.diamonds = 5, s.totalDiamonds = 7;
        s.vsWins = 3, s.vsLosses = 4;
        // Works on a copy because pay clears the reward it is given, and the table is const.
        stuOnlineBoxReward_tag r = c.reward;
        const DuelPayout::Paid paid = DuelPayout::pay(s, decided(c.side, c.result, true), r);
        EXPECT_TRUE(paid.paid);
        // The counters end at 4 wins or 5 losses at most, short of the tenth, so no achievement
        // may be reported.
        EXPECT_EQ(paid.achievement, -1);
        EXPECT_TRUE(zero(r));
        // Balance and running total are limited separately: adding INT32_MAX to 500 and to 1000
        // stops both at INT32_MAX instead of wrapping. A negative amount is simply added, so 500 -
        // 600 gives -100.
        EXPECT_EQ(s.gold, c.gold);
        EXPECT_EQ(s.stats[STAT_TOTAL_GOLD], c.statGold);
        EXPECT_EQ(s.diamonds, c.diamonds);
        EXPECT_EQ(s.totalDiamonds, c.totalDiamonds);
        // Kind 1 lands in trialRuns[0] and kind 2 in trialRuns[1].
        EXPECT_EQ(s.trialRuns[0], c.trial2);
        EXPECT_EQ(s.trialRuns[1], c.trial3);
        EXPECT_EQ(s.vsWins, c.wins);
        EXPECT_EQ(s.vsLosses, c.losses);
    }
}

// pay must refuse when the player's own box byte is not set, when the match is still open and when
// the result names no winner. A refusal leaves the save alone but still clears the reward.
TEST(DuelPayout, NothingWithoutTheBoxOpenedForThePlayer) {
    struct Case {
        const char* name;
        stuOnlineMatchInfo_tag match;
    };
    // The player is side 0, so setting slot 1 marks the opponent's box only; pay must not mistake
    // it for the player's.
    stuOnlineMatchInfo_tag otherSide = decided(0, MR_SIDE0_WON, false);
    otherSide.boxOpened[1] = 1;
    const Case cases[] = {
        {"a notice left the match as it stood", decided(0, MR_SIDE0_WON, false)},
        {"only the opponent's box is opened", otherSide},
        {"an open match", decided(0, MR_OPEN, true)},
        {"a result that is neither side's", decided(1, 3, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stuAppSave_tag s = stuAppSave_tag::newFile();
        const stuAppSave_tag before = s;
        stuOnlineBoxReward_tag r = reward(100, 1, 2);
        EXPECT_FALSE(DuelPayout::pay(s, c.match, r).paid);
        // Comparing the whole save byte for byte also catches a change in a field that no
        // expectation here names.
        EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0);
        EXPECT_TRUE(zero(r));  // a stale reward is never paid later
    }
}

// The achievement is reported when the new count is at least ten and its honour byte is still 0.
// With 9 wins and honour 0 the count becomes 10 and the id is returned; with 10 wins and honour 1
// it becomes 11 and the answer is -1.
TEST(DuelPayout, TheTenthWinAndTheTenthLossReachTheirAchievementOnce) {
    struct Case {
        int32_t result;  // for side 0
        int32_t countBefore;
        uint8_t honourBefore;
        int achievement;
    };
    const Case cases[] = {
        {MR_SIDE0_WON, 8, 0, -1},
        {MR_SIDE0_WON, 9, 0, ACH_VS_WINS_10},
        {MR_SIDE0_WON, 10, 1, -1},
        {MR_SIDE0_WON, 25, 0, ACH_VS_WINS_10},  // a count from before the achievement existed
        {MR_SIDE1_WON, 8, 0, -1},
        {MR_SIDE1_WON, 9, 0, ACH_VS_LOSSES_10},
        {MR_SIDE1_WON, 10, 1, -1},
    };
    for (const Case& c : cases) {
        const bool won = c.result == MR_SIDE0_WON;
        SCOPED_TRACE(testing::Message() << (won ? "wins " : "losses ") << c.countBefore);
        stuAppSave_tag s = stuAppSave_tag::newFile();
        const int id = won ? ACH_VS_WINS_10 : ACH_VS_LOSSES_10;
        (won ? s.vsWins : s.vsLosses) = c.countBefore;
        // The honour byte set here is what keeps an achievement from being reported a second time.
        s.honors[id] = c.honourBefore;
        stuOnlineBoxReward_tag r;
        const DuelPayout::Paid paid = DuelPayout::pay(s, decided(0, c.result, true), r);
        EXPECT_EQ(paid.achievement, c.achievement);
        EXPECT_EQ(won ? s.vsWins : s.vsLosses, c.countBefore + 1);
        // The opposite counter must stay where the new save had it, so a win is never also counted
        // as a loss.
        EXPECT_EQ(won ? s.vsLosses : s.vsWins, 0);
        // The byte is 1 from the tenth on, whether this call set it or it was set before: 8
        // becomes 9 and leaves it 0, 9 becomes 10 and sets it.
        EXPECT_EQ(s.honors[id], c.countBefore + 1 >= DuelPayout::kCountForAchievement ? 1 : 0);
        EXPECT_EQ(s.honors[won ? ACH_VS_LOSSES_10 : ACH_VS_WINS_10], 0);
    }
}

TEST(DuelPayout, RewardLineNamesTheBox) {
    struct Case {
        const char* name;
        stuOnlineBoxReward_tag reward;
        std::vector<Piece> line;
    };
    // A piece whose first value is 0 carries a number in its second. Piece 1027 stands between two
    // parts, so it is missing when there is only one or none, and one diamond takes 1025 where
    // three take 1022.
    const Case cases[] = {
        {"30 gold and a bone demon run", reward(30, 0, 2), {{1020, 0}, {0, 30}, {1021, 0}, {1027, 0}, {1024, 0}}},
        {"gold and a diamond", reward(100, 1, 0), {{1020, 0}, {0, 100}, {1021, 0}, {1027, 0}, {0, 1}, {1025, 0}}},
        {"diamonds and a monk run", reward(0, 3, 1), {{1020, 0}, {0, 3}, {1022, 0}, {1027, 0}, {1023, 0}}},
        {"nothing", reward(0, 0, 0), {{1020, 0}}},
        {"kind 3 has no word", reward(0, 0, 3), {{1020, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RewardWords::line(DuelPayout::words(c.reward)), c.line);
    }
}

}  // namespace
