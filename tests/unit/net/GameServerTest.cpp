// The game server's own rules, straight through its request handler.
#include <gtest/gtest.h>

#include <string>

#include "WireBytes.h"
#include "net/logic/OnlineReply.h"
#include "net/logic/OnlineRequest.h"
#include "tests/fixtures/RunRecordFor.h"
#include "tools/kwed-server/GameServer.h"

namespace {

class GameServerRules : public ::testing::Test {
protected:
    OnlineReply ask(OnlineRequest r) {
        OnlineReply reply;
        EXPECT_EQ(net::decodeReply(server.handle(net::encodeRequest(r)), reply), net::ReplyStatus::Ok);
        return reply;
    }
    OnlineReply ask(int32_t type, int32_t from, int32_t target = 0) {
        return ask(net::makeRequest(type, from, target));
    }

    int64_t now = 100000;
    GameServer server{[this] { return now; }};
    int32_t a = server.addPlayer("Ann");
    int32_t b = server.addPlayer("Ben");
};

TEST_F(GameServerRules, RefusalsAnswerNotice) {
    OnlineRequest uploadOutOfTurn = net::makeRequest(REQ_UPLOAD_RUN, 0);
    uploadOutOfTurn.runHead.playerId = a;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Case> setupFree = {
        {"unknown player", net::encodeRequest(net::makeRequest(REQ_MATCH_LIST, 999))},
        {"challenge oneself", net::encodeRequest(net::makeRequest(REQ_MATCH_PLAYER, a, a))},
        {"challenge nobody", net::encodeRequest(net::makeRequest(REQ_MATCH_PLAYER, a, 999))},
        {"wrong size", WireBytes().i32(REQ_MATCH_PLAYER).i32(a).i32(17)},
        {"not a request", WireBytes().i32(14).i32(a).i32(0)},
        {"empty", {}},
        {"start without a match", net::encodeRequest(net::makeRequest(REQ_START_MATCH, a, b))},
        {"open box without a decided match", net::encodeRequest(net::makeRequest(REQ_OPEN_BOX, a, b))},
        {"mail to nobody", net::encodeRequest(net::makeRequest(REQ_SEND_MAIL, a, 999))},
    };
    for (const Case& c : setupFree) {
        SCOPED_TRACE(c.name);
        OnlineReply r;
        ASSERT_EQ(net::decodeReply(server.handle(c.bytes), r), net::ReplyStatus::Ok);
        EXPECT_EQ(r.type, RPL_NOTICE);
    }

    // A match in state 0: only side 0 (A) may start, upload or not download.
    ASSERT_EQ(ask(REQ_MATCH_PLAYER, a, b).type, RPL_MATCH_PLAYER);
    uploadOutOfTurn.playerId = b;
    EXPECT_EQ(ask(uploadOutOfTurn).type, RPL_NOTICE);
    EXPECT_EQ(ask(REQ_START_MATCH, b, a).type, RPL_NOTICE);
    EXPECT_EQ(ask(REQ_DOWNLOAD_RUN, a, b).type, RPL_NOTICE);
    EXPECT_EQ(ask(REQ_UPLOAD_SCORE, a, b).type, RPL_NOTICE);
    EXPECT_EQ(ask(REQ_START_MATCH, a, b).type, RPL_MATCH_STARTED);
}

TEST_F(GameServerRules, MatchIsSeenFromEachSide) {
    OnlineReply mine = ask(REQ_MATCH_PLAYER, a, b);
    EXPECT_EQ(mine.match.mySide, 0);
    EXPECT_EQ(net::fieldText(mine.match.oppName), "Ben");
    EXPECT_EQ(mine.match.deadline, now + GameServer::kTurnSeconds);
    EXPECT_EQ(mine.serverTime, now);
    OnlineReply theirs = ask(REQ_MATCH_PLAYER, b, a);  // the same open match
    EXPECT_EQ(theirs.match.mySide, 1);
    EXPECT_EQ(theirs.match.oppId, a);
    EXPECT_EQ(server.matches().size(), 1u);
}

TEST_F(GameServerRules, ResultFromTotalsAndTiesGoToSideZero) {
    struct Case {
        int32_t s0a, s1a, s1b, s0b, result;
    };
    // The last case's totals are past 32 bits (a replay's score has no bound but its sign).
    const Case cases[] = {{10, 5, 5, 0, MR_SIDE0_WON},
                          {2, 5, 5, 8, MR_SIDE0_WON},
                          {1, 5, 5, 2, MR_SIDE1_WON},
                          {1, INT32_MAX, 0, INT32_MAX, MR_SIDE0_WON}};
    for (const Case& c : cases) {
        GameServer s{[] { return int64_t{5}; }};
        int32_t x = s.addPlayer("x"), y = s.addPlayer("y");
        auto go = [&s](OnlineRequest r) {
            OnlineReply reply;
            (void)net::decodeReply(s.handle(net::encodeRequest(r)), reply);
            return reply;
        };
        go(net::makeRequest(REQ_MATCH_PLAYER, x, y));
        OnlineRequest up = net::makeRequest(REQ_UPLOAD_RUN, x);
        up.runHead.playerId = y;
        up.runHead.score = c.s0a;
        up.mapInfos = fixtures::runRecordFor(c.s0a);
        go(up);
        OnlineRequest sc = net::makeRequest(REQ_UPLOAD_SCORE, y, x);
        sc.score = c.s1a;
        go(sc);
        up.playerId = y;
        up.runHead.playerId = x;
        up.runHead.score = c.s1b;
        up.mapInfos = fixtures::runRecordFor(c.s1b);
        go(up);
        sc = net::makeRequest(REQ_UPLOAD_SCORE, x, y);
        sc.score = c.s0b;
        OnlineReply last = go(sc);
        EXPECT_EQ(last.type, RPL_SCORE_SAVED);
        EXPECT_EQ(last.match.result, c.result);
    }
}

TEST_F(GameServerRules, DeadlinesRunOnTheServerClock) {
    OnlineReply made = ask(REQ_MATCH_PLAYER, a, b);
    EXPECT_EQ(made.serverTime, now);
    EXPECT_EQ(made.match.deadline, now + GameServer::kTurnSeconds);
    // Starting a turn changes nothing, so a turn started and never uploaded (the tutorial ran
    // instead) can be started again.
    EXPECT_EQ(ask(REQ_START_MATCH, a, b).match.state, MS_SIDE0_NEW);
    EXPECT_EQ(ask(REQ_START_MATCH, a, b).match.deadline, made.match.deadline);
    // Each half renews the deadline from the clock at its upload; replies carry that clock.
    now += 500;
    OnlineRequest up = net::makeRequest(REQ_UPLOAD_RUN, a);
    up.runHead.playerId = b;
    up.runHead.score = 10;
    up.mapInfos = fixtures::runRecordFor(10);
    OnlineReply saved = ask(up);
    EXPECT_EQ(saved.serverTime, now);
    EXPECT_EQ(saved.match.deadline, now + GameServer::kTurnSeconds);
    now += 20;
    OnlineReply list = ask(REQ_MATCH_LIST, b);
    EXPECT_EQ(list.serverTime, now);
    ASSERT_EQ(list.matches.size(), 1u);
    EXPECT_EQ(list.matches[0].deadline, saved.match.deadline);
    // The replay turn may be downloaded again, for the same reason.
    EXPECT_EQ(ask(REQ_DOWNLOAD_RUN, b, a).type, RPL_RUN);
    EXPECT_EQ(ask(REQ_DOWNLOAD_RUN, b, a).type, RPL_RUN);
}

TEST_F(GameServerRules, EachSideGetsItsBoxOnceEvenBehindANewerMatch) {
    auto decide = [this](int32_t side0Score) {
        OnlineRequest up = net::makeRequest(REQ_UPLOAD_RUN, a);
        up.runHead.playerId = b;
        up.runHead.score = side0Score;
        up.mapInfos = fixtures::runRecordFor(side0Score);
        EXPECT_EQ(ask(up).type, RPL_RUN_SAVED);
        OnlineRequest sc = net::makeRequest(REQ_UPLOAD_SCORE, b, a);
        sc.score = 1;
        EXPECT_EQ(ask(sc).type, RPL_SCORE_SAVED);
        up.playerId = b;
        up.runHead.playerId = a;
        up.runHead.score = 1;
        EXPECT_EQ(ask(up).type, RPL_RUN_SAVED);
        sc = net::makeRequest(REQ_UPLOAD_SCORE, a, b);
        sc.score = 0;
        return ask(sc);
    };
    ASSERT_EQ(ask(REQ_MATCH_PLAYER, a, b).match.state, MS_SIDE0_NEW);
    ASSERT_EQ(decide(100).match.result, MR_SIDE0_WON);

    // A opens its box once; opened again it answers the same, and the match stays as it was.
    OnlineReply box = ask(REQ_OPEN_BOX, a, b);
    ASSERT_EQ(box.type, RPL_BOX_OPENED);
    EXPECT_EQ(box.match.mySide, 0);
    EXPECT_EQ(box.match.boxOpened[0], 1);
    EXPECT_EQ(box.match.boxOpened[1], 0);
    EXPECT_EQ(box.boxReward.gold, GameServer::kWinGold);
    EXPECT_EQ(box.boxReward.diamonds, GameServer::kWinDiamonds);
    const OnlineReply repeated = ask(REQ_OPEN_BOX, a, b);
    EXPECT_EQ(net::encodeReply(repeated), net::encodeReply(box));
    EXPECT_EQ(server.matches()[0].boxOpened[1], 0);

    // A challenges again: a new match. B's challenge still brings the decided one first, with its
    // closed box, and the new match once that box is opened.
    OnlineReply again = ask(REQ_MATCH_PLAYER, a, b);
    EXPECT_EQ(again.match.result, MR_OPEN);
    EXPECT_EQ(server.matches().size(), 2u);
    OnlineReply first = ask(REQ_MATCH_PLAYER, b, a);
    EXPECT_EQ(first.match.result, MR_SIDE0_WON);
    EXPECT_EQ(first.match.mySide, 1);
    EXPECT_EQ(first.match.boxOpened[1], 0);
    OnlineReply loss = ask(REQ_OPEN_BOX, b, a);
    ASSERT_EQ(loss.type, RPL_BOX_OPENED);
    EXPECT_EQ(loss.match.boxOpened[1], 1);
    EXPECT_EQ(loss.boxReward.gold, GameServer::kLossGold);
    EXPECT_EQ(loss.boxReward.diamonds, 0);
    // Behind the newer open match, a repeated open still answers about the decided one.
    EXPECT_EQ(net::encodeReply(ask(REQ_OPEN_BOX, b, a)), net::encodeReply(loss));
    OnlineReply next = ask(REQ_MATCH_PLAYER, b, a);
    EXPECT_EQ(next.match.result, MR_OPEN);
    EXPECT_EQ(next.match.mySide, 1);
    EXPECT_EQ(server.matches().size(), 2u);
}

TEST_F(GameServerRules, QuickMatchPicksAnotherPlayer) {
    EXPECT_EQ(ask(REQ_QUICK_MATCH, a).match.oppId, b);
    GameServer lonely;
    int32_t only = lonely.addPlayer("Solo");
    OnlineReply r;
    ASSERT_EQ(net::decodeReply(lonely.handle(net::encodeRequest(net::makeRequest(REQ_QUICK_MATCH, only))), r),
              net::ReplyStatus::Ok);
    EXPECT_EQ(r.type, RPL_NOTICE);
}

// A quick match starts a new duel when it can: a rival whose last duel with us is decided but
// whose box we have not opened yet comes last, after one whose duel still runs.
TEST_F(GameServerRules, QuickMatchPrefersARivalForANewDuel) {
    // A against B, played to the end; A's box stays closed.
    ask(REQ_MATCH_PLAYER, a, b);
    OnlineRequest up = net::makeRequest(REQ_UPLOAD_RUN, a);
    up.runHead.playerId = b;
    ask(up);
    ask(net::makeRequest(REQ_UPLOAD_SCORE, b, a));
    up.playerId = b;
    up.runHead.playerId = a;
    ask(up);
    ASSERT_NE(ask(net::makeRequest(REQ_UPLOAD_SCORE, a, b)).match.result, MR_OPEN);

    const int32_t c = server.addPlayer("Cid");
    OnlineReply first = ask(REQ_QUICK_MATCH, a);
    EXPECT_EQ(first.match.oppId, c);
    EXPECT_EQ(first.match.result, MR_OPEN);
    EXPECT_EQ(server.matches().size(), 2u);
    // C's duel runs, B's waits for A's box: C again, the same duel.
    EXPECT_EQ(ask(REQ_QUICK_MATCH, a).match.oppId, c);
    EXPECT_EQ(server.matches().size(), 2u);
    // With A's box opened, B is free for a new duel.
    ask(REQ_OPEN_BOX, a, b);
    OnlineReply again = ask(REQ_QUICK_MATCH, a);
    EXPECT_EQ(again.match.oppId, b);
    EXPECT_EQ(again.match.result, MR_OPEN);
    EXPECT_EQ(server.matches().size(), 3u);
}

TEST_F(GameServerRules, HttpRouting) {
    std::vector<uint8_t> body = net::encodeRequest(net::makeRequest(REQ_MATCH_LIST, a));
    EXPECT_EQ(server.handleHttp("POST", "/other", body).status, 404);
    EXPECT_EQ(server.handleHttp("GET", net::kServerScriptPath, body).status, 405);
    GameServerAnswer ok = server.handleHttp("POST", net::kServerScriptPath, body);
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body.at(0), RPL_MATCH_LIST);
}

}  // namespace

namespace {

// Two players of one name find each other; a player who is alone with the name finds only
// themselves, whom the client shows as nobody.
TEST_F(GameServerRules, ASearchFindsAnotherPlayerOfTheNameFirst) {
    OnlineRequest rename = net::makeRequest(REQ_SET_NAME, b);
    rename.text = "Ann";
    ASSERT_EQ(ask(rename).type, RPL_NAME);
    OnlineRequest search = net::makeRequest(REQ_SEARCH_NAME, a);
    search.text = "Ann";
    EXPECT_EQ(ask(search).person.playerId, b);
    search.playerId = b;
    EXPECT_EQ(ask(search).person.playerId, a);
    rename.text = "Ben";
    ask(rename);
    search.playerId = a;
    EXPECT_EQ(ask(search).person.playerId, a);
    search.text = "Ben";
    OnlineReply found = ask(search);
    EXPECT_EQ(found.person.playerId, b);
    EXPECT_EQ(net::fieldText(found.person.name), "Ben");
}

// A mail box keeps its player's newest messages, oldest first, so its reply always fits.
TEST_F(GameServerRules, AMailBoxKeepsTheNewestMessages) {
    const size_t sent = GameServer::kMailsKept + 5;
    for (size_t i = 0; i < sent; ++i) {
        OnlineRequest mail = net::makeRequest(REQ_SEND_MAIL, a, b);
        mail.text = "mail " + std::to_string(i);
        ASSERT_EQ(ask(mail).type, RPL_MAIL_SENT);
    }
    const OnlineReply box = ask(REQ_MAIL_BOX, b);
    ASSERT_EQ(box.mails.size(), GameServer::kMailsKept);
    EXPECT_EQ(net::fieldText(box.mails.front().text), "mail 5");
    EXPECT_EQ(net::fieldText(box.mails.back().text), "mail " + std::to_string(sent - 1));
    EXPECT_EQ(box.mails.back().fromId, a);
    EXPECT_EQ(net::fieldText(box.mails.back().fromName), "Ann");
    EXPECT_TRUE(ask(REQ_MAIL_BOX, a).mails.empty());
}

}  // namespace
