// Two clients play a whole duel through the engine's HTTP client against the in-process game server.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "FakeOnline.h"
#include "engine/HttpClient.h"
#include "net/CUserData.h"
#include "net/logic/OnlineReply.h"
#include "net/logic/OnlineRequest.h"
#include "tests/fixtures/LoopbackGameServer.h"

namespace {

// Runs the HTTP completions until every request of the client has been answered.
bool settle(const CUserData& client) {
    // The steady clock keeps the ten-second limit independent of changes to the wall time.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (client.requestsInFlight() > 0) {
        if (std::chrono::steady_clock::now() > until) return false;
        eng::HttpClient::shared().dispatchCompletions();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// One client with its own fake UI and profile. The client is handed the addresses of both, so a
// Player has to stay where it was built.
struct Player {
    explicit Player(const fixtures::LoopbackGameServer& server) {
        client.setServerAddress("127.0.0.1", server.port());
        client.setUi(&ui);
        client.setProfile(&profile);
    }
    // Takes the request by value, so the id filled in here does not reach the caller's object and
    // one request can serve both players. A failed ASSERT leaves this helper but not the test that
    // called it.
    void send(OnlineRequest r) {
        r.playerId = profile.id;
        client.send(r);
        ASSERT_TRUE(settle(client));
    }
    void send(int32_t type, int32_t target = 0) { send(net::makeRequest(type, 0, target)); }
    // Builds a run from the seed so that two runs differ in content, sends it, then dismisses the
    // message that the upload raises.
    void uploadRun(int32_t opp, int32_t score, size_t segments, int32_t seed) {
        OnlineRequest r = net::makeRequest(REQ_UPLOAD_RUN, 0);
        // With seed 1 and score 900 this is {opp, 1, 301, 401, 900, 1}; with seed 7 and score 800
        // it is {opp, 3, 307, 407, 800, 3}.
        r.runHead = {opp, seed % 4, 300 + seed, 400 + seed, score, seed % 4};
        for (size_t i = 0; i < segments; ++i) {
            // Neighbouring segments get different values, so a lost or swapped one changes the
            // encoded bytes. Seed 1 starts with k = 1: {101, 1, -1, 24, 1, 11, 21, 151, 0, 31,
            // -1}.
            int32_t k = static_cast<int32_t>(i) + seed;
            r.mapInfos.push_back({100 + k, k & 1, -1, 24, k % 11, 10 + k, 20 + k, 150 + k % 14, 0, 30 + k, -1});
        }
        r.stateNodes = {{1, 10, 5 + seed}, {4, 50, 90 + seed}};
        // Kept for comparing with what the other side downloads. The copy is made before send, so
        // it lacks the player id.
        uploaded = r;
        send(r);
        ui.touchAway(client);
    }

    // The UI and the profile are declared before the client, so they are destroyed after it and
    // its pointers hold to the end.
    FakeUi ui;
    FakeProfile profile;
    CUserData client;
    OnlineRequest uploaded;
};

// Turns a list into its wire bytes, so that two lists can be compared as a whole, field by field,
// through the encoder.
template <class T>
std::vector<uint8_t> bytesOf(const std::vector<T>& list) {
    std::vector<uint8_t> out;
    net::WireWriter w(out);
    net::encodeList(w, list);
    return out;
}

class LoopbackDuel : public ::testing::Test {
protected:
    void SetUp() override {
        // These limits are set on the shared client and therefore stay in force after this fixture
        // is gone.
        eng::HttpClient::shared().setTimeoutForConnect(5);
        eng::HttpClient::shared().setTimeoutForRead(5);
        ASSERT_TRUE(server.start());
    }
    void TearDown() override { server.stop(); }
    fixtures::LoopbackGameServer server;
};

// The steps depend on each other: side 0 runs, side 1 replays and then runs its own half, side 0
// replays, and then the boxes open. Each step checks the state that the next one starts from.
TEST_F(LoopbackDuel, WholeDuelBetweenTwoClients) {
    Player a(server), b(server);
    OnlineRequest login = net::makeRequest(REQ_LOGIN, 0);
    login.level = 12;
    login.role = 1;
    a.send(login);
    b.send(login);
    ASSERT_EQ(a.client.loginDone, 1);
    ASSERT_NE(a.profile.id, 0);
    // Later requests name the opponent by id, so the two ids must differ.
    ASSERT_NE(b.profile.id, a.profile.id);

    // A challenges B and runs a fresh track (long enough for a body past 1 KB).
    a.send(REQ_MATCH_PLAYER, b.profile.id);
    ASSERT_EQ(a.client.matchPlayerDone, 1);
    // The challenger is side 0; B sees the same match as side 1 further down.
    EXPECT_EQ(a.client.curMatch.mySide, 0);
    EXPECT_EQ(a.client.curMatch.oppId, b.profile.id);
    // The 12 is the level B sent at login, which reaches A through the server.
    EXPECT_EQ(a.client.curMatch.oppLevel, 12);
    a.send(REQ_START_MATCH, b.profile.id);
    ASSERT_EQ(a.client.startMatchDone, 1);
    // Thirty segments of eleven 32-bit fields, 44 bytes each, make 1320 bytes before the rest of
    // the request is added.
    a.uploadRun(b.profile.id, 900, 30, 1);
    EXPECT_EQ(a.client.runDialogClosed, 1);
    EXPECT_EQ(a.client.curMatch.state, MS_SIDE1_REPLAY);
    EXPECT_EQ(a.client.curMatch.side0Score1, 900);

    // B finds the match, replays A's track byte for byte and uploads a score.
    b.send(REQ_MATCH_LIST);
    ASSERT_EQ(b.client.matchCount, 1);
    EXPECT_EQ(b.client.matches[0].mySide, 1);
    EXPECT_EQ(b.client.matches[0].state, MS_SIDE1_REPLAY);
    b.send(REQ_MATCH_PLAYER, a.profile.id);
    b.send(REQ_DOWNLOAD_RUN, a.profile.id);
    ASSERT_EQ(b.client.downloadRunDone, 1);
    EXPECT_EQ(b.client.oppRunReady, 1);
    // Compares with what A built, not with a copy held by the server, so upload, storage and
    // download are all covered.
    EXPECT_EQ(bytesOf(b.client.oppMapInfos), bytesOf(a.uploaded.mapInfos));
    EXPECT_EQ(bytesOf(b.client.oppStateNodes), bytesOf(a.uploaded.stateNodes));
    EXPECT_EQ(b.client.oppRunHead.role, a.uploaded.runHead.role);
    EXPECT_EQ(b.client.oppRunHead.stage, a.uploaded.runHead.stage);
    OnlineRequest score = net::makeRequest(REQ_UPLOAD_SCORE, 0, a.profile.id);
    score.score = 700;
    b.send(score);
    b.ui.touchAway(b.client);
    EXPECT_EQ(b.client.scoreDialogClosed, 1);
    EXPECT_EQ(b.client.curMatch.state, MS_SIDE1_NEW);

    // B's fresh half, then A replays it; the totals decide (1550 against 1500).
    b.send(REQ_START_MATCH, a.profile.id);
    ASSERT_EQ(b.client.startMatchDone, 1);
    // Three segments with seed 7 differ from A's run in length and in values, so a leftover of the
    // first track could not pass for this one.
    b.uploadRun(a.profile.id, 800, 3, 7);
    EXPECT_EQ(b.client.curMatch.state, MS_SIDE0_REPLAY);
    a.send(REQ_DOWNLOAD_RUN, b.profile.id);
    ASSERT_EQ(a.client.downloadRunDone, 1);
    EXPECT_EQ(bytesOf(a.client.oppMapInfos), bytesOf(b.uploaded.mapInfos));
    // The request B used is sent again with a new target and score; it never received B's id,
    // because send works on a copy.
    score.targetId = b.profile.id;
    score.score = 650;
    a.send(score);
    // A has 900 from the run and 650 from the replay, 1550 together; B has 800 and 700, which
    // makes 1500.
    EXPECT_EQ(a.client.curMatch.result, MR_SIDE0_WON);

    // Each box pays once.
    a.send(REQ_OPEN_BOX, b.profile.id);
    ASSERT_EQ(a.client.openBoxDone, 1);
    EXPECT_EQ(a.client.boxReward.gold, GameServer::kWinGold);
    EXPECT_EQ(a.client.curMatch.boxOpened[0], 1);
    b.send(REQ_OPEN_BOX, a.profile.id);
    // The loser's box pays too, with its own amount, and is recorded under index 1, B's side.
    EXPECT_EQ(b.client.boxReward.gold, GameServer::kLossGold);
    EXPECT_EQ(b.client.curMatch.boxOpened[1], 1);
    // A second open (its answer lost, say) brings the same answer again.
    a.client.curMatch.boxOpened[0] = 0;
    a.ui.touchAway(a.client);  // the score upload's message
    a.send(REQ_OPEN_BOX, b.profile.id);
    EXPECT_EQ(a.client.openBoxDone, 1);
    // The flag was cleared by hand above, so a 1 here must come from the second answer.
    EXPECT_EQ(a.client.curMatch.boxOpened[0], 1);
    EXPECT_EQ(a.client.boxReward.gold, GameServer::kWinGold);
    // Only the two upload messages of each side were shown: no error, no notice.
    EXPECT_EQ(a.ui.shown, (std::vector<int>{4, 5}));
    EXPECT_EQ(b.ui.shown, (std::vector<int>{5, 4}));
}

TEST_F(LoopbackDuel, FriendsMailSearchAndRanks) {
    Player a(server), b(server);
    a.send(REQ_LOGIN);
    b.send(REQ_LOGIN);
    OnlineRequest name = net::makeRequest(REQ_SET_NAME, 0);
    name.text = "Momo";
    b.send(name);
    EXPECT_EQ(net::fieldText(b.client.myName), "Momo");

    OnlineRequest search = net::makeRequest(REQ_SEARCH_NAME, 0);
    search.text = "Momo";
    a.send(search);
    ASSERT_EQ(a.client.searchNameDone, 1);
    EXPECT_EQ(a.client.foundPerson.playerId, b.profile.id);
    search.text = "Nobody";
    a.send(search);
    // The previous search left B's non-zero id here, so the 0 also shows that a search without a
    // hit replaces the old result.
    EXPECT_EQ(a.client.foundPerson.playerId, 0);

    a.send(REQ_ADD_FRIEND, b.profile.id);
    ASSERT_EQ(a.client.friendCount, 1);
    EXPECT_EQ(net::fieldText(a.client.friends[0].name), "Momo");

    OnlineRequest mail = net::makeRequest(REQ_SEND_MAIL, 0, b.profile.id);
    mail.text = std::string(300, 'z');
    a.send(mail);
    ASSERT_EQ(a.client.sendMailDone, 1);
    b.send(REQ_MAIL_BOX);
    ASSERT_EQ(b.client.mailCount, 1);
    EXPECT_EQ(b.client.mails[0].fromId, a.profile.id);
    // The text field is 256 bytes wide, so 44 of the 300 characters are dropped. The rest fills
    // the field with no room for a terminator, and fieldText must stop at the width.
    EXPECT_EQ(net::fieldText(b.client.mails[0].text), std::string(256, 'z'));

    a.send(REQ_RANK_LISTS);
    ASSERT_EQ(a.client.rankListsDone, 1);
    EXPECT_EQ(a.client.topRankCount, 2);
    // A has one friend, yet the list has two entries: A is ranked along with B.
    EXPECT_EQ(a.client.friendRankCount, 2);

    a.send(REQ_DELETE_FRIEND, b.profile.id);
    EXPECT_EQ(a.client.deleteFriendDone, 1);
    EXPECT_EQ(a.client.friendCount, 0);
}

// Transport failures and hostile bodies arrive through the real client as failed responses.
TEST_F(LoopbackDuel, FailedAndHostileRepliesRaiseNothing) {
    Player a(server);
    a.send(REQ_LOGIN);
    struct Case {
        const char* name;
        std::vector<uint8_t> body;
        int status;
    };
    // The number 17 as a little-endian 32-bit type, with nothing behind it.
    std::vector<uint8_t> lying = {17, 0, 0, 0};
    const Case cases[] = {
        {"http 500 with a reply body", net::encodeReply([] {
             // The encoder produces a full reply from the type alone, so the status of 500 is what
             // must make the client turn it down.
             OnlineReply r;
             r.type = RPL_MATCH_PLAYER;
             return r;
         }()),
         500},
        {"empty body", {}, 200},
        {"type only", lying, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigning into the existing object clears the record of shown messages while the pointer
        // held by the client stays valid.
        a.ui = FakeUi();
        server.game().scriptReply(REQ_MATCH_PLAYER, c.body, c.status);
        a.send(REQ_MATCH_PLAYER, 5);
        EXPECT_EQ(a.client.matchPlayerDone, 0);
        // Exactly one message, number 0, is expected per failure, whichever way the reply was bad.
        EXPECT_EQ(a.ui.shown, (std::vector<int>{0}));
    }

    // Nobody listening any more.
    fixtures::LoopbackGameServer gone;
    ASSERT_TRUE(gone.start());
    // The port is read while the server still runs; after stop it is an address that was just
    // given up, so the connection should fail.
    uint16_t port = gone.port();
    gone.stop();
    a.ui = FakeUi();
    a.client.setServerAddress("127.0.0.1", port);
    a.send(REQ_MATCH_LIST);
    EXPECT_EQ(a.client.matchListDone, 0);
    EXPECT_EQ(a.ui.shown, (std::vector<int>{0}));
}

}  // namespace
