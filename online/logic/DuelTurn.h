#pragma once
// Whose turn a duel is in and what the player may do now, read from the match record as the
// server wrote it for the player (side = net::ownSide). A match has four turns: side 0 runs a
// fresh track (state 0), side 1 runs that track beside side 0's replay (1), side 1 runs a fresh
// track (2), side 0 runs that one (3). States 0 and 1 are round 1, 2 and 3 round 2. Any result
// but 0 ends the match: 1 side 0 won, 2 side 1 won, another value neither.
#include <cstdint>

#include "net/logic/OnlineRecords.h"

class DuelTurn {
public:
    // What the play button does.
    enum class Play { None, Fresh, Replay };
    // The match for the player.
    enum class Outcome { Open, Won, Lost, Neither };

    // The side that plays in a state; -1 for a value that is no state.
    static int playingSide(int32_t state);
    // The round of a state, 0 or 1 (its board row); -1 for a value that is no state.
    static int roundOf(int32_t state);

    // The player's turn in an open match, fresh or on the opponent's track; None otherwise.
    static Play play(const stuOnlineMatchInfo_tag& match);
    // The request the play button sends: REQ_START_MATCH, REQ_DOWNLOAD_RUN, or 0 for None.
    static int32_t playRequest(Play play);

    static Outcome outcome(const stuOnlineMatchInfo_tag& match);
    // The box a decided match shows the player: 0 the win box, 1 the loss box, -1 none.
    static int boxOf(Outcome outcome);
    // A box to open: won or lost, and the player's box not yet opened.
    static bool boxClosed(const stuOnlineMatchInfo_tag& match);
    // The player's box is marked opened in a match the player won or lost.
    static bool boxOpened(const stuOnlineMatchInfo_tag& match);

    // The turn label: shown in an open match in a state 0..3, in the player's column when the
    // player plays now, on the row of the state's round.
    struct TurnLabel {
        bool shown = false;
        bool mine = false;
        int row = 0;
    };
    static TurnLabel turnLabel(const stuOnlineMatchInfo_tag& match);

    // The score board from the player's side: rows round 1, round 2 and the totals; column 0 the
    // player's, column 1 the opponent's. The totals are summed in 64 bits. A 0 is not drawn.
    static constexpr int kBoardRows = 3;
    struct Board {
        int64_t cell[kBoardRows][2] = {};
    };
    static Board board(const stuOnlineMatchInfo_tag& match);
};
