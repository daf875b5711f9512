/*
 * Derives every answer from the match's state, result and box marks, without storing anything. The
 * two state switches feed the turn functions, while outcome and boxOf feed the box checks. The
 * player's side is looked up anew in each function that needs it.
 */
#include "online/logic/DuelTurn.h"

#include "net/logic/OnlineRecords.h"

int DuelTurn::playingSide(int32_t state) {
    switch (state) {
        case MS_SIDE0_NEW:
        case MS_SIDE0_REPLAY: return 0;
        case MS_SIDE1_REPLAY:
        case MS_SIDE1_NEW: return 1;
        default: return -1;
    }
}

// A round pairs one side's fresh run with the other side's replay of it, so side 0's replay
// belongs to round 1 (row 1), not to the row of its own fresh run.
int DuelTurn::roundOf(int32_t state) {
    switch (state) {
        case MS_SIDE0_NEW:
        case MS_SIDE1_REPLAY: return 0;
        case MS_SIDE1_NEW:
        case MS_SIDE0_REPLAY: return 1;
        default: return -1;
    }
}

DuelTurn::Play DuelTurn::play(const stuOnlineMatchInfo_tag& match) {
    // An unknown state gives side -1, which matches no player's side, so it ends as None too.
    if (match.result != MR_OPEN || playingSide(match.state) != net::ownSide(match)) return Play::None;
    return match.state == MS_SIDE0_NEW || match.state == MS_SIDE1_NEW ? Play::Fresh : Play::Replay;
}

int32_t DuelTurn::playRequest(Play play) {
    switch (play) {
        case Play::Fresh: return REQ_START_MATCH;
        case Play::Replay: return REQ_DOWNLOAD_RUN;
        default: return 0;
    }
}

DuelTurn::Outcome DuelTurn::outcome(const stuOnlineMatchInfo_tag& match) {
    if (match.result == MR_OPEN) return Outcome::Open;
    // Results that name no winner become -1 and leave as Neither before the comparison with the
    // player's side.
    const int winner = match.result == MR_SIDE0_WON ? 0 : match.result == MR_SIDE1_WON ? 1 : -1;
    if (winner < 0) return Outcome::Neither;
    return winner == net::ownSide(match) ? Outcome::Won : Outcome::Lost;
}

int DuelTurn::boxOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::Won: return 0;
        case Outcome::Lost: return 1;
        default: return -1;
    }
}

bool DuelTurn::boxClosed(const stuOnlineMatchInfo_tag& match) {
    // An open match or one without a winner has no box, so this and boxOpened are then both false;
    // one is not the negation of the other.
    return boxOf(outcome(match)) >= 0 && match.boxOpened[net::ownSide(match)] == 0;
}

bool DuelTurn::boxOpened(const stuOnlineMatchInfo_tag& match) {
    return boxOf(outcome(match)) >= 0 && match.boxOpened[net::ownSide(match)] != 0;
}

DuelTurn::TurnLabel DuelTurn::turnLabel(const stuOnlineMatchInfo_tag& match) {
    TurnLabel label;
    const int side = playingSide(match.state);
    if (match.result != MR_OPEN || side < 0) return label;
    label.shown = true;
    label.mine = side == net::ownSide(match);
    label.row = roundOf(match.state);
    return label;
}

DuelTurn::Board DuelTurn::board(const stuOnlineMatchInfo_tag& match) {
    // Indexed by side, so the player's column needs no branch: for side 1, with first scores 500
    // and 700, row 0 reads 700, 500.
    const int64_t round1[2] = {match.side0Score1, match.side1Score1};
    const int64_t round2[2] = {match.side0Score2, match.side1Score2};
    const int me = net::ownSide(match), them = 1 - me;
    Board b;
    b.cell[0][0] = round1[me];
    b.cell[0][1] = round1[them];
    b.cell[1][0] = round2[me];
    b.cell[1][1] = round2[them];
    b.cell[2][0] = round1[me] + round2[me];
    b.cell[2][1] = round1[them] + round2[them];
    return b;
}
