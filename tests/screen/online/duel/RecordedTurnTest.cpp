// A recorded turn from the duel screen, against the server in process: the opponent has run a
// fresh track and uploaded it; the player's play button downloads it, and the run replays the
// opponent on that track beside the runner.
#include "tests/screen/online/duel/VsScreen.h"
#include "track/logic/TrackRecorder.h"

namespace dueltest {
namespace {

TEST_F(VsScreen, RecordedTurnDownloadsAndReplaysTheOpponentsRun) {
    // The opponent's track, run and recorded on this screen first.
    CGameLayer* fresh = startRun();
    ASSERT_NE(fresh, nullptr);
    play(600, {{150, eng::Vec2(380, 205)}, {330, eng::Vec2(300, 120)}});
    fresh->mapLayer->core().saveTail();
    const std::vector<stuOnlineMapInfo_tag> track = fresh->mapLayer->core().myMapRecord();
    const std::vector<stuOnlineStateNode_tag> nodes = profile().myStateNodes;
    const int32_t score = fresh->score;
    ASSERT_GT(track.size(), size_t(2 * TRACK_SLOTS));

    logIn();
    const int32_t rival = server.game().addPlayer("Rival", 5, 3);
    // The rival challenges this player and uploads the run: round 1 is this player's to replay.
    ASSERT_EQ(as(rival, REQ_MATCH_PLAYER, me()).type, RPL_MATCH_PLAYER);
    ASSERT_EQ(as(rival, REQ_START_MATCH, me()).type, RPL_MATCH_STARTED);
    OnlineRequest upload = net::makeRequest(REQ_UPLOAD_RUN, rival);
    upload.runHead = {me(), 3, 0, 0, score, 2};
    upload.mapInfos = track;
    upload.stateNodes = nodes;
    ASSERT_EQ(as(rival, upload).type, RPL_RUN_SAVED);

    VS* screen = challenge(rival);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(client().curMatch.mySide, 1);
    EXPECT_EQ(client().curMatch.state, MS_SIDE1_REPLAY);
    ASSERT_NE(screen->getPlayButton(), nullptr);
    eng::Label* turn = labelAt(screen, eng::Vec2(300, 248));
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->getString(), text(1003));
    EXPECT_EQ(skeletonId(screen->getOppSkeleton()), 3);
    harness().step(30);
    expectTextsInside(screen);
    screenshot("duel_recorded_turn");

    tapAndSettle(kPlayButton);
    EXPECT_EQ(lastRequest().type, REQ_DOWNLOAD_RUN);
    EXPECT_EQ(lastRequest().targetId, rival);
    harness().step();
    ASSERT_EQ(runningState(), GS_RUN);
    CGameLayer* replay = run();
    ASSERT_NE(replay, nullptr);
    // The rival's run, as uploaded: its stage, and its runner beside the player's on its track.
    ASSERT_EQ(client().oppMapInfos.size(), track.size());
    for (size_t i = 0; i < track.size(); ++i) EXPECT_TRUE(sameRecord(client().oppMapInfos[i], track[i])) << i;
    EXPECT_EQ(client().oppStateNodes.size(), nodes.size());
    EXPECT_EQ(replay->stage, 2);
    ASSERT_NE(replay->opponent, nullptr);
    EXPECT_EQ(replay->opponent->getParent(), replay->mapLayer);
    play(200);
    EXPECT_NE(replay->opponent->actionState, AS_DEAD);
    screenshot("duel_recorded_turn_run");
    play(400);
    const TrackState& st = replay->mapLayer->state();
    EXPECT_GT(st.onlineIndex, TRACK_SLOTS) << "the track follows the rival's records";
}

}  // namespace
}  // namespace dueltest
