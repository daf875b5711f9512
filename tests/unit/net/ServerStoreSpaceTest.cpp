// The game server's database on a disk that fills: a refused write keeps nothing, the write-ahead
// log is cut back, and once there is room again the server writes and keeps what it acknowledged.
// A full disk is played by a limit on the size of the files this process writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "net/logic/OnlineReply.h"
#include "net/logic/OnlineRequest.h"
#include "tests/fixtures/FileSizeLimit.h"
#include "tests/fixtures/ScratchDir.h"
#include "tools/kwed-server/GameServer.h"

namespace fs = std::filesystem;

namespace {

OnlineReply ask(GameServer& s, const OnlineRequest& r) {
    OnlineReply reply;
    EXPECT_EQ(net::decodeReply(s.handle(net::encodeRequest(r)), reply), net::ReplyStatus::Ok);
    return reply;
}

// A fresh run of many segments, scored 0: a large write.
OnlineRequest bigRun(int32_t from, int32_t opponent) {
    OnlineRequest r = net::makeRequest(REQ_UPLOAD_RUN, from);
    r.runHead = {opponent, 1, 0, 0, 0, 2};
    r.mapInfos.resize(12000);
    for (size_t i = 0; i < r.mapInfos.size(); ++i) r.mapInfos[i].mapId = static_cast<int32_t>(i);
    return r;
}

TEST(ServerStoreSpace, AServerThatRanOutOfRoomWritesAgainOnceThereIsRoom) {
    fixtures::ScratchDir scratch{"kwed-server-space"};
    ASSERT_TRUE(scratch.ok());
    const std::string db = scratch.file("kwed.db"), wal = db + "-wal";
    int64_t now = 900000;
    std::vector<int32_t> uploaded;  // side 0 of each match whose run was acknowledged
    int32_t lastPlayer = 0;
    {
        GameServer server{[&now] { return now; }};
        std::string error;
        ASSERT_TRUE(server.useDatabase(db, error)) << error;
        const int32_t rival = ask(server, net::makeRequest(REQ_LOGIN, 0)).playerId;
        {
            fixtures::FileSizeLimit full(6u << 20);
            bool refused = false;
            for (int i = 0; i < 40 && !refused; ++i) {
                const OnlineReply me = ask(server, net::makeRequest(REQ_LOGIN, 0));
                if (me.type != RPL_LOGIN) break;
                lastPlayer = me.playerId;
                if (ask(server, net::makeRequest(REQ_MATCH_PLAYER, me.playerId, rival)).type != RPL_MATCH_PLAYER) break;
                const OnlineReply saved = ask(server, bigRun(me.playerId, rival));
                if (saved.type == RPL_RUN_SAVED) uploaded.push_back(me.playerId);
                refused = server.stateWriteFailed();
            }
            ASSERT_TRUE(server.stateWriteFailed()) << "the disk never filled";
            ASSERT_FALSE(uploaded.empty());
            // Still full: refused, and nothing changed.
            EXPECT_EQ(ask(server, bigRun(lastPlayer, rival)).type, RPL_NOTICE);
        }
        // Room again: the next request is kept, and the log has been cut back to that request.
        OnlineRequest name = net::makeRequest(REQ_SET_NAME, rival);
        name.text = "After";
        EXPECT_EQ(ask(server, name).type, RPL_NAME);
        EXPECT_FALSE(server.stateWriteFailed());
        ASSERT_TRUE(fs::exists(wal));
        EXPECT_LT(fs::file_size(wal), 256u * 1024u);
        const OnlineReply more = ask(server, net::makeRequest(REQ_LOGIN, 0));
        ASSERT_EQ(more.type, RPL_LOGIN);
        ASSERT_EQ(ask(server, net::makeRequest(REQ_MATCH_PLAYER, more.playerId, rival)).type, RPL_MATCH_PLAYER);
        ASSERT_EQ(ask(server, bigRun(more.playerId, rival)).type, RPL_RUN_SAVED);
        uploaded.push_back(more.playerId);
        EXPECT_FALSE(server.stateWriteFailed());
    }
    // Every acknowledged run is there after a restart.
    GameServer again{[&now] { return now; }};
    std::string error;
    ASSERT_TRUE(again.useDatabase(db, error)) << error;
    size_t runs = 0;
    for (const GameServer::Match& m : again.matches()) runs += m.runs[0].present ? 1 : 0;
    EXPECT_EQ(runs, uploaded.size());
    EXPECT_EQ(again.player(again.matches().front().side[1]).name, "After");
}

}  // namespace
