// A whole duel between two players on the loopback game server, with both halves of the first
// round played on screen: one player runs a fresh track and uploads it, the other downloads it and
// runs the same track beside the replayed opponent; after the second round the server decides.
#include <algorithm>
#include <chrono>
#include <thread>

#include "core/TotalManagerProfile.h"
#include "net/OnlineProfile.h"
#include "net/logic/OnlineRequest.h"
#include "tests/fixtures/LoopbackGameServer.h"
#include "tests/screen/online/duel/DuelScreen.h"
#include "toolkit/CCSpineNode.h"

namespace dueltest {
namespace {

struct PlainProfile : OnlineProfile {
    int32_t id = 0;
    net::DailyLoginState state;
    int32_t onlinePlayerId() const override { return id; }
    bool storeOnlinePlayerId(int32_t playerId) override {
        id = playerId;
        return true;
    }
    net::DailyLoginState dailyLoginState() const override { return state; }
    bool storeDailyLoginState(const net::DailyLoginState& s) override {
        state = s;
        return true;
    }
};

// Sends a request and runs the HTTP completions until the client has its answer.
bool exchange(CUserData& client, int32_t playerId, OnlineRequest r) {
    r.playerId = playerId;
    client.send(r);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (client.requestsInFlight() > 0) {
        if (std::chrono::steady_clock::now() > until) return false;
        eng::HttpClient::shared().dispatchCompletions();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

OnlineRequest uploadOf(int32_t opponent, int32_t score, std::vector<stuOnlineMapInfo_tag> maps,
                       std::vector<stuOnlineStateNode_tag> nodes) {
    CCTotalManager& p = *CCTotalManager::shared();
    OnlineRequest r = net::makeRequest(REQ_UPLOAD_RUN, 0);
    r.runHead = {opponent, p.vsRole, p.vsWeaponId, p.vsHeadGearId, score, p.vsStage};
    r.mapInfos = std::move(maps);
    r.stateNodes = std::move(nodes);
    return r;
}

OnlineRequest scoreOf(int32_t opponent, int32_t score) {
    OnlineRequest r = net::makeRequest(REQ_UPLOAD_SCORE, 0, opponent);
    r.score = score;
    return r;
}

TEST_F(DuelScreen, DuelOnTheLoopbackServer) {
    eng::HttpClient::shared().setTimeoutForConnect(5);
    eng::HttpClient::shared().setTimeoutForRead(5);
    fixtures::LoopbackGameServer server;
    ASSERT_TRUE(server.start());

    // Player A on a client of its own; player B is this game's own client and profile.
    PlainProfile aProfile;
    CUserData a;
    a.setServerAddress("127.0.0.1", server.port());
    a.setProfile(&aProfile);
    CUserData& b = profile().userData;
    b.setServerAddress("127.0.0.1", server.port());
    TotalManagerProfile bProfile(profile());
    ASSERT_TRUE(exchange(a, 0, net::makeRequest(REQ_LOGIN, 0)));
    ASSERT_TRUE(exchange(b, 0, net::makeRequest(REQ_LOGIN, 0)));
    const int32_t aId = aProfile.id, bId = bProfile.onlinePlayerId();
    ASSERT_NE(aId, 0);
    ASSERT_NE(bId, 0);
    ASSERT_NE(aId, bId);

    // A challenges B and runs a fresh track on screen.
    ASSERT_TRUE(exchange(a, aId, net::makeRequest(REQ_MATCH_PLAYER, 0, bId)));
    ASSERT_TRUE(exchange(a, aId, net::makeRequest(REQ_START_MATCH, 0, bId)));
    ASSERT_TRUE(a.take(DoneFlag::StartMatch));
    CGameLayer* fresh = startRun();
    ASSERT_NE(fresh, nullptr);
    ASSERT_EQ(fresh->opponent, nullptr);
    play(600, {{150, eng::Vec2(380, 205)}, {330, eng::Vec2(300, 120)}});
    fresh->mapLayer->core().saveTail();
    const std::vector<stuOnlineMapInfo_tag> aTrack = fresh->mapLayer->core().myMapRecord();
    ASSERT_GT(aTrack.size(), size_t(2 * TRACK_SLOTS));
    const int32_t aFresh = fresh->score;
    ASSERT_TRUE(exchange(a, aId, uploadOf(bId, aFresh, aTrack, profile().myStateNodes)));
    EXPECT_EQ(a.curMatch.state, MS_SIDE1_REPLAY);

    // B finds the match and downloads A's run: the same track beside A, replayed.
    ASSERT_TRUE(exchange(b, bId, net::makeRequest(REQ_MATCH_PLAYER, 0, aId)));
    ASSERT_TRUE(exchange(b, bId, net::makeRequest(REQ_DOWNLOAD_RUN, 0, aId)));
    ASSERT_TRUE(b.take(DoneFlag::DownloadRun));
    ASSERT_EQ(b.oppRunReady, 1);
    ASSERT_EQ(b.oppMapInfos.size(), aTrack.size());
    CGameLayer* replay = startRun();
    ASSERT_NE(replay, nullptr);
    ASSERT_NE(replay->opponent, nullptr);
    EXPECT_EQ(replay->opponent->getParent(), replay->mapLayer);
    play(90);
    screenshot("duel_replay_first_seconds");
    // The player's own runner is drawn over the opponent, who runs see-through in its own outfit:
    // the runner's layer comes after the track's, which holds the opponent.
    ASSERT_NE(replay->runner->getSkeleton(), nullptr);
    ASSERT_NE(replay->opponent->getSkeleton(), nullptr);
    EXPECT_EQ(replay->runner->getSkeleton()->getDrawOpacity(), 255);
    EXPECT_LT(replay->opponent->getSkeleton()->getDrawOpacity(), 200);
    EXPECT_GT(replay->opponent->getSkeleton()->getDrawOpacity(), 60);
    ASSERT_EQ(replay->runner->getParent(), replay);
    ASSERT_EQ(replay->mapLayer->getParent(), replay);
    EXPECT_GT(replay->runner->getZOrder(), replay->mapLayer->getZOrder());
    play(110);
    EXPECT_NE(replay->opponent->actionState, AS_DEAD);
    // Past the end of A's recorded run A is out, and falls behind the runner.
    int frames = 200;
    while (frames < 600 && !(replay->opponent->actionState == AS_DEAD && replay->opponentX < 200)) {
        play(1);
        ++frames;
    }
    EXPECT_EQ(replay->opponent->actionState, AS_DEAD);
    screenshot("duel_opponent_beside_runner");
    play(600 - frames);
    // The track it ran is A's: the segments rebuilt so far follow A's records from the thirteenth.
    std::vector<long> rebuilt;
    const TrackState& st = replay->mapLayer->state();
    for (int s = 0; s < TRACK_SLOTS; ++s)
        if (st.segment(s).replayed) rebuilt.push_back(st.segment(s).mapResId);
    ASSERT_FALSE(rebuilt.empty());
    const int32_t used = st.onlineIndex;
    ASSERT_GT(used, TRACK_SLOTS);
    for (int32_t k = used - int32_t(rebuilt.size()); k < used; ++k) {
        EXPECT_NE(std::find(rebuilt.begin(), rebuilt.end(), aTrack[size_t(k)].mapId), rebuilt.end()) << k;
    }
    const int32_t bReplay = replay->score;
    ASSERT_TRUE(exchange(b, bId, scoreOf(aId, bReplay)));
    EXPECT_EQ(b.curMatch.state, MS_SIDE1_NEW);

    // The second round: B's fresh half (A's track again, as far as the server cares) and A's replay.
    ASSERT_TRUE(exchange(b, bId, net::makeRequest(REQ_START_MATCH, 0, aId)));
    const int32_t bFresh = bReplay / 2;
    ASSERT_TRUE(exchange(b, bId, uploadOf(aId, bFresh, aTrack, profile().myStateNodes)));
    EXPECT_EQ(b.curMatch.state, MS_SIDE0_REPLAY);
    ASSERT_TRUE(exchange(a, aId, net::makeRequest(REQ_DOWNLOAD_RUN, 0, bId)));
    ASSERT_TRUE(a.take(DoneFlag::DownloadRun));
    const int32_t aReplay = aFresh / 2;
    ASSERT_TRUE(exchange(a, aId, scoreOf(bId, aReplay)));
    const int32_t expected = int64_t(aFresh) + aReplay >= int64_t(bReplay) + bFresh ? MR_SIDE0_WON : MR_SIDE1_WON;
    EXPECT_EQ(a.curMatch.result, expected);
    server.stop();
}

}  // namespace
}  // namespace dueltest
