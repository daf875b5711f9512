// The game server's HTTP listener: what it answers to the requests it gets, the deadlines that end
// slow and idle connections, and that slow or many clients do not take the service from the others.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "net/logic/OnlineReply.h"
#include "net/logic/OnlineRequest.h"
#include "net/logic/ServerAddress.h"
#include "tests/fixtures/LoopbackGameServer.h"
#include "tools/kwed-server/HttpListener.h"

namespace {

using Clock = std::chrono::steady_clock;

// The caller owns the returned descriptor and closes it; -1 means nothing accepted the connection,
// and the socket is then already closed. The receive time-out bounds each later recv, so a server
// that never answers ends a read instead of hanging the test.
int connectTo(uint16_t port, int timeoutSeconds = 5) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval tv{timeoutSeconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Everything the peer sends until it closes (or the receive time-out passes).
std::string readToEnd(int fd) {
    // A close (0) and a time-out or error (-1) both end the loop and look alike in the result. A
    // test that must tell them apart measures the time as well.
    std::string reply;
    char buf[4096];
    ssize_t n;
    while ((n = ::recv(fd, buf, sizeof buf, 0)) > 0) reply.append(buf, static_cast<size_t>(n));
    return reply;
}

// Sends request on a connection of its own; everything that came back before the server closed.
std::string exchange(uint16_t port, const std::string& request) {
    int fd = connectTo(port);
    // This text lacks the HTTP prefix, so statusOf turns it into 0 and the caller's status check
    // fails.
    if (fd < 0) return "no connection";
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply = readToEnd(fd);
    ::close(fd);
    return reply;
}

// Each field in extra must bring its own CRLF, since the Content-Length line follows it directly.
std::string post(const std::string& path, const std::string& body, const std::string& extra = "") {
    return "POST " + path + " HTTP/1.1\r\nHost: x\r\n" + extra + "Content-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

const std::string kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

// The final answer's status, past a "100 Continue".
int statusOf(std::string reply) {
    if (reply.rfind(kContinue, 0) == 0) reply.erase(0, kContinue.size());
    // The prefix "HTTP/1.1 " is 9 characters and the code 3, so a reply under 12 characters has no
    // status and gives 0.
    return reply.rfind("HTTP/1.1 ", 0) != 0 || reply.size() < 12 ? 0 : std::stoi(reply.substr(9, 3));
}

std::string bodyOf(const std::string& reply) {
    // Searching from the end passes over the blank line that closes a "100 Continue". It also
    // means that the body itself must not contain a blank line.
    const size_t at = reply.rfind("\r\n\r\n");
    return at == std::string::npos ? "" : reply.substr(at + 4);
}

// A listener in process whose handler says what it got; /silent is never answered, /cut is cut.
class RunningListener {
public:
    // The handler captures nothing and builds its answer from its arguments alone, so it needs no
    // lock whichever thread calls it.
    explicit RunningListener(HttpListener::Limits limits = {})
        : listener_(
              [](const std::string& method, const std::string& path, const std::vector<uint8_t>& body,
                 const HttpHeaders& headers) {
                  GameServerAnswer a;
                  std::string said = method + " " + path + " " + std::string(body.begin(), body.end());
                  // Requests spell this field x-PROBE and X-Probe, so one lower-case lookup finds
                  // both only while header names are matched without regard to case.
                  if (auto probe = headers.find("x-probe"); probe != headers.end()) {
                      said += " probe=" + probe->second;
                      a.headers["X-Probe-Back"] = probe->second;
                  }
                  a.body.assign(said.begin(), said.end());
                  if (path == "/silent") a.delivery = HttpDelivery::Never;
                  // For "POST /cut abcd", 14 bytes, the client gets the 7 bytes "POST /c" under a
                  // Content-Length of 14.
                  if (path == "/cut") a.delivery = HttpDelivery::HalfBody;
                  return a;
              },
              limits) {}
    // A failed ASSERT returns from the test early; stopping here still joins the thread, because
    // destroying a joinable std::thread ends the process.
    ~RunningListener() { stop(); }

    bool start() {
        // Port 0 lets the system choose a free port. Binding on the caller's thread means that a
        // failure starts no thread, and that port() is known once start returns.
        if (!listener_.bind("127.0.0.1", 0)) return false;
        thread_ = std::thread([this] { listener_.run(); });
        return true;
    }
    void stop() {
        // The listener is told to stop before the join, which waits for run() to return. The
        // joinable check lets the destructor repeat a stop that the test has already made.
        listener_.stop();
        if (thread_.joinable()) thread_.join();
    }
    uint16_t port() const { return listener_.port(); }

private:
    HttpListener listener_;
    std::thread thread_;
};

TEST(HttpListener, AnswersWhatItIsAskedAndRefusesWhatItCannotRead) {
    RunningListener server;
    ASSERT_TRUE(server.start());
    struct Case {
        const char* what;
        std::string request;
        int status;
        std::string body;
    };
    // The 413 case declares 8388609 bytes, one more than 8 * 1024 * 1024, and sends none of them,
    // so the refusal has to come from the declared length alone.
    const Case cases[] = {
        {"a post with its body", post("/kwed", "abc"), 200, "POST /kwed abc"},
        {"the target as it came", "GET /a%20b?x=1 HTTP/1.1\r\nHost: x\r\n\r\n", 200, "GET /a%20b?x=1 "},
        {"a body over the cap", "POST /kwed HTTP/1.1\r\nHost: x\r\nContent-Length: 8388609\r\n\r\n", 413, ""},
        {"a chunked body", "POST /kwed HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n",
         400, ""},
        {"a length that is no number", "POST /kwed HTTP/1.1\r\nHost: x\r\nContent-Length: 3x\r\n\r\nabc", 400, ""},
        {"a reply cut in half", post("/cut", "abcd"), 200, "POST /c"},
        {"a header field by its name in any case", post("/kwed", "abc", "x-PROBE: Hi there\r\n"), 200,
         "POST /kwed abc probe=Hi there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string reply = exchange(server.port(), c.request);
        EXPECT_EQ(statusOf(reply), c.status) << reply;
        EXPECT_NE(reply.find("Connection: close\r\n"), std::string::npos) << reply;
        // The body of a 400 is left open: the empty text in those rows is not compared.
        if (c.status != 400) {
            EXPECT_EQ(bodyOf(reply), c.body);
        }
    }
    // The handler's header fields go out with the answer.
    EXPECT_NE(exchange(server.port(), post("/kwed", "abc", "X-Probe: 7\r\n")).find("X-Probe-Back: 7\r\n"),
              std::string::npos);
    // A client that asks first is told to go on before it sends its body.
    const int fd = connectTo(server.port());
    ASSERT_GE(fd, 0);
    const std::string head = "POST /kwed HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n";
    ::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
    // The buffer is exactly as long as the interim answer, and MSG_WAITALL gathers it even if it
    // arrives in pieces. A server that waited for the body first would run this recv into its
    // time-out, since the body is sent only afterwards.
    std::string reply(kContinue.size(), '\0');
    ASSERT_EQ(::recv(fd, reply.data(), reply.size(), MSG_WAITALL), static_cast<ssize_t>(reply.size()));
    EXPECT_EQ(reply, kContinue);
    ::send(fd, "abc", 3, MSG_NOSIGNAL);
    reply = readToEnd(fd);
    ::close(fd);
    EXPECT_EQ(statusOf(reply), 200);
    EXPECT_EQ(bodyOf(reply), "POST /kwed abc");
    // The cut reply announced its whole length.
    EXPECT_NE(exchange(server.port(), post("/cut", "abcd")).find("Content-Length: 14\r\n"), std::string::npos);
}

TEST(HttpListener, SlowClientsDoNotHoldUpOthers) {
    RunningListener server;
    ASSERT_TRUE(server.start());
    // 64 clients that send their request head one byte every two seconds.
    std::vector<int> slow;
    for (int i = 0; i < 64; ++i) {
        const int fd = connectTo(server.port());
        ASSERT_GE(fd, 0);
        slow.push_back(fd);
    }
    std::atomic<bool> done{false};
    std::thread trickle([&] {
        const std::string head = "POST /kwed HTTP/1.1\r\nHost: x\r\nX-Slow: ";
        // The text wraps round but never contains a blank line, so the request head stays
        // unfinished however long this runs.
        for (size_t at = 0; !done; ++at) {
            for (int fd : slow) ::send(fd, head.data() + at % head.size(), 1, MSG_NOSIGNAL);
            // The two seconds are slept in steps of 100 ms, so the thread sees done soon and the
            // join below is short.
            for (int i = 0; i < 20 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    for (int round = 0; round < 3; ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        const auto started = Clock::now();
        const std::string reply = exchange(server.port(), post("/kwed", "now"));
        // These checks are EXPECT, not ASSERT: returning from here would destroy the trickle
        // thread while it is still joinable.
        EXPECT_EQ(statusOf(reply), 200) << reply;
        EXPECT_LT(Clock::now() - started, std::chrono::seconds(1)) << "round " << round;
    }
    done = true;
    trickle.join();
    // The slow clients were still being served, not turned away.
    char byte;
    for (int fd : slow) {
        // -1 means that nothing is waiting and the connection is open; an orderly close would give
        // 0 and an answer 1.
        EXPECT_EQ(::recv(fd, &byte, 1, MSG_DONTWAIT), -1);
        ::close(fd);
    }
}

TEST(HttpListener, TwoHundredConcurrentClientsAreAllAnswered) {
    fixtures::LoopbackGameServer server;
    ASSERT_TRUE(server.start());
    const std::vector<uint8_t> login = net::encodeRequest(net::makeRequest(REQ_LOGIN, 0));
    // The encoded request is binary, so the string is built from iterators, which keep zero bytes
    // that a C string would end at.
    const std::string request = post(net::kServerScriptPath, std::string(login.begin(), login.end()));
    constexpr int kClients = 200;
    constexpr int kRounds = 3;
    std::atomic<int> ready{0}, answered{0};
    std::vector<int> statuses(kClients * kRounds, 0);
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            // Each client counts itself and then spins until all 200 have started, so the first
            // round's connections come together and not in the order the threads were created.
            ++ready;
            while (ready < kClients) std::this_thread::yield();
            for (int r = 0; r < kRounds; ++r) {
                const std::string reply = exchange(server.port(), request);
                OnlineReply decoded;
                const std::string body = bodyOf(reply);
                // Each request has a slot of its own, so the threads write without a lock: client
                // 199 in round 2 writes 199 * 3 + 2 = 599, the last of 600.
                statuses[static_cast<size_t>(c * kRounds + r)] = statusOf(reply);
                // A status of 200 is not enough: the body must also decode whole and be a login
                // reply, so an answer mixed up or cut under load is not counted.
                if (net::decodeReply(std::vector<uint8_t>(body.begin(), body.end()), decoded) == net::ReplyStatus::Ok &&
                    decoded.type == RPL_LOGIN)
                    ++answered;
            }
        });
    }
    for (std::thread& t : clients) t.join();
    EXPECT_EQ(answered, kClients * kRounds);
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 200), kClients * kRounds);
}

TEST(HttpListener, DeadlinesEndIdleAndTricklingConnectionsButNotSilentOnes) {
    HttpListener::Limits limits;
    limits.idleSeconds = 1;
    limits.requestSeconds = 2;
    RunningListener server(limits);
    ASSERT_TRUE(server.start());
    const auto started = Clock::now();
    // The 10 second receive time-out lies well past the 4 second bound below, so an idle
    // connection that the server never closed shows up as too late, not as closed.
    const int idle = connectTo(server.port(), 10);
    const int trickling = connectTo(server.port(), 10);
    const int silent = connectTo(server.port(), 10);
    ASSERT_GE(idle, 0);
    ASSERT_GE(trickling, 0);
    ASSERT_GE(silent, 0);
    const std::string silentRequest = post("/silent", "x");
    ASSERT_EQ(::send(silent, silentRequest.data(), silentRequest.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(silentRequest.size()));

    std::atomic<bool> trickleEnded{false};
    Clock::duration trickleLasted{};
    std::thread trickle([&] {
        const std::string head = "POST /kwed HTTP/1.1\r\nHost: x\r\nX-Slow: ";
        // A byte every 250 ms stays inside the one second idle limit, so the two second request
        // limit is what should end this connection. The 8 seconds only stop the loop if the server
        // never does.
        for (size_t at = 0; Clock::now() - started < std::chrono::seconds(8); ++at) {
            if (::send(trickling, head.data() + at % head.size(), 1, MSG_NOSIGNAL) != 1) break;
            char byte;
            // Only 0, the server's close, ends the loop here; -1 means nothing has arrived yet,
            // and a byte of an answer is read and dropped.
            if (::recv(trickling, &byte, 1, MSG_DONTWAIT) == 0) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        trickleLasted = Clock::now() - started;
        trickleEnded = true;
    });
    EXPECT_EQ(readToEnd(idle), "");
    const auto idleLasted = Clock::now() - started;
    // trickleLasted is a plain variable written by the other thread, so it may be read only after
    // this join.
    trickle.join();
    EXPECT_LT(idleLasted, std::chrono::seconds(4));
    EXPECT_GE(trickleLasted, std::chrono::milliseconds(1900)) << "ended before its deadline";
    EXPECT_LT(trickleLasted, std::chrono::seconds(5)) << "outlived its deadline";

    // The silent connection is still held past both deadlines, until the stop.
    char byte;
    EXPECT_EQ(::recv(silent, &byte, 1, MSG_DONTWAIT), -1);
    const auto stopping = Clock::now();
    server.stop();
    EXPECT_LT(Clock::now() - stopping, std::chrono::seconds(2));
    EXPECT_EQ(readToEnd(silent), "");
    for (int fd : {idle, trickling, silent}) ::close(fd);
}

TEST(HttpListener, SilentConnectionsEndWhenTheirPeerGoes) {
    // Room for two connections: silent ones kept after their peers left would fill it.
    HttpListener::Limits limits;
    limits.threads = 1;
    limits.maxConnections = 2;
    RunningListener server(limits);
    ASSERT_TRUE(server.start());
    for (int i = 0; i < 4; ++i) {
        const int fd = connectTo(server.port());
        ASSERT_GE(fd, 0);
        const std::string request = post("/silent", "x");
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        // This pause lets the request reach the handler, so that the connection is already held as
        // silent when its peer leaves; the later one gives the listener time to notice.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    EXPECT_EQ(statusOf(exchange(server.port(), post("/kwed", "still here"))), 200);
}

// The iterator's own descriptor is listed too. It adds the same one to every count, so two counts
// can be compared but a single one is not exact.
size_t openDescriptors() {
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

TEST(HttpListener, ARestartedListenerLeavesNoSocketBehind) {
    const size_t before = openDescriptors();
    for (int i = 0; i < 3; ++i) {
        RunningListener server;
        ASSERT_TRUE(server.start());
        EXPECT_EQ(statusOf(exchange(server.port(), post("/kwed", "x"))), 200);
        // This connection is still held unanswered at the stop, so the stop has to release held
        // sockets as well as the listening one.
        const int silent = connectTo(server.port());
        const std::string request = post("/silent", "x");
        ::send(silent, request.data(), request.size(), MSG_NOSIGNAL);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        server.stop();
        ::close(silent);
        // Nobody listens on the port after the stop.
        EXPECT_EQ(connectTo(server.port()), -1);
    }
    // Each round's listener is destroyed by now, and a refused connectTo closes its own socket, so
    // one descriptor left per restart would show here as three.
    EXPECT_EQ(openDescriptors(), before);
}

}  // namespace
