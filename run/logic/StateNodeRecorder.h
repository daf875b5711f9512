#pragma once
// The own duel run's record of runner state changes: a node at every state change the track
// reports and after every recognised swipe, online only.
#include <cstdint>
#include <vector>

#include "net/logic/OnlineRecords.h"

class StateNodeRecorder {
public:
    // A state change reported by the track. True when a node was appended.
    static bool trackStateChanged(std::vector<stuOnlineStateNode_tag>& nodes, int32_t gameMode, int32_t state,
                                  int32_t distance, int32_t tickCount);
    // After a recognised swipe, with the runner's state after its action; none while it is dead.
    static bool swiped(std::vector<stuOnlineStateNode_tag>& nodes, int32_t gameMode, int32_t stateAfter,
                       int32_t distance, int32_t tickCount);
};
