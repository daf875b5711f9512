/*
 * Covers both ends of a duel record: StateNodeRecorder appends state changes with their distance
 * and tick, and OpponentReplay plays such a list back beside the own run. A replay tick is
 * countTick followed by step, which compares the counter with the node at the cursor. ReplayState
 * carries counter, cursor and opponent position between the calls, so their order matters. Once
 * the own run is past the last node, step reports outRun and deadDrift moves the opponent back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/logic/ProfileRecords.h"
#include "run/logic/OpponentReplay.h"
#include "run/logic/StateNodeRecorder.h"
#include "track/logic/TrackTypes.h"

TEST(StateNodeRecorder, OnlineOnlyAndNoneWhileDead) {
    std::vector<stuOnlineStateNode_tag> nodes;
    // The result tells whether a node was appended, so the three true calls explain the size of 3.
    // Entering AS_DEAD is recorded as a state change, but a swipe made while dead is not.
    EXPECT_FALSE(StateNodeRecorder::trackStateChanged(nodes, MODE_SINGLE, AS_JUMP, 5, 10));
    EXPECT_TRUE(StateNodeRecorder::trackStateChanged(nodes, MODE_ONLINE, AS_JUMP, 5, 10));
    EXPECT_TRUE(StateNodeRecorder::swiped(nodes, MODE_ONLINE, AS_JUMP, 6, 12));  // a refused jump too
    EXPECT_FALSE(StateNodeRecorder::swiped(nodes, MODE_ONLINE, AS_DEAD, 7, 13));
    EXPECT_TRUE(StateNodeRecorder::trackStateChanged(nodes, MODE_ONLINE, AS_DEAD, 8, 14));  // the death itself
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[1].state, AS_JUMP);
    EXPECT_EQ(nodes[1].distance, 6);
    EXPECT_EQ(nodes[1].tick, 12);
    EXPECT_EQ(nodes[2].state, AS_DEAD);
}

TEST(OpponentReplay, NodesApplyOnTheirOwnTickOnly) {
    struct Case {
        int32_t state;
        ReplayOp op;
    };
    // Jump and platform nodes are used up without an action. Unknown states such as 42 fall back
    // to Run.
    const Case ops[] = {{AS_ATTACK, ReplayOp::Attack}, {AS_SLIP, ReplayOp::Slip},
                        {AS_HURT, ReplayOp::Run},      {AS_DEAD, ReplayOp::Dead},
                        {AS_JUMP, ReplayOp::None},     {AS_ON_PLATFORM, ReplayOp::None},
                        {AS_IDLE, ReplayOp::Run},      {AS_RUN, ReplayOp::Run},
                        {AS_FALL, ReplayOp::Run},      {42, ReplayOp::Run}};
    for (const Case& c : ops) EXPECT_EQ(OpponentReplay::opForState(c.state), c.op) << c.state;

    // Nodes at ticks 2, 2 and 5: the second waits behind the first and is applied a tick later.
    const std::vector<stuOnlineStateNode_tag> nodes = {{AS_ATTACK, 3, 2}, {AS_SLIP, 4, 2}, {AS_DEAD, 9, 5}};
    ReplayState s;
    std::vector<ReplayOp> applied;
    std::vector<int32_t> at;
    int32_t distance = 0;
    // Step sees distance tick - 1. Attack fires at count 2; Slip carries the same tick, is already
    // late at count 3 and blocks the cursor, so Dead is not reached either. At tick 11 the
    // distance is 10, past the last node's 9, and the cursor jumps to the end.
    for (int tick = 1; tick <= 12; ++tick) {
        OpponentReplay::countTick(s);
        ReplayStep step = OpponentReplay::step(s, nodes, distance);
        if (step.nodeApplied) {
            applied.push_back(step.applied);
            at.push_back(s.tickCount);
        }
        distance += 1;
    }
    EXPECT_EQ(applied, (std::vector<ReplayOp>{ReplayOp::Attack}));
    EXPECT_EQ(at, (std::vector<int32_t>{2}));
    EXPECT_EQ(s.replayNode, 3);  // the own run went past the last node: the rest is dropped
}

TEST(OpponentReplay, PositionAndDeathPastTheLastNode) {
    const std::vector<stuOnlineStateNode_tag> nodes = {{AS_JUMP, 10, 1}, {AS_DEAD, 20, 3}};
    ReplayState s;
    OpponentReplay::countTick(s);
    ReplayStep a = OpponentReplay::step(s, nodes, 12);
    EXPECT_TRUE(a.nodeApplied);
    EXPECT_FLOAT_EQ(s.opponentX, 248);  // 2 m ahead of the node: the opponent falls behind by 2
    OpponentReplay::countTick(s);
    EXPECT_FALSE(OpponentReplay::step(s, nodes, 15).outRun);
    OpponentReplay::countTick(s);
    ReplayStep c = OpponentReplay::step(s, nodes, 20);
    EXPECT_EQ(c.applied, ReplayOp::Dead);
    EXPECT_FALSE(c.outRun);
    // Being level with the last node at 20 is not yet past it; 21 is.
    EXPECT_TRUE(OpponentReplay::step(s, nodes, 21).outRun);
    const float x = s.opponentX;
    // Takes the lead over the last node, 25 - 20, off the current position.
    OpponentReplay::deadDrift(s, nodes, 25);
    EXPECT_FLOAT_EQ(s.opponentX, x - 5);
}

TEST(OpponentReplay, RecordWithoutNodesNeverReadsOutside) {
    const std::vector<stuOnlineStateNode_tag> none;
    ReplayState s;
    OpponentReplay::countTick(s);
    ReplayStep first = OpponentReplay::step(s, none, 0);
    EXPECT_FALSE(first.nodeApplied);
    EXPECT_FALSE(first.outRun);
    EXPECT_TRUE(OpponentReplay::step(s, none, 1).outRun);  // dead as soon as the run has moved
    EXPECT_EQ(s.replayNode, 0);
    // Without nodes the lead is measured from 0. Calls add up: 250 - 4 = 246, then 1 more gives
    // 245.
    OpponentReplay::deadDrift(s, none, 4);
    EXPECT_FLOAT_EQ(s.opponentX, 246);
    s.replayNode = 9;  // a cursor past the record drifts against 0 too
    OpponentReplay::deadDrift(s, none, 1);
    EXPECT_FLOAT_EQ(s.opponentX, 245);
}
