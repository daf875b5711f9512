#pragma once
// What a finished duel run sends to the game server: the score alone after running the
// opponent's track, or the whole run (run head, segment records, state nodes) after a fresh one.
#include <cstdint>
#include <vector>

#include "net/logic/OnlineRecords.h"

struct RunUploadInput {
    int32_t matchState = 0;  // OnlineMatchStateType of the current match
    uint32_t playerId = 0;   // the save record's server id
    int32_t oppId = 0;
    int32_t vsRole = 0;
    int32_t vsWeaponId = 0;
    int32_t vsHeadGearId = 0;
    int32_t vsStage = 0;
    int32_t score = 0;
    std::vector<stuOnlineMapInfo_tag> mapRecord;
    std::vector<stuOnlineStateNode_tag> stateNodes;
};

class RunUpload {
public:
    // Match states 1 and 3 ran the opponent's recorded track: the score is uploaded alone.
    static bool scoreOnly(int32_t matchState) { return matchState == MS_SIDE1_REPLAY || matchState == MS_SIDE0_REPLAY; }
    // The request bytes: 20 for the score, 48 + 44n + 12m for the whole run.
    static std::vector<uint8_t> build(const RunUploadInput& in);
};
