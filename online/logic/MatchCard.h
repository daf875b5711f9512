#pragma once
// What one card of the duel list says about a match: whose turn it is or who won, and either the
// seconds left in the turn, the state of the player's reward box, or that the time is up. Plain
// rules on the match record and the seconds left, so the card's texts follow from a table.
#include <cstddef>
#include <cstdint>
#include <string>

#include "net/logic/OnlineRecords.h"

// The card's status line.
enum MatchCellStatus : int {
    MCS_MY_TURN = 0,     // undecided, and the player's side acts in this state
    MCS_THEIR_TURN = 1,  // undecided, any other state
    MCS_LOST = 2,        // decided, and not a win of the player's side
    MCS_WON = 3,         // decided for the player's side
};

// The card's detail line.
enum MatchCellDetail : int {
    MCD_TIME_LEFT = 0,   // undecided with time left: the seconds are drawn below
    MCD_BOX_CLOSED = 1,  // decided, the player's box still closed
    MCD_BOX_OPENED = 2,  // decided, the player's box opened
    MCD_TIME_UP = 3,     // undecided with no time left: two lines
};

struct MatchCard {
    MatchCellStatus status = MCS_THEIR_TURN;
    MatchCellDetail detail = MCD_TIME_UP;
    unsigned phaseText = 0;    // the phase line: open or decided
    unsigned statusText = 0;   // the status line
    unsigned detailText = 0;   // the detail line (the first of the two when the time is up)
    unsigned detailText2 = 0;  // the second time-up line; 0 for the other details
    bool nameIsOwn = false;    // the name line shows side 0: the player's own name when on side 0
    bool countdown = false;    // the seconds are drawn
    int32_t seconds = 0;       // the seconds drawn, when countdown
};

namespace MatchCards {

constexpr unsigned kHeadingText = 1000;
constexpr unsigned kPhaseOpenText = 1001;
constexpr unsigned kPhaseDecidedText = 1002;
constexpr unsigned kStatusTextFirst = 1003;  // + MatchCellStatus
constexpr unsigned kDetailTextFirst = 1007;  // + MatchCellDetail for the first three details
constexpr unsigned kTimeUpText = 1010;
constexpr unsigned kTimeUpText2 = 1011;

// Whether the side (0 or 1) plays in the state: side 0 in states 0 and 3, side 1 in 1 and 2.
bool sideActs(int side, int32_t state);
MatchCellStatus statusOf(const stuOnlineMatchInfo_tag& match);
MatchCellDetail detailOf(const stuOnlineMatchInfo_tag& match, int32_t secondsLeft);
MatchCard cardOf(const stuOnlineMatchInfo_tag& match, int32_t secondsLeft);
// The text of the seconds drawn ("%d"); empty when the card draws none.
std::string countdownText(const MatchCard& card);

// The record that row `row` of a list of `count` records shows: the rows run from the last record
// to the first. -1 when the row is outside the list.
int recordOfRow(size_t count, unsigned row);

}  // namespace MatchCards
