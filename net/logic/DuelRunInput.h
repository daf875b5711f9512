#pragma once
// What a duel run is handed before it starts, made by the duel screen from the client's last
// replies: the opponent's turn to replay, when there is one, and the match its upload answers.
// The run and the track read this, never the client.
#include <cstdint>
#include <vector>

#include "net/logic/OnlineRecords.h"

struct DuelRunInput {
    // The opponent's whole run is replayed beside the player; else a fresh track is recorded.
    bool replay = false;
    stuOnlineRunHead_tag oppRunHead;
    std::vector<stuOnlineMapInfo_tag> oppMapInfos;
    std::vector<stuOnlineStateNode_tag> oppStateNodes;
    int32_t matchState = 0;  // OnlineMatchStateType of the match when the run started
    int32_t oppId = 0;
};
