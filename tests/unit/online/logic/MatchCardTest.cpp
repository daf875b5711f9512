/*
 * Checks how a match record and its seconds left become the texts and status of one match card.
 * The helper builds a record, cardOf turns it into a card, and countdownText reads nothing but
 * that card. The result chooses the path: while it is open, side and state give the turn and the
 * seconds give the detail line; once it is decided, side and result give won or lost and the
 * player's own box flag gives the detail. The tests share no state, and the last one covers the
 * separate mapping from list rows to records.
 */
#include <gtest/gtest.h>

#include <string>

#include "online/logic/MatchCard.h"

namespace {

// The box flags are indexed by side, not by own and other; undecided cases leave both at 0.
stuOnlineMatchInfo_tag match(uint8_t mySide, int32_t state, int32_t result, uint8_t box0 = 0, uint8_t box1 = 0) {
    stuOnlineMatchInfo_tag m;
    m.mySide = mySide;
    m.state = state;
    m.result = result;
    m.boxOpened[0] = box0;
    m.boxOpened[1] = box1;
    return m;
}

// An undecided match: whose turn it is, by the player's side and the state.
TEST(MatchCardTest, TurnOfEverySideAndState) {
    struct Case {
        uint8_t mySide;
        int32_t state;
        MatchCellStatus status;
    };
    // The state says which side is to move, and the card compares that with the player's side:
    // MS_SIDE1_REPLAY is their turn for side 0 and my turn for side 1.
    const Case cases[] = {
        {0, MS_SIDE0_NEW, MCS_MY_TURN},
        {0, MS_SIDE1_REPLAY, MCS_THEIR_TURN},
        {0, MS_SIDE1_NEW, MCS_THEIR_TURN},
        {0, MS_SIDE0_REPLAY, MCS_MY_TURN},
        {1, MS_SIDE0_NEW, MCS_THEIR_TURN},
        {1, MS_SIDE1_REPLAY, MCS_MY_TURN},
        {1, MS_SIDE1_NEW, MCS_MY_TURN},
        {1, MS_SIDE0_REPLAY, MCS_THEIR_TURN},
        // any non-zero side is side 1
        {2, MS_SIDE1_REPLAY, MCS_MY_TURN},
        {255, MS_SIDE0_NEW, MCS_THEIR_TURN},
        // a state the protocol does not have is nobody's turn of the player's
        {0, 7, MCS_THEIR_TURN},
        {1, -1, MCS_THEIR_TURN},
    };
    for (const Case& c : cases) {
        // The side is cast because a uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message() << "side " << int(c.mySide) << " state " << c.state);
        // With 100 seconds left the detail stays at the countdown, so only the status varies
        // between cases.
        MatchCard card = MatchCards::cardOf(match(c.mySide, c.state, MR_OPEN), 100);
        EXPECT_EQ(card.status, c.status);
        EXPECT_EQ(card.statusText, c.status == MCS_MY_TURN ? 1003u : 1004u);
        EXPECT_EQ(card.phaseText, 1001u);
        EXPECT_EQ(card.detail, MCD_TIME_LEFT);
        EXPECT_EQ(card.detailText, 1007u);
        EXPECT_EQ(card.detailText2, 0u);
        // Sides 2 and 255 count as side 1 here too, so only 0 gives true.
        EXPECT_EQ(card.nameIsOwn, c.mySide == 0);
    }
}

// The countdown of an undecided match: drawn while seconds are left, two time-up lines after.
TEST(MatchCardTest, CountdownAndTimeUp) {
    struct Case {
        int32_t seconds;
        MatchCellDetail detail;
        std::string shown;
    };
    // The edge lies between 1, which is still drawn, and 0, which is time up. The two extremes
    // show that no arithmetic on the seconds wraps round to the other answer.
    const Case cases[] = {
        {86400, MCD_TIME_LEFT, "86400"}, {1, MCD_TIME_LEFT, "1"},      {0, MCD_TIME_UP, ""},
        {-30, MCD_TIME_UP, ""},          {INT32_MIN, MCD_TIME_UP, ""}, {INT32_MAX, MCD_TIME_LEFT, "2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        MatchCard card = MatchCards::cardOf(match(0, MS_SIDE1_REPLAY, MR_OPEN), c.seconds);
        EXPECT_EQ(card.detail, c.detail);
        // An empty expected text doubles as the mark that no countdown is drawn.
        EXPECT_EQ(card.countdown, !c.shown.empty());
        EXPECT_EQ(MatchCards::countdownText(card), c.shown);
        EXPECT_EQ(card.detailText, c.detail == MCD_TIME_UP ? 1010u : 1007u);
        EXPECT_EQ(card.detailText2, c.detail == MCD_TIME_UP ? 1011u : 0u);
        // the status still says whose turn it is
        EXPECT_EQ(card.status, MCS_THEIR_TURN);
    }
}

// A decided match: won or lost by side and result, the player's own box, and never a number.
TEST(MatchCardTest, DecidedBySideResultAndBox) {
    struct Case {
        uint8_t mySide;
        int32_t result;
        uint8_t box0, box1;
        MatchCellStatus status;
        MatchCellDetail detail;
    };
    // Only the flag at the player's own side counts: side 0 with flags 0 and 1 still shows a
    // closed box, while side 1 with the same flags shows an opened one.
    const Case cases[] = {
        {0, MR_SIDE0_WON, 0, 0, MCS_WON, MCD_BOX_CLOSED},
        {0, MR_SIDE0_WON, 1, 0, MCS_WON, MCD_BOX_OPENED},
        {0, MR_SIDE0_WON, 0, 1, MCS_WON, MCD_BOX_CLOSED},
        {0, MR_SIDE1_WON, 0, 0, MCS_LOST, MCD_BOX_CLOSED},
        {0, MR_SIDE1_WON, 1, 1, MCS_LOST, MCD_BOX_OPENED},
        {1, MR_SIDE1_WON, 0, 0, MCS_WON, MCD_BOX_CLOSED},
        {1, MR_SIDE1_WON, 0, 1, MCS_WON, MCD_BOX_OPENED},
        {1, MR_SIDE1_WON, 1, 0, MCS_WON, MCD_BOX_CLOSED},
        {1, MR_SIDE0_WON, 0, 0, MCS_LOST, MCD_BOX_CLOSED},
        {1, MR_SIDE0_WON, 0, 1, MCS_LOST, MCD_BOX_OPENED},
        // a result the protocol does not have counts as lost for either side
        {0, 3, 0, 0, MCS_LOST, MCD_BOX_CLOSED},
        {1, 3, 0, 0, MCS_LOST, MCD_BOX_CLOSED},
        {2, -4, 0, 1, MCS_LOST, MCD_BOX_OPENED},
        {2, MR_SIDE1_WON, 0, 0, MCS_WON, MCD_BOX_CLOSED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << int(c.mySide) << " result " << c.result << " boxes "
                                        << int(c.box0) << int(c.box1));
        // Seconds left, none and overdue must all give the same card once a match is decided.
        for (int32_t seconds : {500, 0, -500}) {
            // The state stays at one that would mean a turn in an open match, so a status taken
            // from it would fail here.
            MatchCard card = MatchCards::cardOf(match(c.mySide, MS_SIDE0_REPLAY, c.result, c.box0, c.box1), seconds);
            EXPECT_EQ(card.status, c.status);
            EXPECT_EQ(card.statusText, c.status == MCS_WON ? 1006u : 1005u);
            EXPECT_EQ(card.detail, c.detail);
            EXPECT_EQ(card.detailText, c.detail == MCD_BOX_OPENED ? 1009u : 1008u);
            EXPECT_EQ(card.detailText2, 0u);
            EXPECT_EQ(card.phaseText, 1002u);
            EXPECT_FALSE(card.countdown);
            EXPECT_EQ(MatchCards::countdownText(card), "");
        }
    }
}

// The record is count - 1 - row, so row 0 of three shows record 2. A row past the end gives -1, as
// does row 0 of an empty list.
TEST(MatchCardTest, RowsRunFromTheLastRecord) {
    EXPECT_EQ(MatchCards::recordOfRow(3, 0), 2);
    EXPECT_EQ(MatchCards::recordOfRow(3, 1), 1);
    EXPECT_EQ(MatchCards::recordOfRow(3, 2), 0);
    EXPECT_EQ(MatchCards::recordOfRow(3, 3), -1);
    EXPECT_EQ(MatchCards::recordOfRow(0, 0), -1);
    EXPECT_EQ(MatchCards::recordOfRow(1, 0), 0);
}

}  // namespace
