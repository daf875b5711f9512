#pragma once
// The replay of a duel opponent's recorded state nodes against the own run: the duel tick count,
// at most one node a tick at its exact tick, the opponent's death once the own run has gone past
// its last node, and the drift of a dead opponent.
#include <cstdint>
#include <vector>

#include "net/logic/OnlineRecords.h"

enum class ReplayOp { None, Attack, Slip, Run, Dead };

struct ReplayState {
    int32_t tickCount = 0;   // online ticks on which the own runner lived
    int32_t replayNode = 0;  // next node to apply
    float opponentX = 250.0f;
};

struct ReplayStep {
    ReplayOp applied = ReplayOp::None;  // the operation of the node applied on this tick
    bool nodeApplied = false;           // opponentX moved and the node was consumed
    bool outRun = false;                // the own run is past the last node: the opponent is dead
};

class OpponentReplay {
public:
    // The duel tick count of an online tick with the runner alive: restarts the cursor at the
    // first tick and counts the tick.
    static void countTick(ReplayState& s);
    // The operation a recorded state asks of the opponent.
    static ReplayOp opForState(int32_t state);
    // One replay step; distance is the own distance of the previous tick. A record without nodes
    // leaves the opponent dead as soon as the own run has moved.
    static ReplayStep step(ReplayState& s, const std::vector<stuOnlineStateNode_tag>& nodes, int32_t distance);
    // The dead opponent falls behind by the own distance beyond that of the last applied node.
    static void deadDrift(ReplayState& s, const std::vector<stuOnlineStateNode_tag>& nodes, int32_t distance);
};
