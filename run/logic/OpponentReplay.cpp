/*
 * Replays recorded nodes through one cursor, replayNode, which points at the next node and is
 * shared by step and deadDrift. countTick rewinds it only while tickCount is 0, so a new duel must
 * start from that count.
 */
#include "run/logic/OpponentReplay.h"

#include "track/logic/TrackTypes.h"

void OpponentReplay::countTick(ReplayState& s) {
    if (s.tickCount == 0) s.replayNode = 0;
    s.tickCount += 1;
}

ReplayOp OpponentReplay::opForState(int32_t state) {
    switch (state) {
        case AS_ATTACK: return ReplayOp::Attack;
        case AS_SLIP: return ReplayOp::Slip;
        case AS_DEAD: return ReplayOp::Dead;
        case AS_JUMP:
        case AS_ON_PLATFORM: return ReplayOp::None;
        default: return ReplayOp::Run;
    }
}

ReplayStep OpponentReplay::step(ReplayState& s, const std::vector<stuOnlineStateNode_tag>& nodes, int32_t distance) {
    ReplayStep out;
    const int32_t n = static_cast<int32_t>(nodes.size());
    // Ticks must rise strictly from node to node: one whose tick has already passed never matches
    // and holds the cursor.
    if (s.replayNode >= 0 && s.replayNode < n && nodes[size_t(s.replayNode)].tick == s.tickCount) {
        const stuOnlineStateNode_tag& node = nodes[size_t(s.replayNode)];
        out.applied = opForState(node.state);
        out.nodeApplied = true;
        // An own distance of 120 against a recorded 100 moves the opponent 20 to the left.
        s.opponentX -= static_cast<float>(static_cast<int64_t>(distance) - node.distance);
        s.replayNode += 1;
    }
    const int32_t lastDistance = n > 0 ? nodes[size_t(n - 1)].distance : 0;
    if (distance > lastDistance) {
        out.outRun = true;
        // With the cursor at the end, deadDrift measures from the last node.
        s.replayNode = n;
    }
    return out;
}

void OpponentReplay::deadDrift(ReplayState& s, const std::vector<stuOnlineStateNode_tag>& nodes, int32_t distance) {
    const int32_t n = static_cast<int32_t>(nodes.size());
    const int32_t ref = (s.replayNode >= 1 && s.replayNode <= n) ? nodes[size_t(s.replayNode - 1)].distance : 0;
    s.opponentX -= static_cast<float>(static_cast<int64_t>(distance) - ref);
}
