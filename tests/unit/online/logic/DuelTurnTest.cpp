/*
 * Checks the rules that read a match record from the player's side: whose turn it is, what the
 * play button asks for, who won, whether the reward box is still closed and how the score board is
 * laid out. The tests build records with match() and pass them to the DuelTurn functions. State
 * matters only while the result is open; once it is decided, the result and the player's own box
 * byte take over. Own and opposing values swap with mySide, where any non-zero byte counts as side
 * 1.
 */
#include <gtest/gtest.h>

#include "online/logic/DuelTurn.h"

namespace {

using Play = DuelTurn::Play;
using Outcome = DuelTurn::Outcome;

// The result defaults to MR_OPEN, so a case that gives only side and state describes a running
// match.
stuOnlineMatchInfo_tag match(uint8_t side, int32_t state, int32_t result = MR_OPEN) {
    stuOnlineMatchInfo_tag m;
    m.mySide = side;
    m.state = state;
    m.result = result;
    return m;
}

// Goes through each of the four states from both sides. The side named in the state is the one to
// act: a NEW state gives it a fresh run and a REPLAY state a download first, while the other side
// gets no button and a label that is not its own.
TEST(DuelTurn, PlayButtonAndTurnLabelForEveryStateAndSide) {
    struct Case {
        uint8_t side;
        int32_t state;
        Play play;
        int32_t request;
        bool labelMine;
        int row;
    };
    // The label's row depends on the state alone: 0 for MS_SIDE0_NEW and MS_SIDE1_REPLAY, 1 for
    // the other two, whichever side looks at it.
    const Case cases[] = {
        {0, MS_SIDE0_NEW, Play::Fresh, REQ_START_MATCH, true, 0},
        {0, MS_SIDE1_REPLAY, Play::None, 0, false, 0},
        {0, MS_SIDE1_NEW, Play::None, 0, false, 1},
        {0, MS_SIDE0_REPLAY, Play::Replay, REQ_DOWNLOAD_RUN, true, 1},
        {1, MS_SIDE0_NEW, Play::None, 0, false, 0},
        {1, MS_SIDE1_REPLAY, Play::Replay, REQ_DOWNLOAD_RUN, true, 0},
        {1, MS_SIDE1_NEW, Play::Fresh, REQ_START_MATCH, true, 1},
        {1, MS_SIDE0_REPLAY, Play::None, 0, false, 1},
        // any other side byte is side 1
        {7, MS_SIDE1_REPLAY, Play::Replay, REQ_DOWNLOAD_RUN, true, 0},
        {255, MS_SIDE0_NEW, Play::None, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << int(c.side) << " state " << c.state);
        const stuOnlineMatchInfo_tag m = match(c.side, c.state);
        EXPECT_EQ(DuelTurn::play(m), c.play);
        // playRequest works from the Play value, not from the match, and gives 0 for Play::None.
        EXPECT_EQ(DuelTurn::playRequest(DuelTurn::play(m)), c.request);
        const DuelTurn::TurnLabel label = DuelTurn::turnLabel(m);
        EXPECT_TRUE(label.shown);
        EXPECT_EQ(label.mine, c.labelMine);
        EXPECT_EQ(label.row, c.row);
        EXPECT_EQ(DuelTurn::outcome(m), Outcome::Open);
        EXPECT_FALSE(DuelTurn::boxClosed(m));
    }
}

TEST(DuelTurn, NoTurnInADecidedMatchOrAStateOutsideTheFour) {
    // The first four records would give the player a turn if they were open, so only the result
    // can take it away, even a result of 3 that names no winner. The last three are open but have
    // a state outside the known range.
    const stuOnlineMatchInfo_tag cases[] = {
        match(0, MS_SIDE0_NEW, MR_SIDE0_WON),
        match(1, MS_SIDE1_NEW, MR_SIDE1_WON),
        match(0, MS_SIDE0_REPLAY, MR_SIDE1_WON),
        match(1, MS_SIDE1_REPLAY, 3),
        match(0, 4),
        match(1, -1),
        match(0, INT32_MIN),
    };
    for (const stuOnlineMatchInfo_tag& m : cases) {
        SCOPED_TRACE(testing::Message() << "side " << int(m.mySide) << " state " << m.state << " result " << m.result);
        EXPECT_EQ(DuelTurn::play(m), Play::None);
        EXPECT_FALSE(DuelTurn::turnLabel(m).shown);
    }
}

// Box 0 goes with a win, box 1 with a loss, and -1 means no box, as for an open match or a result
// that names neither side.
TEST(DuelTurn, OutcomeAndBoxForEverySideAndResult) {
    struct Case {
        uint8_t side;
        int32_t result;
        Outcome outcome;
        int box;
    };
    const Case cases[] = {
        {0, MR_OPEN, Outcome::Open, -1},     {1, MR_OPEN, Outcome::Open, -1},     {0, MR_SIDE0_WON, Outcome::Won, 0},
        {0, MR_SIDE1_WON, Outcome::Lost, 1}, {1, MR_SIDE0_WON, Outcome::Lost, 1}, {1, MR_SIDE1_WON, Outcome::Won, 0},
        {2, MR_SIDE1_WON, Outcome::Won, 0},  {0, 3, Outcome::Neither, -1},        {1, -1, Outcome::Neither, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << int(c.side) << " result " << c.result);
        // The state is the same in each case, so the outcome can only come from side and result.
        stuOnlineMatchInfo_tag m = match(c.side, MS_SIDE0_REPLAY, c.result);
        EXPECT_EQ(DuelTurn::outcome(m), c.outcome);
        EXPECT_EQ(DuelTurn::boxOf(c.outcome), c.box);
        EXPECT_EQ(DuelTurn::boxClosed(m), c.box >= 0);
        EXPECT_FALSE(DuelTurn::boxOpened(m));
        // Only the player's own byte counts.
        m.boxOpened[net::ownSide(m)] = 0;
        // With only the opponent's byte set, the player's box must still count as closed.
        m.boxOpened[1 - net::ownSide(m)] = 1;
        EXPECT_EQ(DuelTurn::boxClosed(m), c.box >= 0);
        // Once the own byte is set the box is no longer closed, but it counts as opened only if
        // the result gave one. An open match is therefore neither closed nor opened, whatever the
        // byte says.
        m.boxOpened[net::ownSide(m)] = 1;
        EXPECT_FALSE(DuelTurn::boxClosed(m));
        EXPECT_EQ(DuelTurn::boxOpened(m), c.box >= 0);
    }
}

// Rows are the first scores, the second scores and their sums, with the player's own score in
// column 0. In the second case side 1 has 700 and 800 against 900 and 650, which gives {700, 900},
// {800, 650} and totals of 1500 and 1550.
TEST(DuelTurn, BoardFromThePlayersSide) {
    struct Case {
        uint8_t side;
        // Mind the order: first scores run side 0 then side 1, second scores side 1 then side 0.
        int32_t s0a, s1a, s1b, s0b;
        DuelTurn::Board expected;
    };
    // The totals need 64 bits: twice INT32_MAX or twice INT32_MIN does not fit in the 32 bits of a
    // single score.
    const Case cases[] = {
        {0, 900, 700, 800, 650, {{{900, 700}, {650, 800}, {1550, 1500}}}},
        {1, 900, 700, 800, 650, {{{700, 900}, {800, 650}, {1500, 1550}}}},
        {1, 0, 0, 120, 0, {{{0, 0}, {120, 0}, {120, 0}}}},
        // the totals do not wrap
        {0, INT32_MAX, 0, 0, INT32_MAX, {{{INT32_MAX, 0}, {INT32_MAX, 0}, {int64_t{INT32_MAX} * 2, 0}}}},
        {0, INT32_MIN, -1, -1, INT32_MIN, {{{INT32_MIN, -1}, {INT32_MIN, -1}, {int64_t{INT32_MIN} * 2, -2}}}},
    };
    for (const Case& c : cases) {
        stuOnlineMatchInfo_tag m = match(c.side, MS_SIDE0_REPLAY);
        m.side0Score1 = c.s0a, m.side1Score1 = c.s1a, m.side1Score2 = c.s1b, m.side0Score2 = c.s0b;
        const DuelTurn::Board b = DuelTurn::board(m);
        for (int row = 0; row < DuelTurn::kBoardRows; ++row)
            for (int col = 0; col < 2; ++col)
                EXPECT_EQ(b.cell[row][col], c.expected.cell[row][col])
                    << "side " << int(c.side) << " row " << row << " column " << col;
    }
}

}  // namespace
