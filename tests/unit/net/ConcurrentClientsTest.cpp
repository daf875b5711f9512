// The game server serves several connections at once: a client that stalls does not hold up the
// others, and players made in parallel get ids of their own.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <set>
#include <thread>

#include "LoopbackPlayer.h"
#include "net/logic/OnlineReply.h"
#include "tests/fixtures/LoopbackGameServer.h"

namespace {

// The caller owns the returned socket and must close it; on failure it is already closed and the
// result is -1.
int connectTo(uint16_t port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Five seconds at most for each receive, so a server that never answers ends the test instead
    // of hanging it.
    timeval tv{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// One POST over a socket of its own; the reply body, or empty on any failure.
std::vector<uint8_t> post(uint16_t port, const std::vector<uint8_t>& body) {
    int fd = connectTo(port);
    if (fd < 0) return {};
    std::string head = std::string("POST ") + net::kServerScriptPath +
                       " HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    // The body is binary and may contain zero bytes, so it is joined by its range, not as a C
    // string.
    std::string all = head + std::string(body.begin(), body.end());
    if (::send(fd, all.data(), all.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(all.size())) {
        ::close(fd);
        return {};
    }
    // There is no parsing of a content length: reading goes on until the server closes the
    // connection, or a receive fails or times out.
    std::string reply;
    char buf[4096];
    ssize_t n;
    while ((n = ::recv(fd, buf, sizeof buf, 0)) > 0) reply.append(buf, static_cast<size_t>(n));
    ::close(fd);
    size_t at = reply.find("\r\n\r\n");
    // rfind with position 0 only tests the start of the reply. An empty result can also mean a 200
    // without a body, so callers can't tell the two apart.
    if (reply.rfind("HTTP/1.1 200", 0) != 0 || at == std::string::npos) return {};
    return std::vector<uint8_t>(reply.begin() + static_cast<long>(at) + 4, reply.end());
}

TEST(ConcurrentClients, StalledConnectionsDoNotHoldUpOthers) {
    fixtures::LoopbackGameServer server;
    ASSERT_TRUE(server.start());
    // Two peers that send half a request and then nothing.
    int stalled[2];
    for (int& fd : stalled) {
        fd = connectTo(server.port());
        ASSERT_GE(fd, 0);
        // The blank line that ends the headers is missing, so the server has to keep waiting for
        // more. The - 1 leaves out the string's terminator.
        const char partial[] = "POST /kwed_1213/kwed_1213.asp HTTP/1.1\r\nContent-Length: 12\r\n";
        ASSERT_GT(::send(fd, partial, sizeof partial - 1, MSG_NOSIGNAL), 0);
    }
    // The HTTP client is shared by the whole process, which is why the timeout is set back to 10
    // below.
    eng::HttpClient::shared().setTimeoutForRead(3);
    LoopbackPlayer player(server.port());
    auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(player.send(REQ_LOGIN));
    EXPECT_EQ(player.client.loginDone, 1);
    // Two seconds is less than the read timeout of 3, so a login that had to wait for the stalled
    // peers can't pass.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    for (int fd : stalled) ::close(fd);
    eng::HttpClient::shared().setTimeoutForRead(10);
}

TEST(ConcurrentClients, PlayersMadeInParallelGetTheirOwnIds) {
    fixtures::LoopbackGameServer server;
    ASSERT_TRUE(server.start());
    constexpr int kThreads = 8;
    constexpr int kEach = 10;
    // Sized before the threads start. Each thread appends only to its own list, so no lock is
    // needed; t is captured by value because the loop goes on changing it.
    std::vector<std::vector<int32_t>> ids(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                OnlineReply reply;
                // A login with id 0 is answered with a newly made player. A failed exchange adds
                // nothing, so it shows up as a list shorter than 10 after the join.
                if (net::decodeReply(post(server.port(), net::encodeRequest(net::makeRequest(REQ_LOGIN, 0))), reply) ==
                        net::ReplyStatus::Ok &&
                    reply.type == RPL_LOGIN)
                    ids[t].push_back(reply.playerId);
            }
        });
    }
    for (std::thread& t : threads) t.join();
    std::set<int32_t> unique;
    for (const auto& list : ids) {
        EXPECT_EQ(list.size(), static_cast<size_t>(kEach));
        unique.insert(list.begin(), list.end());
    }
    // 8 threads with 10 logins each must give 80 different ids; an id handed out twice would make
    // the set smaller.
    EXPECT_EQ(unique.size(), static_cast<size_t>(kThreads * kEach));
    for (int32_t id : unique) EXPECT_TRUE(server.game().hasPlayer(id));
}

TEST(ConcurrentClients, StopEndsSilentConnections) {
    fixtures::LoopbackGameServer server;
    ASSERT_TRUE(server.start());
    server.game().setHostile(HostileMode::Silence);
    // Starts out non-empty, so the final check proves that post() returned with nothing and not
    // that it was never assigned.
    std::vector<uint8_t> got = {1};
    std::thread waiter([&] { got = post(server.port(), net::encodeRequest(net::makeRequest(REQ_LOGIN, 0))); });
    // Give the request time to arrive, then stop: the silent connection must not keep stop() waiting.
    for (int i = 0; i < 200 && server.game().received().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    auto started = std::chrono::steady_clock::now();
    server.stop();
    // The client would give up by itself only after 5 seconds, so finishing within 2 means stop()
    // ended the connection from the server's side.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    // The thread writes got through a reference, so it must be joined before got is read.
    waiter.join();
    EXPECT_TRUE(got.empty());
}

}  // namespace
