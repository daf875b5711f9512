// What the game server bounds and checks so that no stranger can block a player: list sizes,
// uploads the opponent could not download, turns past their deadline, and scores no run reaches.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/logic/OnlineReply.h"
#include "net/logic/OnlineRequest.h"
#include "tests/fixtures/RunRecordFor.h"
#include "tests/fixtures/ScratchDir.h"
#include "tools/kwed-server/GameServer.h"
#include "tools/kwed-server/ServerLimits.h"
#include "tools/kwed-server/ServerStateFile.h"
#include "tools/kwed-server/ServerStore.h"

namespace {

using server_limits::kMatchesPerPlayer;

class ServerLimits : public ::testing::Test {
protected:
    std::vector<uint8_t> raw(const OnlineRequest& r) { return server.handle(net::encodeRequest(r)); }
    OnlineReply ask(const OnlineRequest& r) {
        OnlineReply reply;
        EXPECT_EQ(net::decodeReply(raw(r), reply), net::ReplyStatus::Ok);
        return reply;
    }
    OnlineReply ask(int32_t type, int32_t from, int32_t target = 0) {
        return ask(net::makeRequest(type, from, target));
    }
    OnlineRequest run(int32_t from, int32_t opponent, int32_t score, std::vector<stuOnlineMapInfo_tag> maps) {
        OnlineRequest r = net::makeRequest(REQ_UPLOAD_RUN, from);
        r.runHead = {opponent, 1, 0, 0, score, 2};
        r.mapInfos = std::move(maps);
        return r;
    }
    OnlineRequest run(int32_t from, int32_t opponent, int32_t score) {
        return run(from, opponent, score, fixtures::runRecordFor(score));
    }
    OnlineRequest scoreOf(int32_t from, int32_t opponent, int32_t score) {
        OnlineRequest r = net::makeRequest(REQ_UPLOAD_SCORE, from, opponent);
        r.score = score;
        return r;
    }
    // A whole duel, challenger first; both boxes opened when `paid`.
    void playOut(int32_t side0, int32_t side1, bool paid) {
        ASSERT_EQ(ask(REQ_MATCH_PLAYER, side0, side1).type, RPL_MATCH_PLAYER);
        ASSERT_EQ(ask(run(side0, side1, 300)).type, RPL_RUN_SAVED);
        ASSERT_EQ(ask(scoreOf(side1, side0, 200)).type, RPL_SCORE_SAVED);
        ASSERT_EQ(ask(run(side1, side0, 100)).type, RPL_RUN_SAVED);
        ASSERT_EQ(ask(scoreOf(side0, side1, 50)).type, RPL_SCORE_SAVED);
        if (!paid) return;
        ASSERT_EQ(ask(REQ_OPEN_BOX, side0, side1).type, RPL_BOX_OPENED);
        ASSERT_EQ(ask(REQ_OPEN_BOX, side1, side0).type, RPL_BOX_OPENED);
    }

    int64_t now = 500000;
    GameServer server{[this] { return now; }};
    int32_t victim = server.addPlayer("Victim");
    int32_t friendOfVictim = server.addPlayer("Friend");
};

TEST_F(ServerLimits, AFloodOfChallengesLeavesTheListUnderTheCapAndThePlayerFree) {
    int refused = 0;
    for (int i = 0; i < 12000; ++i) {
        const int32_t stranger = ask(REQ_LOGIN, 0).playerId;
        ASSERT_NE(stranger, 0);
        const OnlineReply r = ask(REQ_MATCH_PLAYER, stranger, victim);
        if (r.type == RPL_NOTICE) ++refused;
        else
            ASSERT_EQ(r.type, RPL_MATCH_PLAYER);
    }
    EXPECT_EQ(refused, 12000 - static_cast<int>(kMatchesPerPlayer));

    const std::vector<uint8_t> list = raw(net::makeRequest(REQ_MATCH_LIST, victim));
    EXPECT_LE(list.size(), server_limits::kClientReplyBytes);
    OnlineReply decoded;
    ASSERT_EQ(net::decodeReply(list, decoded), net::ReplyStatus::Ok);
    EXPECT_EQ(decoded.matches.size(), kMatchesPerPlayer);

    // A quick match passes over the full list for a player who has room.
    const OnlineReply quick = ask(REQ_QUICK_MATCH, ask(REQ_LOGIN, 0).playerId);
    ASSERT_EQ(quick.type, RPL_QUICK_MATCH);
    EXPECT_EQ(quick.match.oppId, friendOfVictim);

    // The victim still plays whom they choose: their own challenge makes room by dropping their
    // oldest match, and the newest strangers' matches stay.
    const int32_t newestStranger = decoded.matches.back().oppId;
    const int32_t oldestStranger = decoded.matches.front().oppId;
    const OnlineReply mine = ask(REQ_MATCH_PLAYER, victim, friendOfVictim);
    ASSERT_EQ(mine.type, RPL_MATCH_PLAYER);
    EXPECT_EQ(mine.match.oppId, friendOfVictim);
    const OnlineReply after = ask(REQ_MATCH_LIST, victim);
    ASSERT_EQ(after.matches.size(), kMatchesPerPlayer);
    EXPECT_EQ(after.matches.back().oppId, friendOfVictim);
    EXPECT_EQ(after.matches[after.matches.size() - 2].oppId, newestStranger);
    for (const stuOnlineMatchInfo_tag& m : after.matches) EXPECT_NE(m.oppId, oldestStranger);
    // And the friend can challenge the victim back: that is their open match.
    EXPECT_EQ(ask(REQ_MATCH_PLAYER, friendOfVictim, victim).type, RPL_MATCH_PLAYER);
}

TEST_F(ServerLimits, FinishedMatchesMakeRoomFirstAndTheirRowsGo) {
    fixtures::ScratchDir scratch{"kwed-server-limits"};
    ASSERT_TRUE(scratch.ok());
    const std::string db = scratch.file("kwed.db");
    // The list filled in memory: the oldest two played out and paid, one decided with a box still
    // closed, the rest open.
    std::vector<int32_t> rivals;
    for (size_t i = 0; i < kMatchesPerPlayer; ++i) {
        rivals.push_back(server.addPlayer("R" + std::to_string(i)));
        if (i < 3) playOut(rivals.back(), victim, i < 2);
        else
            ASSERT_EQ(ask(REQ_MATCH_PLAYER, rivals.back(), victim).type, RPL_MATCH_PLAYER);
    }
    GameServerModel model;
    for (int32_t id = GameServerModel::kFirstPlayerId; id <= rivals.back(); ++id) model.players[id] = server.player(id);
    model.matches = server.matches();
    model.nextId = rivals.back() + 1;
    {
        ServerStore store;
        std::string error;
        ASSERT_TRUE(store.open(db, error)) << error;
        ASSERT_TRUE(store.writeAll(model, error)) << error;
    }

    auto kept = std::make_unique<GameServer>([this] { return now; });
    std::string error;
    ASSERT_TRUE(kept->useDatabase(db, error)) << error;
    auto askKept = [&kept](int32_t type, int32_t from, int32_t target) {
        OnlineReply r;
        EXPECT_EQ(net::decodeReply(kept->handle(net::encodeRequest(net::makeRequest(type, from, target))), r),
                  net::ReplyStatus::Ok);
        return r;
    };
    // Two newcomers take the places of the two paid matches; a third finds only matches still to
    // be played or paid, and is refused.
    const int32_t first = model.nextId, second = first + 1, third = first + 2;
    for (int i = 0; i < 3; ++i) ASSERT_EQ(askKept(REQ_LOGIN, 0, 0).playerId, first + i);
    EXPECT_EQ(askKept(REQ_MATCH_PLAYER, first, victim).type, RPL_MATCH_PLAYER);
    EXPECT_EQ(askKept(REQ_MATCH_PLAYER, second, victim).type, RPL_MATCH_PLAYER);
    EXPECT_EQ(askKept(REQ_MATCH_PLAYER, third, victim).type, RPL_NOTICE);
    EXPECT_EQ(kept->matches().size(), kMatchesPerPlayer);
    EXPECT_EQ(kept->matches()[0].side[0], rivals[2]) << "the decided match whose box is closed stays";
    // The victim's box of it still opens.
    EXPECT_EQ(askKept(REQ_OPEN_BOX, victim, rivals[2]).type, RPL_BOX_OPENED);

    // The database holds what the server holds: the dropped rows and their runs are gone.
    const std::vector<GameServerModel::Match> before = kept->matches();
    kept.reset();
    GameServer reopened{[this] { return now; }};
    ASSERT_TRUE(reopened.useDatabase(db, error)) << error;
    GameServerModel a, b;
    a.matches = before;
    b.matches = reopened.matches();
    EXPECT_EQ(server_state::encode(a), server_state::encode(b));
}

TEST_F(ServerLimits, AnUploadTheOpponentCouldNotDownloadWholeIsRefused) {
    // A run reply is its fixed part, the run head, 44 bytes a segment and 12 a state node.
    const size_t fixed = net::encodeReply([] {
                             OnlineReply r;
                             r.type = RPL_RUN;
                             return r;
                         }())
                             .size();
    const size_t most = (server_limits::kClientReplyBytes - fixed) / net::wireSize<stuOnlineMapInfo_tag>();
    struct Case {
        size_t segments;
        int32_t reply;
    };
    for (const Case& c : {Case{most + 1, RPL_NOTICE}, Case{24000, RPL_NOTICE}, Case{most, RPL_RUN_SAVED}}) {
        SCOPED_TRACE(c.segments);
        ASSERT_EQ(ask(REQ_MATCH_PLAYER, victim, friendOfVictim).type, RPL_MATCH_PLAYER);
        EXPECT_EQ(ask(run(victim, friendOfVictim, 0, std::vector<stuOnlineMapInfo_tag>(c.segments))).type, c.reply);
    }
    const std::vector<uint8_t> download = raw(net::makeRequest(REQ_DOWNLOAD_RUN, friendOfVictim, victim));
    EXPECT_LE(download.size(), server_limits::kClientReplyBytes);
    OnlineReply got;
    ASSERT_EQ(net::decodeReply(download, got), net::ReplyStatus::Ok);
    EXPECT_EQ(got.type, RPL_RUN);
    EXPECT_EQ(got.mapInfos.size(), most);
}

TEST_F(ServerLimits, ATurnPastItsDeadlineIsLostByTheSideToPlay) {
    server.setTurnSeconds(60);
    // The duel brought to each of its four turns, then left: the side to play forfeits.
    struct Case {
        int steps;  // requests played of the duel
        int32_t state, result;
    };
    const Case cases[] = {{0, MS_SIDE0_NEW, MR_SIDE1_WON},
                          {1, MS_SIDE1_REPLAY, MR_SIDE0_WON},
                          {2, MS_SIDE1_NEW, MR_SIDE0_WON},
                          {3, MS_SIDE0_REPLAY, MR_SIDE1_WON}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        const int32_t a = server.addPlayer("A"), b = server.addPlayer("B");
        const OnlineReply made = ask(REQ_MATCH_PLAYER, a, b);
        ASSERT_EQ(made.match.deadline, now + 60);
        const OnlineRequest steps[] = {run(a, b, 300), scoreOf(b, a, 200), run(b, a, 100)};
        OnlineReply last = made;
        for (int s = 0; s < c.steps; ++s) last = ask(steps[s]);
        ASSERT_EQ(last.match.state, c.state);
        // At the deadline the turn is still open; a second after it, it is lost.
        now = last.match.deadline;
        EXPECT_EQ(ask(REQ_MATCH_LIST, a).matches.back().result, MR_OPEN);
        now += 1;
        const OnlineReply list = ask(REQ_MATCH_LIST, b);
        ASSERT_FALSE(list.matches.empty());
        EXPECT_EQ(list.matches.back().result, c.result);
        // Nothing more is played in it; each side's box pays as for a duel decided by its runs.
        const int32_t side = c.state == MS_SIDE0_NEW || c.state == MS_SIDE0_REPLAY ? a : b;
        EXPECT_EQ(ask(run(side, side == a ? b : a, 10)).type, RPL_NOTICE);
        EXPECT_EQ(ask(scoreOf(side, side == a ? b : a, 10)).type, RPL_NOTICE);
        for (int32_t who : {a, b}) {
            const OnlineReply box = ask(REQ_OPEN_BOX, who, who == a ? b : a);
            ASSERT_EQ(box.type, RPL_BOX_OPENED);
            const bool won = (c.result == MR_SIDE0_WON) == (who == a);
            EXPECT_EQ(box.boxReward.gold, won ? GameServer::kWinGold : GameServer::kLossGold);
            EXPECT_EQ(box.boxReward.diamonds, won ? GameServer::kWinDiamonds : 0);
        }
        const GameServer::Match m = server.matches().back();
        EXPECT_EQ(m.boxOpened[0] + m.boxOpened[1], 2);
        // The pair plays again.
        EXPECT_EQ(ask(REQ_MATCH_PLAYER, b, a).match.result, MR_OPEN);
    }
}

TEST_F(ServerLimits, ScoresNoRunReachesAreRefused) {
    const int64_t perSegment = server_limits::scoreBound(std::vector<stuOnlineMapInfo_tag>(1));
    ASSERT_GT(perSegment, 0);
    ASSERT_LT(perSegment, INT32_MAX / 10);
    struct Case {
        const char* name;
        size_t segments;
        int64_t score;
        bool kept;
    };
    const Case runs[] = {
        {"negative", 10, -1, false},
        {"lowest", 10, INT32_MIN, false},
        {"highest", 10, INT32_MAX, false},
        {"above the record's bound", 10, 10 * perSegment + 1, false},
        {"no record, any points", 0, 1, false},
        {"at the record's bound", 10, 10 * perSegment, true},
        {"nothing", 0, 0, true},
    };
    for (const Case& c : runs) {
        SCOPED_TRACE(c.name);
        const int32_t a = server.addPlayer("A"), b = server.addPlayer("B");
        ASSERT_EQ(ask(REQ_MATCH_PLAYER, a, b).type, RPL_MATCH_PLAYER);
        const int32_t score = static_cast<int32_t>(c.score);
        EXPECT_EQ(ask(run(a, b, score, std::vector<stuOnlineMapInfo_tag>(c.segments))).type,
                  c.kept ? RPL_RUN_SAVED : RPL_NOTICE);
        EXPECT_EQ(server.player(a).bestScore, c.kept ? score : 0);
        EXPECT_EQ(server.matches().back().state, c.kept ? MS_SIDE1_REPLAY : MS_SIDE0_NEW);
    }
    // A replay's score is refused when negative.
    const int32_t a = server.addPlayer("A"), b = server.addPlayer("B");
    ask(REQ_MATCH_PLAYER, a, b);
    ASSERT_EQ(ask(run(a, b, 100)).type, RPL_RUN_SAVED);
    EXPECT_EQ(ask(scoreOf(b, a, -5)).type, RPL_NOTICE);
    EXPECT_EQ(ask(scoreOf(b, a, INT32_MIN)).type, RPL_NOTICE);
    EXPECT_EQ(server.matches().back().state, MS_SIDE1_REPLAY);
    EXPECT_EQ(ask(scoreOf(b, a, 5)).type, RPL_SCORE_SAVED);
}

TEST_F(ServerLimits, TheFriendListIsBounded) {
    std::vector<int32_t> others;
    for (size_t i = 0; i <= server_limits::kFriendsPerPlayer; ++i) others.push_back(server.addPlayer("F"));
    for (size_t i = 0; i < server_limits::kFriendsPerPlayer; ++i)
        ASSERT_EQ(ask(REQ_ADD_FRIEND, victim, others[i]).type, RPL_FRIEND_ADDED);
    EXPECT_EQ(ask(REQ_ADD_FRIEND, victim, others.back()).type, RPL_NOTICE);
    EXPECT_EQ(server.player(victim).friends.size(), server_limits::kFriendsPerPlayer);
    // Adding one already there still answers the list; after a delete there is room again.
    EXPECT_EQ(ask(REQ_ADD_FRIEND, victim, others[0]).persons.size(), server_limits::kFriendsPerPlayer);
    ASSERT_EQ(ask(REQ_DELETE_FRIEND, victim, others[0]).type, RPL_FRIEND_DELETED);
    EXPECT_EQ(ask(REQ_ADD_FRIEND, victim, others.back()).persons.back().playerId, others.back());
}

}  // namespace
