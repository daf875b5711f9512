/*
 * Appends a state, distance and tick node to the caller's list during an online run. Swipes take
 * the same path as track reports once a dead runner is ruled out.
 */
#include "run/logic/StateNodeRecorder.h"

#include "core/logic/ProfileRecords.h"
#include "track/logic/TrackTypes.h"

bool StateNodeRecorder::trackStateChanged(std::vector<stuOnlineStateNode_tag>& nodes, int32_t gameMode, int32_t state,
                                          int32_t distance, int32_t tickCount) {
    // Checked before the list is touched; repeated states are not filtered out.
    if (gameMode != MODE_ONLINE) return false;
    stuOnlineStateNode_tag node;
    node.state = state;
    node.distance = distance;
    node.tick = tickCount;
    nodes.push_back(node);
    return true;
}

bool StateNodeRecorder::swiped(std::vector<stuOnlineStateNode_tag>& nodes, int32_t gameMode, int32_t stateAfter,
                               int32_t distance, int32_t tickCount) {
    if (stateAfter == AS_DEAD) return false;
    return trackStateChanged(nodes, gameMode, stateAfter, distance, tickCount);
}
