// The built kwed-server against strangers: a flood of challenges, turns left unplayed (with a short
// --turn-seconds), and many slow connections from one address while another address is served.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "net/logic/OnlineReply.h"
#include "net/logic/OnlineRequest.h"
#include "net/logic/ServerAddress.h"
#include "tests/fixtures/RunRecordFor.h"
#include "tests/fixtures/ScratchDir.h"
#include "tests/fixtures/ServerProgram.h"
#include "tools/kwed-server/ServerLimits.h"

namespace {

// The program on a free port of 127.0.0.1, killed with the object.
class Server {
public:
    // Port 0 lets the system choose a free port, so servers of different tests never fight over
    // one. The port stays 0 when the program does not start, and each test asserts on that before
    // it sends anything.
    Server(const std::string& dir, std::vector<std::string> args) : program_(dir) {
        std::vector<std::string> all = {"--port", "0"};
        all.insert(all.end(), args.begin(), args.end());
        if (program_.start(all)) port_ = program_.port();
    }
    uint16_t port() const { return port_; }

private:
    fixtures::ServerProgram program_;
    uint16_t port_ = 0;
};

// A client as the game is one: it keeps the key the server hands out with an id, if any, and
// sends it with that id's requests.
class Client {
public:
    // The source address is kept as a bare pointer, so its text must outlive the client; string
    // literals do.
    Client(uint16_t port, const char* source = "127.0.0.1") : port_(port), source_(source) {}

    // The HTTP status (0 when no answer came) and the reply body.
    std::pair<int, std::vector<uint8_t>> post(const OnlineRequest& request) {
        // A login goes out with id 0, which has no key stored, so it is sent with an empty one.
        auto key = keys_.find(request.playerId);
        std::string given;
        auto answer = fixtures::postRecord(port_, request, key != keys_.end() ? key->second : "", &given, source_);
        OnlineReply decoded;
        // The key is filed under the id in the reply, because the login request itself carried 0.
        // A reply that does not decode as a login leaves the stored keys as they were.
        if (!given.empty() && net::decodeReply(answer.second, decoded) == net::ReplyStatus::Ok &&
            decoded.type == RPL_LOGIN)
            keys_[decoded.playerId] = given;
        return answer;
    }
    // A reply that fails to decode is recorded as a failure but still returned, so callers check
    // the type or id before relying on it.
    OnlineReply ask(const OnlineRequest& request) {
        OnlineReply reply;
        EXPECT_EQ(net::decodeReply(post(request).second, reply), net::ReplyStatus::Ok);
        return reply;
    }
    OnlineReply ask(int32_t type, int32_t from, int32_t target = 0) {
        return ask(net::makeRequest(type, from, target));
    }

private:
    uint16_t port_;
    const char* source_;
    // One client can play many players: the flood test logs in the victim and 12,000 strangers
    // through a single object.
    std::map<int32_t, std::string> keys_;
};

class ServerBounds : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.ok());
        // Room for the slow connections and the server's side of them.
        rlimit files{};
        ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
        // The test holds 1,100 sockets at once, above the soft limit of 1,024 common on Linux. A
        // child process inherits the limit, so it must be set before a server is started.
        files.rlim_cur = std::min<rlim_t>(files.rlim_max, 8192);
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
    fixtures::ScratchDir scratch{"kwed-server-bounds"};
};

TEST_F(ServerBounds, AFloodOfChallengesLeavesTheVictimsListWithinTheClientsCap) {
    Server server(scratch.path(), {});
    ASSERT_NE(server.port(), 0);
    Client c(server.port());
    const int32_t victim = c.ask(REQ_LOGIN, 0).playerId;
    ASSERT_NE(victim, 0);
    int refused = 0;
    // Each challenge comes from a newly logged-in player, so no refusal can be put down to the
    // same pair meeting twice.
    for (int i = 0; i < 12000; ++i) {
        const int32_t stranger = c.ask(REQ_LOGIN, 0).playerId;
        ASSERT_NE(stranger, 0);
        if (c.ask(REQ_MATCH_PLAYER, stranger, victim).type == RPL_NOTICE) ++refused;
    }
    // The count is exact: with a cap of 50, say, the first 50 challenges would be accepted and the
    // other 11,950 answered with a notice.
    EXPECT_EQ(refused, 12000 - static_cast<int>(server_limits::kMatchesPerPlayer));
    // The raw reply is needed here, as its size in bytes is checked before it is decoded.
    const auto [status, body] = c.post(net::makeRequest(REQ_MATCH_LIST, victim));
    EXPECT_EQ(status, 200);
    EXPECT_LE(body.size(), server_limits::kClientReplyBytes);
    OnlineReply list;
    ASSERT_EQ(net::decodeReply(body, list), net::ReplyStatus::Ok);
    EXPECT_EQ(list.type, RPL_MATCH_LIST);
    EXPECT_EQ(list.matches.size(), server_limits::kMatchesPerPlayer);
}

TEST_F(ServerBounds, AnUnplayedTurnIsLostOnceItsDeadlinePasses) {
    Server server(scratch.path(), {"--turn-seconds", "1"});
    ASSERT_NE(server.port(), 0);
    Client c(server.port());
    const int32_t ann = c.ask(REQ_LOGIN, 0).playerId, ben = c.ask(REQ_LOGIN, 0).playerId;
    const OnlineReply made = c.ask(REQ_MATCH_PLAYER, ann, ben);
    ASSERT_EQ(made.type, RPL_MATCH_PLAYER);
    // Both times come from the same reply, so the test's own clock plays no part.
    EXPECT_EQ(made.match.deadline, made.serverTime + 1);
    OnlineRequest up = net::makeRequest(REQ_UPLOAD_RUN, ann);
    // The 420 here also builds the record below; change the two together.
    up.runHead = {ben, 1, 0, 0, 420, 2};
    up.mapInfos = fixtures::runRecordFor(420);
    ASSERT_EQ(c.ask(up).type, RPL_RUN_SAVED);
    // Ben never runs Ann's track: a clock second past the deadline his turn is lost.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    // The pause is longer than two seconds because the times count in seconds: if the run is saved
    // at 10.9 and Ben's turn ends as late as 12, the clock has still reached 13 here.
    const OnlineReply list = c.ask(REQ_MATCH_LIST, ben);
    ASSERT_EQ(list.matches.size(), 1u);
    // Side 0 is the challenger, Ann, who did run.
    EXPECT_EQ(list.matches[0].result, MR_SIDE0_WON);
    EXPECT_EQ(c.ask(REQ_DOWNLOAD_RUN, ben, ann).type, RPL_NOTICE);
    // The loser gets a box as well, only a smaller one, and each player opens it by naming the
    // other.
    const OnlineReply annBox = c.ask(REQ_OPEN_BOX, ann, ben), benBox = c.ask(REQ_OPEN_BOX, ben, ann);
    ASSERT_EQ(annBox.type, RPL_BOX_OPENED);
    ASSERT_EQ(benBox.type, RPL_BOX_OPENED);
    EXPECT_EQ(annBox.boxReward.gold, 100);
    EXPECT_EQ(annBox.boxReward.diamonds, 1);
    EXPECT_EQ(benBox.boxReward.gold, 30);
    EXPECT_EQ(benBox.boxReward.diamonds, 0);
    const OnlineReply after = c.ask(REQ_MATCH_LIST, ann);
    ASSERT_EQ(after.matches.size(), 1u);
    // The match stays listed after both boxes are opened, with both sides marked.
    EXPECT_EQ(after.matches[0].boxOpened[0] + after.matches[0].boxOpened[1], 2);
}

TEST_F(ServerBounds, SlowConnectionsFromOneAddressLeaveAnotherServed) {
    Server server(scratch.path(), {});
    ASSERT_NE(server.port(), 0);
    // 1,100 connections from 127.0.0.1, each with half a request head, held open.
    const std::string partial = std::string("POST ") + net::kServerScriptPath + " HTTP/1.1\r\nContent-Le";
    std::vector<int> slow;
    for (int i = 0; i < 1100; ++i) {
        const int fd = fixtures::connectLoopback(server.port(), "127.0.0.1");
        ASSERT_GE(fd, 0) << i;
        ::send(fd, partial.data(), partial.size(), MSG_NOSIGNAL);
        slow.push_back(fd);
    }
    // The pause gives the server time to take up the connections, so the login is timed while it
    // is already holding them.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    Client other(server.port(), "127.0.0.2");
    const auto start = std::chrono::steady_clock::now();
    const auto [status, body] = other.post(net::makeRequest(REQ_LOGIN, 0));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(status, 200);
    OnlineReply login;
    ASSERT_EQ(net::decodeReply(body, login), net::ReplyStatus::Ok);
    EXPECT_EQ(login.type, RPL_LOGIN);
    EXPECT_LT(took, std::chrono::seconds(1));
    // The slow connections are closed only now, so they were open for the whole timed login.
    for (int fd : slow) ::close(fd);
}

TEST_F(ServerBounds, TheTurnLengthOption) {
    // The program run to its end; its exit code, and what it printed on both outputs.
    std::string printed;
    // A program that does not start gives -1, which matches neither expected code. Each run
    // overwrites the printed text, hence the copy of the help below.
    auto runToEnd = [&](std::vector<std::string> args) {
        fixtures::ServerProgram program(scratch.path());
        if (!program.start(args)) return -1;
        const fixtures::ServerFinished f = program.finish();
        printed = f.out + f.err;
        return f.exitCode;
    };
    EXPECT_EQ(runToEnd({"--help"}), 0);
    const std::string help = printed;
    EXPECT_NE(help.find("--turn-seconds N"), std::string::npos) << help;
    EXPECT_NE(help.find("forfeit"), std::string::npos) << help;
    // Zero, a negative number, trailing letters, a number too big for 32 bits, and one that fits
    // but is still over the accepted range.
    for (const char* bad : {"0", "-5", "1x", "99999999999", "31708801"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(runToEnd({"--turn-seconds", bad}), 2);
        EXPECT_NE(printed.find("not a turn length in seconds"), std::string::npos);
    }
}

}  // namespace
