/*
 * Reduces a match and its remaining seconds to the values one list cell draws. cardOf takes the
 * status and detail first, then picks text ids, name side and countdown from them, so the parts of
 * a card cannot disagree.
 */
#include "online/logic/MatchCard.h"

namespace MatchCards {

bool sideActs(int side, int32_t state) {
    if (side == 0) return state == MS_SIDE0_NEW || state == MS_SIDE0_REPLAY;
    return state == MS_SIDE1_REPLAY || state == MS_SIDE1_NEW;
}

MatchCellStatus statusOf(const stuOnlineMatchInfo_tag& match) {
    const int side = net::ownSide(match);
    if (match.result == MR_OPEN) return sideActs(side, match.state) ? MCS_MY_TURN : MCS_THEIR_TURN;
    const bool won = (side == 0 && match.result == MR_SIDE0_WON) || (side == 1 && match.result == MR_SIDE1_WON);
    return won ? MCS_WON : MCS_LOST;
}

MatchCellDetail detailOf(const stuOnlineMatchInfo_tag& match, int32_t secondsLeft) {
    if (match.result == MR_OPEN) return secondsLeft > 0 ? MCD_TIME_LEFT : MCD_TIME_UP;
    return match.boxOpened[net::ownSide(match)] ? MCD_BOX_OPENED : MCD_BOX_CLOSED;
}

MatchCard cardOf(const stuOnlineMatchInfo_tag& match, int32_t secondsLeft) {
    MatchCard card;
    card.status = statusOf(match);
    card.detail = detailOf(match, secondsLeft);
    card.phaseText = match.result == MR_OPEN ? kPhaseOpenText : kPhaseDecidedText;
    // Text ids are found by offset, so the texts must stand in the order of the enum's values.
    card.statusText = kStatusTextFirst + static_cast<unsigned>(card.status);
    // Time up takes two texts of its own instead of the offset used for the other details.
    if (card.detail == MCD_TIME_UP) {
        card.detailText = kTimeUpText;
        card.detailText2 = kTimeUpText2;
    } else {
        card.detailText = kDetailTextFirst + static_cast<unsigned>(card.detail);
    }
    card.nameIsOwn = net::ownSide(match) == 0;
    card.countdown = card.detail == MCD_TIME_LEFT;
    card.seconds = card.countdown ? secondsLeft : 0;
    return card;
}

std::string countdownText(const MatchCard& card) {
    return card.countdown ? std::to_string(card.seconds) : std::string();
}

// The last record comes first: with four records, row 0 gives 3, row 3 gives 0 and row 4 gives -1.
// The range check must precede the unsigned subtraction, which would wrap.
int recordOfRow(size_t count, unsigned row) {
    if (row >= count) return -1;
    return static_cast<int>(count - 1 - row);
}

}  // namespace MatchCards
